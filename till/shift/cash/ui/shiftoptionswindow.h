#pragma once
// TfrmShiftOptions: the shift options window. Every control writes its key the moment it
// changes; OK and Cancel only close the window.

#include <QDialog>

class QPushButton;

namespace qem::till::shift::cash {

struct ShiftOption;

class TfrmShiftOptions final : public QDialog {
public:
    explicit TfrmShiftOptions(QWidget* parent = nullptr);

    QPushButton* BitBtn2;  // OK
    QPushButton* BitBtn1;  // Cancel

    // The control of an option by its name ("chkAutoAuth", "edCount", "ComboBox1").
    template <typename Control>
    Control* control(std::string_view name) const
    {
        return findChild<Control*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }

private:
    QWidget* addControl(const ShiftOption& option, QWidget* group, const QStringList& stockGroups);
};

}  // namespace qem::till::shift::cash
