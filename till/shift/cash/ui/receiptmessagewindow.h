#pragma once
// TfrmReceiptmessage: the receipt message window.

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace qem::till::shift::cash {

class TfrmReceiptmessage final : public QDialog {
public:
    // `receiptMessage` is the main screen's, which OK sets; it must outlive the window.
    explicit TfrmReceiptmessage(std::string& receiptMessage, QWidget* parent = nullptr);

    QLabel* lblOldMessage;
    QLineEdit* edNewMessage;
    QSpinBox* UpDown1;  // the line feed with its edit box; hidden
    QPushButton* BitBtn2;  // OK
    QPushButton* BitBtn1;  // Cancel

    void BitBtn2Click();

private:
    std::string& receiptMessage_;
};

}  // namespace qem::till::shift::cash
