// The main screen's sale area on the demo station: items rung up by code, the payment windows,
// the receipt file and its print, and the function keys with their rights.

#include "till/app/ui/mainscreen.h"

#include "common/printer/tests/capturespooler.h"
#include "common/widgets/flashlabel.h"
#include "common/widgets/gridfit.h"
#include "domain/staff/rights.h"
#include "platform/clock/manualclock.h"
#include "platform/db/database.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/db/tests/exclusivefolderlock.h"
#include "platform/text/padding.h"
#include "platform/ui/qt/guardedapplication.h"
#include "platform/ui/qt/stationfont.h"
#include "tables/fieldnames.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/pty/ptyport.h"
#include "testing/qtapp/cuttext.h"
#include "testing/qtapp/whenmodal.h"
#include "till/accounts/rights.h"
#include "till/accounts/ui/attendantsearch.h"
#include "till/accounts/ui/cashierdesk.h"
#include "till/app/keymap.h"
#include "till/app/salegrid/salegridcolumns.h"
#include "till/app/tests/recorders.h"
#include "till/app/tests/screenparts.h"
#include "till/app/tests/tillstation.h"
#include "till/app/tillsaledesk.h"
#include "till/app/ui/forecourtwiring.h"
#include "till/app/ui/scanerror.h"
#include "till/app/ui/shiftendwiring.h"
#include "till/core/payment/ui/cardetails.h"
#include "till/core/payment/ui/paymentwindow.h"
#include "till/core/payment/ui/tenderdialog.h"
#include "till/core/pumpsale/ui/linkwindow.h"
#include "till/core/pumpsale/ui/ringwindow.h"
#include "till/core/receipt/ui/reprintwindow.h"
#include "till/core/settings/attendfile.h"
#include "till/core/tillsettingsfile.h"
#include "till/devices/printercodes.h"
#include "till/forecourt/manual/ui/prepaywindow.h"
#include "till/forecourt/ui/qtcolor.h"
#include "till/setup/ui/stocksearchwindow.h"
#include "till/shift/cash/ui/cashpaymentwindow.h"
#include "till/shift/cash/ui/dropwindow.h"
#include "till/shift/cash/ui/receiptmessagewindow.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace qem::till::app {
namespace {

using domain::staff::Right;
using qem::testing::qtapp::cutCaptions;
using qem::testing::qtapp::cutColumns;
using qem::testing::qtapp::whenModalShown;

constexpr const char* kSlipModel = "Epson TM - U 200";

// What a grid's cell holds in `role`, as its view reads it.
QVariant cell(const QTableView& grid, int row, int column, int role = Qt::DisplayRole)
{
    return grid.model()->index(row, column).data(role);
}

// The main screen with a working sale desk, a receipt printer that records its jobs and a fixed
// clock. Tests change the settings file and call open() again when a setting must be read at
// construction.
class MainScreenSale : public qem::testing::station::StationTest, protected testing::ScreenParts {
protected:
    MainScreenSale() : testing::ScreenParts(clock::makeLocalDateTime({2026, 3, 1, 14, 5, 9, 0}))
    {
        testing::layOutDemoStation(station);
        auto file = core::tillSettingsFile();
        file.write(settings::qempos::Main::InvoiceNumber, "1041");
        file.write(settings::qempos::Printers::Receipt, "Slip");
        file.write(settings::qempos::Printers::PType1, kSlipModel);
        // With a drawer on the receipt printer, a cash sale leaves a "Draw" job that tests can
        // count.
        file.write(settings::qempos::Printers::CDrawer1, true);
        spooler.addPrinter("Slip");
        open();
    }

    // The main screen and its sale as the till builds them from the settings file.
    void open()
    {
        // The screen refers to the desk and the core, so it goes first. Without these resets a
        // second open() would replace the core under a screen still using it.
        screen_.reset();
        desk_.reset();
        core_ = std::make_unique<MainScreenCore>(
            settings, session, cashier,
            MainScreenServices{prompter, errorLog, appErrorLog, saleLog, clock, launcher, sounds});
        // Activation runs this in place of a log-in window. It grants no rights, so each test adds
        // the ones it needs.
        screen_ = std::make_unique<TMainScreen>(*core_, settings, cashier, [this] {
            cashier.CashierName = "MANAGER";
            cashier.PollingEnabled = true;
        });
        desk_ = std::make_unique<TillSaleDesk>(
            settings, SaleDeskServices{spooler, clock, prompter, sounds, errorLog, appErrorLog});
        // No cashier desk is attached; the Ctrl+F8 test attaches its own.
        screen_->attachSale(*desk_, cashier, nullptr);
        screen_->show();
        screen_->FormActivate();
        code()->setFocus();
    }

    // Takes the screen down while everything it refers to is still alive.
    ~MainScreenSale() override { screen_.reset(); }

    // The pump tiles and lists beside the sale, as the till lays them out.
    void attachTheForecourt()
    {
        // The forecourt adds its tiles and lists while the screen is hidden, and the screen is
        // then shown with them in place.
        screen_->hide();
        attachForecourt(*screen_, *desk_,
                        TillForecourtServices{settings, cashier, session, prompter, clock, errorLog, appErrorLog,
                                              saleLog, sounds, [this] { return core_->GetActivePeriod(); }, {}, {}});
        screen_->show();
        code()->setFocus();
    }

    QLineEdit* code() const { return screen_->PluCode; }
    void type(const char* text)
    {
        QTest::keyClicks(code(), text);
        QTest::keyClick(code(), Qt::Key_Return);
    }
    // Sends the key to the code field, where function keys and Ctrl combinations are handled as a
    // cashier would press them.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(code(), key, modifiers);
    }
    // Adds to the rights already held and takes none away.
    void grant(std::initializer_list<Right> rights)
    {
        for (Right right : rights)
            cashier.UserRights.set(right, true);
    }
    // Matches the start of the title, so "Rec" finds the receipt of any invoice and "Rec 1041"
    // those of one.
    std::vector<qem::printer::testing::CapturedJob> jobsTitled(const std::string& prefix) const
    {
        std::vector<qem::printer::testing::CapturedJob> found;
        for (const auto& job : spooler.jobs())
            if (job.title.starts_with(prefix))
                found.push_back(job);
        return found;
    }

    qem::printer::testing::CaptureSpooler spooler;

    std::unique_ptr<MainScreenCore> core_;
    std::unique_ptr<TillSaleDesk> desk_;
    std::unique_ptr<TMainScreen> screen_;
};

