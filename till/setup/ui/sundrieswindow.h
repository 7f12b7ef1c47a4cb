#pragma once
// TfrmSundries "Create Sundries": the shop items of the till's stock table, one at a time, opened
// or created by product number, priced, given stock received and deleted.

#include "till/setup/shopitems.h"
#include "till/setup/ui/setupservices.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <map>

namespace qem::till::setup {

class TfrmSundries final : public QDialog {
    Q_OBJECT

public:
    TfrmSundries(SetupServices& services, QWidget* parent = nullptr);

    QLineEdit* edPluCode;
    QLineEdit* DBEdit2;  // Description
    QLineEdit* edQuantity;
    QLineEdit* edSellingExcl;
    QLineEdit* edVat;
    QLineEdit* edSellingIncl;
    QLineEdit* edVatRate;
    QLineEdit* edSize;
    QLineEdit* edCost;
    QLineEdit* edMarkup;
    QCheckBox* Barcode;
    QPushButton* BitBtn1;  // Cancel
    QPushButton* btnStock;
    QPushButton* btnRight;
    QPushButton* btnLeft;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The current item in the boxes, all but `editing`, which keeps what is being typed.
    void showItem(const QLineEdit* editing = nullptr);
    bool pluCodeKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void enterInBox(QLineEdit* box);
    void releasedInBox(QLineEdit* box);
    void walk(bool forward, QLineEdit* box);
    void searchStock();
    void openItem();

    SetupServices& services_;
    ShopItems items_;
    // The boxes that store their text in a field on Enter.
    std::map<QLineEdit*, db::FieldName> stored_;
};

}  // namespace qem::till::setup
