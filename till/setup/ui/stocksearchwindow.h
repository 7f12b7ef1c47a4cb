#pragma once
// TfrmSearchMain "Search Stock": the till's shop items by description; typed letters move to the
// nearest description, shown in the caption. OK leaves the chosen cell's text (the product number
// unless the cashier moved to another column) for whoever asked.

#include "till/setup/stocksearch.h"

#include <QDialog>
#include <QPushButton>
#include <QTableWidget>

#include <optional>
#include <string>
#include <vector>

namespace qem::setup {

class TfrmSearchMain final : public QDialog {
    Q_OBJECT

public:
    TfrmSearchMain(const TillSettings& settings, QWidget* parent = nullptr);

    QTableWidget* grid() const { return grid_; }
    QPushButton* okButton() const { return ok_; }
    const std::string& StockSearchText() const { return search_.text(); }
    // The chosen cell's text once OK closed the window.
    const std::optional<std::string>& chosenText() const { return chosen_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadRows();
    void moveToText();
    void choose();

    const TillSettings& settings_;
    QTableWidget* grid_;
    QPushButton* ok_;
    std::vector<StockSearchRow> rows_;
    TypeAhead search_;
    std::optional<std::string> chosen_;
};

}  // namespace qem::setup
