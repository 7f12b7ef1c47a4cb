#pragma once
// TfrmLink "Link Sundry to Attendant" (Ctrl+L in the code field) and its attendant search
// TfrmLAttSearch "Search Attendants". The attendant is only ever the one chosen in the search:
// typing in the attendant field puts the chosen name back.

#include "till/core/pumpsale/attendantlinks.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qem::till::core::pumpsale {

class TfrmLAttSearch final : public QDialog {
public:
    explicit TfrmLAttSearch(QWidget* parent = nullptr);

    QTableWidget* DBGrid1;
    QPushButton* btnCancel;

    // The attendant taken by a key in the grid.
    const std::optional<AttendantChoice>& chosen() const { return chosen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<AttendantChoice> choices_;
    std::optional<AttendantChoice> chosen_;
};

class TfrmLink final : public QDialog {
public:
    // Shows the attendant search modally and gives the attendant chosen there.
    using SearchAttendant = std::function<std::optional<AttendantChoice>(QWidget* parent)>;

    // `prompter` must outlive the window; by default the search is TfrmLAttSearch.
    explicit TfrmLink(ui::Prompter& prompter, QWidget* parent = nullptr, SearchAttendant search = {});

    QLineEdit* edPump;
    QLineEdit* edCode;
    QPushButton* btnCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attendantEnter();
    void codeEnter();

    ui::Prompter& prompter_;
    SearchAttendant search_;
    std::optional<AttendantChoice> attendant_;
};

}  // namespace qem::till::core::pumpsale
