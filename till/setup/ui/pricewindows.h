#pragma once
// The manager's price windows: TfrmPrice "Change Fuel Price" sends new pump prices at once,
// TfrmPrePrice "Set Pre-Set Price" leaves them for a chosen moment. Both show each grade with its
// old price and a box that starts at that price.

#include "platform/lang/captionfile.h"
#include "till/setup/fuelprices.h"
#include "till/setup/ui/setupservices.h"

#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>

#include <optional>
#include <vector>

class QGridLayout;

namespace qem::till::setup {

class PriceWindow : public QDialog {
    Q_OBJECT

public:
    // Box k (Edit1 ..) of the grades there are; the window has no more boxes than grades.
    const std::vector<QLineEdit*>& boxes() const { return boxes_; }
    QPushButton* okButton() const { return ok_; }

protected:
    PriceWindow(SetupServices& services, const char* caption, const char* captionFile, QWidget* parent);

    // The grade rows' column captions from lines `first` .. `first + 3` of the caption file
    // (group, "Grades", "Old Price", "New Price"), and the Cancel button from `cancelLine`.
    void applyRowCaptions(std::size_t first, std::size_t cancelLine);
    // The prices of the boxes, or nothing after "Not a valid Price" with the focus on the box.
    std::optional<std::vector<text::Currency>> checkedBoxes();
    void showCurrentPrices();
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void BitBtn2Click() = 0;

    SetupServices& services_;
    lang::CaptionFile captions_;
    QGridLayout* layout_;
    QGroupBox* priceGroup_;
    QPushButton* ok_;
    QPushButton* cancel_;

private:
    void enterInBox(QLineEdit* box);

    std::vector<GradePrice> grades_;
    std::vector<QLabel*> headings_;
    std::vector<QLineEdit*> boxes_;
};

class TfrmPrice final : public PriceWindow {
    Q_OBJECT

public:
    TfrmPrice(SetupServices& services, QWidget* parent = nullptr);

protected:
    void BitBtn2Click() override;
};

class TfrmPrePrice final : public PriceWindow {
    Q_OBJECT

public:
    TfrmPrePrice(SetupServices& services, QWidget* parent = nullptr);

    QDateEdit* DateTimePicker1;
    QTimeEdit* DateTimePicker2;
    QLabel* lblDate;
    QLabel* lblTime;
    QLabel* lblMessage;
    QPushButton* btnClear;
    QTimer* Timer1;

protected:
    void BitBtn2Click() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void btnClearClick();
    void Timer1Timer();
    clock::LocalDateTime chosenMoment() const;
};

}  // namespace qem::till::setup