TEST_F(MainScreenSale, TwoItemsByCodePaidInCashLeaveTheReceiptFileAndF3PrintsIt)
{
    grant({Right::Three});
    type("101");
    type("203");

    ASSERT_EQ(screen_->DBGrid1->model()->rowCount(), 2);
    EXPECT_EQ(cell(*screen_->DBGrid1, 0, 2).toString(), "COLA 330ML CAN");
    EXPECT_EQ(cell(*screen_->DBGrid1, 1, 2).toString(), "CHOCOLATE BAR 80G");
    // 11.04 for item 101 and 13.11 for item 203 make 24.15.
    EXPECT_EQ(screen_->edtotal->text(), "R  24.15");
    EXPECT_FALSE(screen_->Flashing->isHidden());

    // Enter on the empty field: the payment window, Cash, then 50 tendered in the cash window.
    whenModalShown<core::payment::TfrmPayment>([](core::payment::TfrmPayment& payment) {
        // Armed inside the payment handler and before its OK, as the cash window opens from that
        // click and blocks it.
        whenModalShown<core::payment::TfrmCash>([](core::payment::TfrmCash& cash) {
            cash.edTendered->setText("50");
            cash.BitBtn2->click();
        });
        payment.btnOk1->click();
    });
    // Opens the payment window and returns once both windows have closed and the sale is booked.
    QTest::keyClick(code(), Qt::Key_Return);

    EXPECT_EQ(screen_->DBGrid1->model()->rowCount(), 0);
    EXPECT_EQ(screen_->edtotal->text(), "");
    EXPECT_TRUE(screen_->Flashing->isHidden());
    // The 50.00 tendered less 24.15 leaves 25.85.
    EXPECT_EQ(screen_->lblChange->text(), "R  25.85");
    EXPECT_EQ(core::tillSettingsFile().read(settings::qempos::Main::InvoiceNumber), "1042");
    const std::string receipt = station.readFile("C:\\QemPos\\Receipts\\1041.Rec");
    EXPECT_NE(receipt.find("        TAX INVOICE  #  1041\r\n"), std::string::npos);
    EXPECT_NE(receipt.find("COLA 330ML CA"), std::string::npos);
    EXPECT_NE(receipt.find("                 Total : R     24.15\r\n"), std::string::npos);
    // The cash sale opens the drawer by itself, but the receipt stays a file until F3 is pressed.
    ASSERT_EQ(jobsTitled("Draw").size(), 1U);
    EXPECT_TRUE(jobsTitled("Rec").empty());

    press(Qt::Key_F3);

    const auto prints = jobsTitled("Rec 1041");
    ASSERT_EQ(prints.size(), 1U);
    EXPECT_EQ(prints[0].printer, "Slip");
    // The print starts with three almost blank lines, and its lines end in \n\r where the file's
    // end in \r\n.
    EXPECT_TRUE(prints[0].bytes.starts_with(" \n\r  \n\r  \n\r        TAX INVOICE  #  1041\n\r"));
    EXPECT_NE(prints[0].bytes.find("                 Total : R     24.15\n\r"), std::string::npos);

    // F4: the list of the shift's receipts; OK prints the chosen one again, marked as a reprint.
    grant({Right::Four});
    whenModalShown<core::receipt::TfrmReprint>([](core::receipt::TfrmReprint& list) {
        EXPECT_EQ(list.windowTitle(), "Re-Print Receipt");
        // One sale was made in this shift, so the list offers one receipt.
        ASSERT_EQ(list.grid()->model()->rowCount(), 1);
        list.grid()->selectRow(0);
        list.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    press(Qt::Key_F4);

    const auto reprints = jobsTitled("Rec 1041");
    // The F3 print has the same title and is still in the list, so the reprint is the second job.
    ASSERT_EQ(reprints.size(), 2U);
    EXPECT_TRUE(reprints[1].bytes.starts_with("--------***REPRINT RECEIPT***--------\n\r"));
}

// Site pay type 7 "VOUCHER", taken into the cash drawer: its tender window asks for the amount.
void addVoucherPayType()
{
    db::Table payTypes("TempData", "PayType");
    payTypes.open();
    payTypes.append();
    // payWith(7, ...) reaches this type by pressing Down six times, so it has to stand in the
    // seventh row of the payment list.
    payTypes.fieldByName(field::PayType::Number).setAsInteger(7);
    payTypes.fieldByName(field::PayType::Description).setAsString("VOUCHER");
    payTypes.fieldByName(field::PayType::CDrop).setAsBoolean(true);
    payTypes.post();
    payTypes.close();
}

// The six texts of the receipt details dialog; none: the dialog is closed by its frame.
struct TypedDetails {
    const char* registration;
    const char* driver;
    const char* order;
    const char* odometer;
    const char* address;
    const char* vat;
};

// Only arms the answer: it has to be called before the click that opens the dialog. Without
// details the dialog is closed as by its frame.
void answerReceiptDetails(std::optional<TypedDetails> typed)
{
    whenModalShown<core::payment::TfrmCarDetails>([typed](core::payment::TfrmCarDetails& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Receipt Details");
        if (!typed) {
            dialog.close();
            return;
        }
        // These two texts are given in small letters and typed as keys, because the receipts are
        // expected to show them in capitals.
        QTest::keyClicks(dialog.edRegistration, typed->registration);
        QTest::keyClicks(dialog.edDriver, typed->driver);
        dialog.edON->setText(typed->order);
        dialog.edOdometer->setText(typed->odometer);
        dialog.edAdress->setText(typed->address);
        dialog.edVat->setText(typed->vat);
        dialog.BitBtn1->click();
    });
}

// Enter on the empty code field, the pay type at `position`, and for cash or a tender window
// the amount tendered; the receipt details dialog answered as `typed` says.
void payWith(int position, const char* tendered, std::optional<TypedDetails> typed, QLineEdit* code)
{
    // Armed before Return is pressed, because the payment window blocks until it is closed. A null
    // `tendered` means that the pay type opens no tender window.
    whenModalShown<core::payment::TfrmPayment>([position, tendered, typed](core::payment::TfrmPayment& payment) {
        // The first row is selected at the start, so position 1 needs no key and position 7 needs
        // six.
        for (int row = 1; row < position; ++row)
            QTest::keyClick(payment.DBGrid1, Qt::Key_Down);
        if (tendered) {
            whenModalShown<core::payment::TenderDialog>([tendered, typed](core::payment::TenderDialog& window) {
                // The details dialog opens from the tender window's OK, so its answer is armed
                // just before that click.
                answerReceiptDetails(typed);
                window.edTendered->setText(tendered);
                window.BitBtn2->click();
            });
        } else {
            // Without a tender window, the payment window's own OK brings up the details dialog.
            answerReceiptDetails(typed);
        }
        payment.btnOk1->click();
    });
    QTest::keyClick(code, Qt::Key_Return);
}

struct SaleMastDetails {
    std::string RegNum;
    std::string OrderNum;
    std::string OdoMeter;
};

// Reads the sale line of an invoice back from the table, to tell what was stored from what was
// merely printed.
SaleMastDetails saleMastDetails(const char* invoice)
{
    db::Table saleMast("TempData", "SaleMast");
    saleMast.open();
    namespace f = field::SaleMast;
    // A missing invoice fails the test under its number but does not stop the function.
    EXPECT_TRUE(saleMast.locate(f::Invoice, {db::Value::text(invoice)})) << invoice;
    return {saleMast.fieldByName(f::RegNum).asString(), saleMast.fieldByName(f::OrderNum).asString(),
            saleMast.fieldByName(f::OdoMeter).asString()};
}

TEST_F(MainScreenSale, ReceiptDetailsPrintOnTheirOwnSaleAndAreGoneBeforeTheNext)
{
    // Makes the till ask for the receipt details on every sale below, with the voucher type
    // covering the path through a tender window other than cash.
    core::tillSettingsFile().write(settings::qempos::Main::AskReg, true);
    addVoucherPayType();

    // 1041 in cash: the details are asked before the sale is recorded.
    type("101");
    // Position 1 is cash. The registration and driver go in as small letters and come back in
    // capitals.
    payWith(1, "50", TypedDetails{"ca 123", "p nkosi", "ORD1", "120346", "1 MAIN ROAD", "4999"}, code());
    // 1042 by voucher: the tender window asks once the sale lines are written.
    type("102");
    // Address and VAT number are left empty, so a value left over from 1041 would be seen on this
    // receipt.
    payWith(7, "50", TypedDetails{"gp 77", "j smith", "ORD2", "5678", "", ""}, code());
    // 1043 by card, the dialog closed by its frame: nothing typed, nothing left over.
    type("101");
    // Position 2 is the card: no amount is tendered, and the dialog is closed unanswered.
    payWith(2, nullptr, std::nullopt, code());

    const std::string first = station.readFile("C:\\QemPos\\Receipts\\1041.Rec");
    EXPECT_NE(first.find("Reg nu.  :" + text::PadLeft("CA 123", 11) + " O/Number :ORD1\r\n"), std::string::npos)
        << first;
    EXPECT_NE(first.find("Driver   :" + text::PadLeft("P NKOSI", 11) + " Odometer :120346\r\n"), std::string::npos);
    EXPECT_NE(first.find("Address :" + text::PadLeft("1 MAIN ROAD", 70) + "\r\n"), std::string::npos);
    EXPECT_NE(first.find("Vat Nu :" + text::PadLeft("4999", 30) + "\r\n"), std::string::npos);

    const std::string second = station.readFile("C:\\QemPos\\Receipts\\1042.Rec");
    EXPECT_NE(second.find("Reg nu.  :" + text::PadLeft("GP 77", 11) + " O/Number :ORD2\r\n"), std::string::npos)
        << second;
    EXPECT_NE(second.find("Driver   :" + text::PadLeft("J SMITH", 11) + " Odometer :5678\r\n"), std::string::npos);
    // None of the first customer's details may turn up on the second customer's receipt.
    for (const char* earlier : {"CA 123", "P NKOSI", "ORD1", "120346", "MAIN ROAD", "4999"})
        EXPECT_EQ(second.find(earlier), std::string::npos) << earlier;

    const std::string third = station.readFile("C:\\QemPos\\Receipts\\1043.Rec");
    // The lines are still printed, with blanks in place of the details.
    EXPECT_NE(third.find("Reg nu.  :" + text::PadLeft("", 11) + " O/Number :\r\n"), std::string::npos) << third;
    EXPECT_NE(third.find("Driver   :" + text::PadLeft("", 11) + " Odometer :\r\n"), std::string::npos);
    for (const char* earlier : {"GP 77", "J SMITH", "ORD2", "5678"})
        EXPECT_EQ(third.find(earlier), std::string::npos) << earlier;

    // The sale lines carry what was typed before they were written, and only for their own sale.
    EXPECT_EQ(saleMastDetails("1041").RegNum, "CA 123");
    EXPECT_EQ(saleMastDetails("1041").OrderNum, "ORD1");
    EXPECT_EQ(saleMastDetails("1041").OdoMeter, "120346");
    // The voucher's details came after its sale line was written, so they are on the receipt but
    // not in the table.
    EXPECT_EQ(saleMastDetails("1042").RegNum, "");
    EXPECT_EQ(saleMastDetails("1043").RegNum, "");
    EXPECT_EQ(saleMastDetails("1043").OrderNum, "");
    EXPECT_EQ(saleMastDetails("1043").OdoMeter, "");
}

// Another program holding a folder's write lock: every read and write of the till's tables there
// fails at once while it lasts.
class FolderLock {
public:
    // The lock is taken with the normal timeout still in force. Setting the timeout to 0
    // afterwards makes the till's blocked access fail at once instead of waiting.
    explicit FolderLock(const char* alias) : held_(db::Database::fromAlias(alias)), busyBefore_(db::busyTimeout())
    {
        db::setBusyTimeout(std::chrono::milliseconds(0));
    }
    // The body of a destructor runs before its members go, so the timeout is back to normal before
    // the folder is released.
    ~FolderLock() { db::setBusyTimeout(busyBefore_); }
    // A copy would restore the timeout a second time and at the wrong moment.
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    db::testing::ExclusiveFolderLock held_;
    std::chrono::milliseconds busyBefore_;
};

// Keeps each message for the test to inspect and answers it with Ok; an input request counts as
// cancelled.
class RecordingBoxes final : public ui::Prompter {
public:
    ui::Answer show(const ui::Message& message) override
    {
        shown.push_back(message);
        return ui::Answer::Ok;
    }
    std::optional<std::string> input(const ui::InputRequest&) override { return std::nullopt; }

    std::vector<ui::Message> shown;
};

// One way of setting off a handler, with the lock taken inside `run` so that it covers the handler
// and is gone when the results are read.
struct InjectedFailure {
    const char* handler;
    // Runs the handler while the open sale's folder is locked by another program.
    std::function<void()> run;
};

// Each case makes one handler hit a locked table and then expects the same four things: one error
// box, a log entry, an unchanged sale and no unexpected prompt.
TEST_F(MainScreenSale, ATableFailureInAKeyOrButtonHandlerIsToldAndLeavesTheSaleAsItWas)
{
    RecordingBoxes boxes;
    // Sends the application's failure reports to `boxes` for the length of this test. The
    // destructor undoes it even when an ASSERT leaves early, and it runs before `boxes` goes,
    // which was declared first.
    struct Reporting {
        explicit Reporting(RecordingBoxes& to, const log::ErrorLog& log)
        {
            ui::qt::GuardedApplication::current()->reportFailuresTo(&to, log.writer());
        }
        ~Reporting() { ui::qt::GuardedApplication::current()->reportFailuresTo(nullptr, {}); }
    } reporting(boxes, errorLog);
    grant({Right::One});
    settings.TaggingEnabled = true;
    addVoucherPayType();
    type("101");
    type("102");
    // The sale as it must still be after every failure.
    const auto lines = desk_->saleLines();
    ASSERT_EQ(lines.size(), 2u);

    const InjectedFailure cases[] = {
        {"End", [&] {
             // Held until the end of the case, so the key press finds the table locked.
             FolderLock lock("TempData");
             press(Qt::Key_End);
         }},
        {"'-' in the sale grid", [&] {
             // In the code field '-' moves to the grid. That is done before the lock, so the
             // failure comes from the '-' that removes the line.
             QTest::keyClicks(code(), "-");
             FolderLock lock("TempData");
             QTest::keyClicks(screen_->DBGrid1, "-");
         }},
        {"'*'", [&] {
             // The new quantity 3 is answered first; storing it then fails, and the line has to
             // keep its old quantity.
             prompter.expectInput({"Input quantity", "Total quantity for this line", "1"}, std::string("3"));
             FolderLock lock("TempData");
             QTest::keyClicks(code(), "*");
         }},
        {"Enter on the empty code field", [&] {
             FolderLock lock("TempData");
             press(Qt::Key_Return);
         }},
        {"the payment window's OK", [&] {
             // An optional, because the lock must not exist until the payment window is open:
             // opening it needs the tables as well.
             std::optional<FolderLock> lock;
             whenModalShown<core::payment::TfrmPayment>([&lock](core::payment::TfrmPayment& payment) {
                 // Six Down presses go from row 1 to row 7, the voucher type added above.
                 for (int row = 1; row < 7; ++row)
                     QTest::keyClick(payment.DBGrid1, Qt::Key_Down);
                 lock.emplace("TempData");
                 // A mouse event passes through the application like a user's click, whereas
                 // click() would call the handler straight from this callback.
                 QTest::mouseClick(payment.btnOk1, Qt::LeftButton);
                 // Released before the window is dismissed, so the failure is confined to the
                 // click on OK.
                 lock.reset();
                 payment.reject();
             });
             press(Qt::Key_Return);
         }},
        {"F1", [&] {
             FolderLock lock("TempData");
             press(Qt::Key_F1);
         }},
    };
    for (const InjectedFailure& c : cases) {
        SCOPED_TRACE(c.handler);
        // Boxes and log start empty in each case, so the counts below belong to this handler
        // alone.
        boxes.shown.clear();
        station.writeFile("C:\\QemPos\\Error.Log", "");

        c.run();

        // Exactly one: the failure is neither swallowed nor told twice.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, ui::MessageKind::Error);
        EXPECT_TRUE(boxes.shown[0].text.starts_with("This could not be done:")) << boxes.shown[0].text;
        EXPECT_NE(station.readFile("C:\\QemPos\\Error.Log").find("Action failed: "), std::string::npos);
        // Read with the lock gone, so this is what the table really holds.
        const auto after = desk_->saleLines();
        ASSERT_EQ(after.size(), lines.size());
        for (std::size_t n = 0; n < lines.size(); ++n) {
            EXPECT_EQ(after[n].Number, lines[n].Number);
            EXPECT_DOUBLE_EQ(after[n].Quantity, lines[n].Quantity);
            EXPECT_EQ(after[n].LineTotal, lines[n].LineTotal);
        }
        prompter.verify();
    }

    // The till goes on: the same sale is cancelled as usual.
    press(Qt::Key_End);
    EXPECT_TRUE(desk_->saleLines().empty());
}

// The till's windows on a Linux desktop: with the station's font, every caption the main screen
// and the ring window show fits its control, and their grids show every column whole, unscrolled.

// A finished delivery of the longest figures a pump gives, waiting on pump 1.
void stackLongestDelivery()
{
    // 444.447 litres at 22.49 come to 9995.61, so litres, price and money are all long and agree
    // with each other.
    testing::stackDelivery({1, 4, "UNLEADED 95", "MAGDALENA", "13:58:07.250", 22.49, 444.447, 9995.61});
}

TEST_F(MainScreenSale, TheStationsFontIsEveryWindowsFont)
{
    const QFont font = QApplication::font();
    EXPECT_EQ(font.family(), ui::qt::StationFontFamily);
    EXPECT_EQ(font.pixelSize(), ui::qt::StationFontPixels);
    // The widths of the face the windows were laid out for.
    EXPECT_EQ(QFontMetrics(font).horizontalAdvance("0123456789"), 60);
}

TEST_F(MainScreenSale, EveryCaptionOfTheMainScreenShowsWhole)
{
    // The forecourt's tiles and lists are part of the screen being measured, so they are attached
    // before the items are rung up.
    attachTheForecourt();
    type("101");
    type("203");
    const auto* lists = screen_->findChild<QWidget*>("DSCollapsePanel1");
    ASSERT_TRUE(lists->isVisible());
    // The closed pump sale lists leave every tile's picture, pump 1's first, in sight.
    const auto* tiles = screen_->findChild<QWidget*>("PumpTiles");
    // Neither the lists nor the sale panel may cover any part of the tiles.
    EXPECT_FALSE(lists->geometry().intersects(tiles->geometry()));
    EXPECT_FALSE(tiles->geometry().intersects(screen_->panel(ScreenPlace::Sale)->geometry()));
    // Compared with an empty list, so that a failure names the captions that do not fit.
    EXPECT_EQ(cutCaptions(*screen_), QStringList{});
    EXPECT_EQ(cutColumns(*screen_->DBGrid1), QStringList{});
}

// Also with a face wider than the one the shop layout's widths were made for, as a station
// without the station's font shows.
TEST_F(MainScreenSale, TheSaleGridShowsEveryColumnWholeOnForecourtAndShopTills)
{
    // The application's font is shared by all windows, so it is kept here and put back at the end.
    const QFont stationFont = QApplication::font();
    QFont wider(QStringLiteral("DejaVu Sans"));
    // One pixel larger on top of the other face, to make the texts wider still.
    wider.setPixelSize(stationFont.pixelSize() + 1);
    for (const QFont& font : {stationFont, wider}) {
        QApplication::setFont(font);
        for (const char* till : {"FC  1 - A", "POS 1 - C"}) {
            auto file = core::tillSettingsFile();
            // The till's name selects the layout: "FC" the forecourt, "POS" the shop.
            file.write(settings::qempos::Main::TillNumber, till);
            // Without this setting the quantity column is hidden, and there would be no "On Hand"
            // to measure.
            file.write(settings::qempos::Main::Qty, true);
            // Name, settings and font take effect when the screen is built, so each round builds
            // it anew.
            open();
            type("101");
            type("203");
            ASSERT_FALSE(screen_->DBGrid1->isColumnHidden(salegrid::OnHandColumn)) << till;
            const QStringList cut = cutColumns(*screen_->DBGrid1);
            // In either font "On Hand" has to be whole; the check on all columns applies to the
            // station's font alone.
            EXPECT_FALSE(cut.contains("On Hand")) << till << " " << font.family().toStdString();
            if (font == stationFont) {
                EXPECT_EQ(cut, QStringList{}) << till;
            }
            // Cancels the sale, so the next round starts without these two lines.
            press(Qt::Key_End);
        }
    }
    QApplication::setFont(stationFont);
}

TEST_F(MainScreenSale, TheRingWindowShowsPriceLitresAndMoneyWithoutSideScrolling)
{
    attachTheForecourt();
    // The delivery is stacked before the pump number is typed, because the ring window lists what
    // is waiting at that moment.
    stackLongestDelivery();
    type("1");
    auto* ring = screen_->findChild<core::pumpsale::TfrmRing*>();
    ASSERT_NE(ring, nullptr);
    ASSERT_TRUE(ring->isVisible());
    ASSERT_EQ(ring->DBGrid1->rowCount(), 1);
    // The delivery's time in the regional format, without its milliseconds.
    EXPECT_EQ(ring->DBGrid1->item(0, 1)->text(), "01:58:07 PM");
    EXPECT_EQ(cutCaptions(*ring), QStringList{});
    EXPECT_EQ(cutColumns(*ring->DBGrid1), QStringList{});
    // The window does not block the test, so it is closed by hand.
    ring->close();
}

TEST_F(MainScreenSale, PanelsRefuseWithoutTheirRightsByKeyAndByClick)
{
    // Each refusal is queued just before the key or click that should cause it; the fixture has
    // granted no rights.
    prompter.expectInformation(accounts::noRightsWarningText());
    press(Qt::Key_F3);
    prompter.expectInformation(accounts::noRightsWarningText());
    screen_->FunctionKeys->findChild<QPushButton*>("F6")->click();
    // Ctrl+F6 without the right goes on as F6, which refuses once.
    prompter.expectInformation(accounts::noRightsWarningText());
    press(Qt::Key_F6, Qt::ControlModifier);
    prompter.verify();
    // F6 would open the drawer through the printer, so an empty job list shows that it was refused
    // before anything was sent.
    EXPECT_TRUE(spooler.jobs().empty());
}

// One function panel: its key, the object name of its button, and what is to be expected once the
// right is held.
struct PanelRightCase {
    Qt::Key key;
    const char* panel;
    // With the right and no sale: what the panel then does instead of refusing.
    std::function<void()> expectGranted;
};

TEST_F(MainScreenSale, EachPanelAsksTheRightTheKeyMapGivesItByKeyAndByClick)
{
    const PanelRightCase cases[] = {
        {Qt::Key_F1, "F1", [this] { prompter.expectInformation("No sales to ring off!"); }},
        {Qt::Key_F2, "F2", [this] { prompter.expectInformation("No sales to ring off!"); }},
        {Qt::Key_F3, "F3", [this] { prompter.expectInformation("Printer Not Set up or Receipt not on file."); }},
        {Qt::Key_F6, "F6",
         [] { whenModalShown<shift::cash::TfrmDrop>([](shift::cash::TfrmDrop& drop) { drop.BitBtn1->click(); }); }},
        {Qt::Key_F9, "f9", [] {}},
        // No authorise method is switched on: nothing opens.
        {Qt::Key_F10, "F10", [] {}},
    };
    // Runs in step with `cases`: entry n of both describes the same panel, so a new one goes into
    // both at the same place.
    const KeyAction panels[] = {KeyAction::PanelF1, KeyAction::PanelF2, KeyAction::PanelF3, KeyAction::PanelF6,
                                KeyAction::AccountPaymentKey, KeyAction::PanelF10};
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const PanelRightCase& c = cases[n];
        SCOPED_TRACE(c.panel);
        // Taken from the key map rather than written out here, so the test checks that the screen
        // asks for the very right the map names.
        const auto right = panelRight(panels[n]);
        ASSERT_TRUE(right);
        // Drops what the previous round granted; otherwise a wrong right could let the panel
        // through unnoticed.
        cashier.UserRights = {};
        prompter.expectInformation(accounts::noRightsWarningText());
        press(c.key);
        prompter.expectInformation(accounts::noRightsWarningText());
        screen_->FunctionKeys->findChild<QPushButton*>(c.panel)->click();
        prompter.verify();

        // With this one right and no other, the panel has to go on.
        grant({*right});
        // Runs before the key, because a prompt has to be queued and a window handler armed by the
        // time the panel acts.
        c.expectGranted();
        press(c.key);
        prompter.verify();
    }
}

TEST_F(MainScreenSale, F10OpensTheDialogOfEachAuthoriseMethodInTurn)
{
    attachTheForecourt();
    grant({Right::Fifteen});
    // With both methods switched on, one press of F10 has to offer two dialogs.
    core::tillSettingsFile().write(settings::qempos::Protocol::Authorise, true);
    core::tillSettingsFile().write(settings::qempos::Protocol::PrePay, true);
    std::vector<bool> amountShown;
    whenModalShown<forecourt::manual::TfrmPrePay>([&amountShown](forecourt::manual::TfrmPrePay& first) {
        // Both dialogs are of the same class; whether the amount field shows is what tells them
        // apart.
        amountShown.push_back(first.edCurrency->isVisibleTo(&first));
        // Armed while the first dialog is still open, since the second one follows as soon as the
        // first is rejected.
        whenModalShown<forecourt::manual::TfrmPrePay>([&amountShown](forecourt::manual::TfrmPrePay& second) {
            amountShown.push_back(second.edCurrency->isVisibleTo(&second));
            second.reject();
        });
        first.reject();
    });
    press(Qt::Key_F10);
    // Checks the number of dialogs as well as their order.
    EXPECT_EQ(amountShown, (std::vector<bool>{false, true})) << "authorise-only first, then the pre-pay";
}

TEST_F(MainScreenSale, CtrlTInTheCodeFieldSwitchesTheAuthoriseMethodOnOk)
{
    // Starts from pre-pay alone, which is the change of method that the question below names.
    core::tillSettingsFile().write(settings::qempos::Protocol::Authorise, false);
    core::tillSettingsFile().write(settings::qempos::Protocol::PrePay, true);
    prompter.expectYesNo(ui::MessageKind::Information,
                         "You are changing the authorise method from PrePay to Manual Authorise.", ui::Answer::Yes);
    press(Qt::Key_T, Qt::ControlModifier);
    prompter.verify();
    // Both settings have to change together, so that one method is on and the other off.
    EXPECT_TRUE(core::tillSettingsFile().read(settings::qempos::Protocol::Authorise));
    EXPECT_FALSE(core::tillSettingsFile().read(settings::qempos::Protocol::PrePay));
    EXPECT_TRUE(code()->text().isEmpty()) << "the key types nothing";
}

TEST_F(MainScreenSale, APumpPictureClickPrintsThePumpsSlipAndBringsUpItsVariance)
{
    attachTheForecourt();
    // Only some keys are given, so that the slip also shows how missing ones print: as a label
    // with nothing after it.
    station.writeFile("Pump3.Ini", "[Main]\r\nStatus=Idle\r\n[Sale]\r\nMoney=221.3\r\n[Totes]\r\nHose1Call=10\r\n");
    desk_->RPrn().PrinterName = "Slip";  // the receipt printer, as the last receipt left it
    TillForecourt& forecourt = *screen_->forecourt();
    // Set on the running pump object; what comes from the file and what comes from the pump meet
    // on one slip.
    forecourt.pumps()[3].PumpCallTotesRead = true;

    // The signal is emitted in place of a click on the picture of pump 3.
    emit forecourt.tiles().pumpPictureClicked(3);
    EXPECT_TRUE(forecourt.PnlVar().isHidden()) << "no variance";
    // Status, money and the first call total come from the file: Hose1Call=10 prints as "Call 1 :
    // 10". The two -1 values are not in the file.
    const std::string expected = "Status : Idle\n\rAtt    : \n\rMoney  : 221.3\n\rLiters : \n\rPPL    : \n\r"
                                 "Hose   : \n\rIToD   : \n\rForce  : \n\rOne    : \n\rTwo    : \n\r"
                                 "Three  : \n\rFour   : \n\rFive   : \n\rSix    : \n\rSeven  : \n\r\n\r\n\r"
                                 "Display : -1\n\rTotes   : -1\n\r\n\r\n\rCall 1 : 10\n\rSale 1 : \n\r"
                                 "Call 2 : \n\rSale 2 : \n\rCall 3 : \n\rSale 3 : \n\rCall 4 : \n\rSale 4 : \n\r"
                                 "\n\r\n\r\n\r\n\r\n\r\n\r";
    ASSERT_EQ(spooler.jobs().size(), 1u);
    EXPECT_EQ(spooler.jobs().back().printer, "Slip");
    EXPECT_EQ(spooler.jobs().back().bytes, expected);

    forecourt.pumps()[3].PumpVariance = true;
    // The same click now finds a variance on the pump and brings up the panel besides printing.
    emit forecourt.tiles().pumpPictureClicked(3);
    EXPECT_FALSE(forecourt.PnlVar().isHidden());
    EXPECT_FALSE(forecourt.PnlVar().Panel38->isHidden()) << "fix on init";
    EXPECT_TRUE(forecourt.PnlVar().Panel39->isHidden());
    // The second click printed a second slip, so the variance does not replace the print.
    EXPECT_EQ(spooler.jobs().size(), 2u);

    forecourt.pumps()[3].PumpVariance = false;
    // Called directly, so the test does not wait for the timer.
    forecourt.Timer4Timer();
    EXPECT_TRUE(forecourt.PnlVar().isHidden()) << "the timer hides it once no pump has a variance";
}

TEST_F(MainScreenSale, AFixWithoutTheSupervisorCheckIsRefusedAndTheUserPanelEmptiesTheTrace)
{
    attachTheForecourt();
    TillForecourt& forecourt = *screen_->forecourt();
    forecourt.pumps()[1].PumpVariance = true;
    // With the fix set to OnCall, the test goes through Panel39, which the test above finds hidden
    // for the other kind of fix.
    forecourt.showToteFixPanel(forecourt::driverkit::ToteFix::OnCall);
    prompter.expectInformation(accounts::noRightsWarningText());
    forecourt.PnlVar().Panel39->click();
    prompter.verify();
    // The refusal left the pump's variance standing, so nothing was fixed.
    EXPECT_TRUE(forecourt.pumps()[1].PumpVariance);

    screen_->Memo1->setPlainText("Pump 3 - Poll failed - no answer");
    // Label8 shows the cashier's name; clicking it empties the trace.
    QTest::mouseClick(screen_->Label8, Qt::LeftButton);
    EXPECT_TRUE(screen_->Memo1->toPlainText().isEmpty());
}

TEST_F(MainScreenSale, CloseLeavesTheTillClosedTextOnThePoleAndTheKeysOff)
{
    // The pole's end of the port exists before the screen is rebuilt to open it.
    qem::testing::pty::PtyPort pole(comm::tPort::COM3);
    core::tillSettingsFile().write(settings::qempos::PoleDisplay::Enabled, true);
    core::tillSettingsFile().write(settings::qempos::PoleDisplay::Port, "COM 3");
    // The fixture built its screen before the pole was switched on, so it has to be built again to
    // use it.
    open();
    type("101");
    // Takes away what the pole was sent for the item, leaving the shutdown's output to be read
    // below.
    pole.drainFromComponent();

    screen_->close();

    // Two texts of 20 characters each, sent as one run after the leading control bytes.
    const std::string closing = "\x0E\x0C*** TILL  CLOSED ***" "*** PLEASE WAIT  ***";
    // Compares the end alone, so this must be the last thing the pole receives, whatever came
    // before it.
    EXPECT_TRUE(pole.drainFromComponent().ends_with(closing));
    EXPECT_NE(station.readFile("C:\\QemPos\\Error.Log").find("Shutdown - Date :- "), std::string::npos);
    // The shut-down window no longer acts on the keys: no right is asked, no sale cancelled.
    press(Qt::Key_F3);
    press(Qt::Key_End);
    // No prompt was queued, so a rights warning from F3 would have been unexpected.
    prompter.verify();
    // End would have cancelled the sale; the line still being there shows that it did nothing.
    EXPECT_EQ(desk_->saleLines().size(), 1u);
}

// The cashier drops the takings of a sale: the drawer opens, the drop is booked with its bag
// number, its slip prints and the drop warning goes.
TEST_F(MainScreenSale, F6OpensTheDrawerAndTheCashDropWhoseSlipPrintsAndWhoseDropClearsTheWarning)
{
    grant({Right::One, Right::Six});
    type("101");
    // F1 rings the sale off directly, without a payment window, and puts its 11.04 into the
    // drawer.
    press(Qt::Key_F1);
    // The next item rung up finds the first sale's cash above the drawer limit.
    type("102");
    ASSERT_FALSE(screen_->lblflashdrop->isHidden());

    whenModalShown<shift::cash::TfrmDrop>([this](shift::cash::TfrmDrop& drop) {
        // 11.04 is the whole of the first sale's takings, so nothing is left in the drawer to warn
        // about.
        QTest::keyClicks(drop.edCashDropped, "11.04");
        // Queued before Return, because entering the amount asks for the bag number at once.
        prompter.expectInput({"Please Supply Ref/Bag Number", "Number : ", ""}, "BAG 7");
        QTest::keyClick(drop.edCashDropped, Qt::Key_Return);
    });
    press(Qt::Key_F6);
    prompter.verify();

    EXPECT_TRUE(screen_->lblflashdrop->isHidden());
    // The label is hidden and its flashing is stopped too, so it cannot blink back into view.
    EXPECT_FALSE(screen_->lblflashdrop->FlashEnabled());
    // One from ringing off the sale and one from F6.
    ASSERT_EQ(jobsTitled("Draw").size(), 2U);
    const auto slips = jobsTitled("Cash Drop ");
    ASSERT_EQ(slips.size(), 1U);
    EXPECT_EQ(slips[0].printer, "Slip");
    EXPECT_NE(slips[0].bytes.find("Cash Drop Ref/Bag Number : BAG 7\n\r"), std::string::npos);
    EXPECT_NE(slips[0].bytes.find("Cashier Name : MANAGER\n\r"), std::string::npos);
    EXPECT_NE(slips[0].bytes.find("Cash Drop Amount : R  11.04\n\r"), std::string::npos);
}

TEST_F(MainScreenSale, CtrlF6PaysOutOfTheDrawerWithTheSameRight)
{
    grant({Right::One, Right::Six});
    // Sends the drop printer's slips to the recorded printer, where the test looks for the payment
    // slip.
    core::tillSettingsFile().write(settings::qempos::Printers::Drop, "Slip");
    type("203");
    press(Qt::Key_F1);

    whenModalShown<shift::cash::TfrmCashPayment>([](shift::cash::TfrmCashPayment& payout) {
        payout.edInvoice->setText("MILK");
        // Item 203 sold for 13.11, so paying out that amount empties the drawer.
        payout.edPayment->setText("13.11");
        payout.BitBtn2->click();
    });
    press(Qt::Key_F6, Qt::ControlModifier);

    EXPECT_TRUE(screen_->lblflashdrop->isHidden());
    EXPECT_EQ(jobsTitled("Cash Payment ").size(), 1U);
    // Ctrl+F6 shares its right with F6 but has to book a payment and not a drop.
    EXPECT_TRUE(jobsTitled("Cash Drop ").empty());
}

// F5 by key and by click reaches the end of shift; a confirmed change runs the close, the drop
// warning goes and the next sale rings up on the reopened sale table.
TEST_F(MainScreenSale, F5HandsAConfirmedShiftChangeToTheCloseAndTheScreenCarriesOn)
{
    grant({Right::One, Right::Five});
    type("101");
    // The first sale's cash raises the warning when the next item is rung up, and the second sale
    // is rung off as well, because an open sale would block the shift change.
    press(Qt::Key_F1);
    type("102");
    press(Qt::Key_F1);
    ASSERT_FALSE(screen_->lblflashdrop->isHidden());

    // Records the order in which the end of shift calls its parts.
    std::vector<std::string> steps;
    const core::settings::AttendantFile attendants{settings, errorLog};
    TillShiftEnd shiftEnd(setup::ShiftEndServices{settings, cashier, nullptr, false, prompter, errorLog, attendants,
                                                  clock},
                          setup::ShiftEndParts{
                              .shiftArchiveExists = [](int) { return false; },
                              .AllPumpsIdle = [] { return true; },
                              .ReadElectronicTankLevels = {},
                              .makeBackup = {},
                              .closeShift =
                                  [&] {
                                      // Noted first, then the takings are cleared as a real close
                                      // would leave them; the warning may go because the drawer is
                                      // empty.
                                      steps.push_back("close");
                                      // The new shift's drawer holds no takings yet.
                                      db::Database::fromAlias("TempData").emptyTable("PayType");
                                  },
                              .ShowLoginDialog = [&] { steps.push_back("log-in"); },
                          },
                          *screen_, *core_, *desk_);
    // Built from the current shift before F5 is pressed, so it names the shift that is being
    // closed.
    const std::string question =
        "Do you wish to Do a Shift Change \n\ron shift Number " + std::to_string(settings.CurrentShift) + " !";

    prompter.expectYesNo(ui::MessageKind::Warning, question, ui::Answer::Yes);
    press(Qt::Key_F5);
    prompter.verify();
    // The next cashier logs in after the close, not before it.
    EXPECT_EQ(steps, (std::vector<std::string>{"close", "log-in"}));
    EXPECT_TRUE(screen_->lblflashdrop->isHidden());
    EXPECT_FALSE(screen_->lblflashdrop->FlashEnabled());

    type("101");
    // Ringing up works again, so the table closed for the shift close has been reopened.
    EXPECT_EQ(desk_->saleLines().size(), 1u) << "the sale table is open again";
    // The item just rung up is still open, which is reason enough to refuse the change without
    // asking the question.
    prompter.expectError("Please Ring off all outstanding Sales and \n\rthen do Another Shift Change ! ");
    screen_->FunctionKeys->findChild<QPushButton*>("F5")->click();
    prompter.verify();
    EXPECT_EQ(steps.size(), 2u) << "refused: no second close";
}

TEST_F(MainScreenSale, ANewReceiptMessageIsOnTheNextReceipt)
{
    grant({Right::One});
    // Driven directly without being run as a modal window; OK changes the setting it was given.
    shift::cash::TfrmReceiptmessage message(settings.ReceiptMessage, screen_.get());
    message.edNewMessage->setText("OPEN ON SUNDAYS");
    message.BitBtn2->click();
    EXPECT_EQ(settings.ReceiptMessage, "OPEN ON SUNDAYS");

    type("101");
    press(Qt::Key_F1);
    // The message entered a moment ago is used without building the screen again.
    EXPECT_NE(station.readFile("C:\\QemPos\\Receipts\\1041.Rec").find("OPEN ON SUNDAYS"), std::string::npos);
}

TEST_F(MainScreenSale, CodeFieldTakesDigitsAndBackspaceOnlyAndEndCancelsTheSale)
{
    // The letter, the point and the question mark are dropped, which leaves 1017. The question
    // mark comes after a digit, so it does not open the search.
    QTest::keyClicks(code(), "1a.0?17");
    EXPECT_EQ(code()->text(), "1017");
    QTest::keyClick(code(), Qt::Key_Backspace);
    // Without the mend, Enter would look "1017" up and stop on the scan error window.
    ASSERT_EQ(code()->text(), "101");
    QTest::keyClick(code(), Qt::Key_Return);
    type("102");
    ASSERT_EQ(screen_->DBGrid1->model()->rowCount(), 2);

    // End drops both lines at once, and total and flashing label go with them.
    press(Qt::Key_End);

    EXPECT_EQ(screen_->DBGrid1->model()->rowCount(), 0);
    EXPECT_EQ(screen_->edtotal->text(), "");
    EXPECT_TRUE(screen_->Flashing->isHidden());
}

TEST_F(MainScreenSale, AQuestionMarkInTheEmptyCodeFieldRingsTheItemChosenInTheSearch)
{
    whenModalShown<setup::TfrmSearchMain>([](setup::TfrmSearchMain& search) {
        // Typing in the grid itself searches: "le" lands on the lemonade.
        QTest::keyClicks(search.grid(), "le");
        search.okButton()->click();
    });
    QTest::keyClicks(code(), "?");
    ASSERT_EQ(screen_->DBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(desk_->saleLines()[0].Description, "LEMONADE 330ML CAN");
    // The question mark served as a command and must not stay behind as part of the next code.
    EXPECT_EQ(code()->text(), "");
}

TEST_F(MainScreenSale, CodeOnNoFileShowsTheScanErrorAndRingsNothing)
{
    type("101");
    bool shown = false;
    whenModalShown<TFrmScanError>([&shown](TFrmScanError& window) {
        shown = window.windowTitle() == "Scan Error";
        // Retry closes the window; the field is then empty and ready for another code.
        window.btnRetry->click();
    });
    type("999999");
    EXPECT_TRUE(shown);
    // The first item stays as it was and the unknown code adds no line.
    EXPECT_EQ(screen_->DBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(code()->text(), "");
}

TEST_F(MainScreenSale, MinusRemovesTheSelectedLineAndTheTotalsFollow)
{
    type("101");
    type("102");
    // In the code field '-' removes nothing yet: it moves to the grid, onto the last line.
    QTest::keyClicks(code(), "-");
    ASSERT_EQ(screen_->DBGrid1->currentIndex().row(), 1);
    // The second '-' goes to the grid and removes the selected line, here item 102.
    QTest::keyClicks(screen_->DBGrid1, "-");
    ASSERT_EQ(screen_->DBGrid1->model()->rowCount(), 1);
    // What remains is item 101 at 11.04.
    EXPECT_EQ(screen_->edtotal->text(), "R  11.04");

    QTest::keyClicks(code(), "-");
    QTest::keyClicks(screen_->DBGrid1, "-");
    EXPECT_EQ(screen_->DBGrid1->model()->rowCount(), 0);
    // With the last line gone the total is blank, not zero.
    EXPECT_EQ(screen_->edtotal->text(), "");
}

TEST_F(MainScreenSale, SaleGridShadesOddAndEvenLinesInTurn)
{
    type("101");
    type("102");
    ASSERT_EQ(screen_->DBGrid1->model()->rowCount(), 2);
    // Reads the colour from the model's background role, so the test needs no painted pixels.
    const auto background = [this](int row, int column) {
        return cell(*screen_->DBGrid1, row, column, Qt::BackgroundRole).value<QBrush>().color();
    };
    // Goes through every column, because the shade has to cover the whole line.
    for (int column = 0; column < screen_->DBGrid1->model()->columnCount(); ++column) {
        EXPECT_EQ(background(0, column), forecourt::qtColor(forecourt::clSkyBlue)) << column;
        EXPECT_EQ(background(1, column), forecourt::qtColor(forecourt::clSilver)) << column;
    }
}

TEST_F(MainScreenSale, CtrlF8GivesTheLineTheGridStandsOnTheChosenAttendant)
{
    grant({Right::Thirteen});
    const core::settings::AttendantFile attendants{settings, errorLog};
    accounts::CashierDesk cashierDesk(cashier, {clock, prompter, errorLog, appErrorLog, attendants, settings});
    // Attached again with a cashier desk, which the fixture leaves out and which the attendant
    // search needs.
    screen_->attachSale(*desk_, cashier, &cashierDesk);
    type("101");
    type("102");
    // The last item rung up is on row 1, so choosing row 0 shows that the key follows the grid and
    // not the newest line.
    screen_->DBGrid1->selectRow(0);

    QString chosen;
    whenModalShown<accounts::TfrmAttendantSearch>([&chosen](accounts::TfrmAttendantSearch& search) {
        QTest::keyClick(search.grid(), Qt::Key_Down);
        // Read before OK, while the window and its grid still exist.
        chosen = search.grid()->currentIndex().data().toString();
        search.okButton()->click();
    });
    press(Qt::Key_F8, Qt::ControlModifier);

    // An empty name could match an empty attendant and let the checks below pass for nothing.
    ASSERT_FALSE(chosen.isEmpty());
    const auto lines = desk_->saleLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Attendant, chosen.toStdString());
    EXPECT_NE(lines[1].Attendant, chosen.toStdString());
    // The stored line and the grid have to agree, so the grid was refreshed after the change.
    EXPECT_EQ(cell(*screen_->DBGrid1, 0, 3).toString(), chosen);
}

TEST_F(MainScreenSale, CtrlLInTheCodeFieldOpensTheLinkWindow)
{
    QString title;
    whenModalShown<core::pumpsale::TfrmLink>([&title](core::pumpsale::TfrmLink& window) {
        title = window.windowTitle();
        // Cancelling is enough here: the test is about the key reaching the window.
        window.btnCancel->click();
    });
    press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(title, "Link Sundry to Attendant");
    // Ctrl+L is taken as a command and leaves no letter in the field.
    EXPECT_EQ(code()->text(), "");
}

}  // namespace
}  // namespace qem::till::app
