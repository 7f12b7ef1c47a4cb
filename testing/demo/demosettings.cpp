#include "testing/demo/demosettings.h"

#include "testing/demo/demoprinters.h"
#include "testing/demo/demopumps.h"
#include "testing/demo/demotags.h"

#include "backoffice/stock/labellayouts.h"
#include "common/settings/mivobackini.h"
#include "common/settings/protoini.h"
#include "common/settings/qemposini.h"
#include "domain/pumpfile/pumpfile.h"
#include "platform/paths/paths.h"

#include <filesystem>
#include <string>

namespace qem::testing::demo {

namespace {

// The notes and coins a cash drop is counted in, as the configuration program writes them.
void writeDropDenominations(settings::QemPosIniFile& till)
{
    const char* const values[] = {".01", ".02", ".05", ".10", ".20", ".50", "1",
                                  "2",   "5",   "10",  "20",  "50",  "100", "200"};
    int denomination = 0;
    for (const char* value : values)
        till.write(settings::qempos::Drop::Type(++denomination), value);
}

void writeTillSettings(const char* name)
{
    namespace k = settings::qempos;
    settings::QemPosIniFile till;
    till.write(k::Main::TillNumber, name);
    till.write(k::Main::PumpNumber, kDemoPumps);
    till.write(k::Main::TankNumber, kDemoTanks);
    till.write(k::Main::ShiftNumber, 1);
    till.write(k::Main::InvoiceNumber, "1");
    till.write(k::Main::SaleStack, 2);
    till.write(k::Main::Password, true);
    till.write(k::Main::Warehouse, kDemoWarehouse);
    till.write(k::Main::Language, "English");
    till.write(k::Main::CloseProgram, false);
    till.write(k::Main::CashDrawerLimit, "0.00");
    till.write(k::Company::VATRate, 15.0);
    till.write(k::Company::Company, kDemoCompany);
    till.write(k::Receipt::Message, "Thank you for your support");
    till.write(k::Thread::Sleep, 50);
    // A calling pump that reads no tag is authorised at once: the demo has no cashier to ask.
    till.write(k::Protocol::AutoAuth, true);
    // The cash drop shows what may be dropped and takes cash or a cheque.
    till.write(k::Main::ShowMoney, true);
    writeDropDenominations(till);
    // Every printer is the demo's queue, and the shift report prints at the close.
    for (const auto* printer : {&k::Printers::Receipt, &k::Printers::Report, &k::Printers::Shift, &k::Printers::Drop})
        till.write(*printer, kDemoPrinter);
    till.write(k::Main::PrintAtShift, true);
    // The shift report's fuel, shop and money sides and the attendants; the auto-sale sections wait
    // for auto-sale mode.
    for (const auto* section :
         {&k::Shift::LitersPerGrade, &k::Shift::LitersPerPump, &k::Shift::ManualLiters, &k::Shift::Totalisers,
          &k::Shift::TankSales, &k::Shift::ClosingStock, &k::Shift::ComboSales, &k::Shift::SundryLong,
          &k::Shift::SundrySalesShort, &k::Shift::Attendants, &k::Shift::Attendants1, &k::Shift::Attendants2,
          &k::Shift::DebtorTrans, &k::Shift::CCodSales, &k::Shift::OilsNotPaid, &k::Shift::CashPayouts,
          &k::Shift::ClockIn, &k::Shift::CardSales})
        till.write(*section, true);
}

// An interface in use, on the port of its own number.
void writeEnabledInterface(settings::ProtoIniFile& interfaces, int interface, std::string_view kind)
{
    namespace k = settings::proto::Interface;
    interfaces.write(k::PumpType(interface), kind);
    interfaces.write(k::Port(interface), "COM " + std::to_string(interface));
    interfaces.write(k::Enabled(interface), true);
}

// The four pumps answer on one line behind interface 1; the others stay off.
void writeProtocolSettings(const DemoForecourt& forecourt)
{
    namespace k = settings::proto::Interface;
    settings::ProtoIniFile interfaces;
    writeEnabledInterface(interfaces, 1, forecourt.interfaceKind);
    interfaces.write(k::BRate(1), k::BRate(1).def);
    for (int interface = 2; interface <= k::count; ++interface)
        interfaces.write(k::Enabled(interface), false);
}

// The reader on a port of its own, in depot mode: an attendant's tag alone, or an account's or a
// vehicle's followed by an attendant's; no driver's tag is asked for.
void writeTagSettings(const DemoTagReader& tags)
{
    settings::ProtoIniFile interfaces;
    writeEnabledInterface(interfaces, kDemoTagInterface, tags.interfaceKind);

    namespace k = settings::qempos;
    settings::QemPosIniFile till;
    till.write(k::Depo::Tagging, true);
    till.write(k::Depo::FirstTagEnable, false);
    till.write(k::Depo::SecondTagEnable, true);
    till.write(k::Depo::ThirdTagEnable, true);
}

// Gilbarco pumps need the four price digits in hundredths for the demo prices (22.49 and the like).
void writePumpSettings(const DemoForecourt& forecourt)
{
    for (int pump = 1; pump <= kDemoPumps; ++pump)
        if (forecourt.gilbarcoNew)
            domain::pumpfile::PumpFile(pump).write(domain::pumpfile::pumpkeys::GilbarcoNew, true);
}

}  // namespace

void writeDemoSettings(const char* till, const DemoForecourt& forecourt, const std::optional<DemoTagReader>& tags)
{
    writeTillSettings(till);
    writeProtocolSettings(forecourt);
    if (tags)
        writeTagSettings(*tags);
    writePumpSettings(forecourt);
}

void writeDemoOfficeSettings(std::string_view password, tables::password::HashCost cost)
{
    namespace k = settings::mivoback::Main;
    settings::MivoBackIniFile office;
    office.write(k::MivoBackPath, "C:");
    office.write(k::Company, kDemoCompany);
    office.write(k::NumberFc, 1);
    office.write(k::NumberPos, 0);
    office.write(k::FCPath, "C:");
    office.write(k::NetworkDir, "C:\\QemPos\\PermData");
    office.write(k::Tanks, kDemoTanks);
    office.write(k::Pumps, std::to_string(kDemoPumps));
    office.write(k::WareHouse, kDemoWarehouse);
    office.write(k::WareHouseNumber, "0");
    office.write(k::Protect, true);
    office.write(k::Track, tables::password::hashExactPassword(password, cost));
    // The office's printers are PDF files beside the till's printouts: every print is there to open
    // without a queue. The statement and report printers go through the printer driver (style 2).
    office.write(k::Printer1, "C:\\Printed\\Office Statements.pdf");
    office.write(k::Printer1Style, 2);
    office.write(k::Printer2, "C:\\Printed\\Office Reports.pdf");
    office.write(k::Printer2Style, 2);
    office.write(k::Printer3, "C:\\Printed\\Office Labels.pdf");
    // Shelf labels on Avery L7159 sheets.
    office.write(k::LabelType, std::string(backoffice::stock::kAvery));
    office.write(k::Printer4, "C:\\Printed\\Office Preview.pdf");
    // Shift reports chosen in the main window print rather than open on screen.
    office.write(k::PrintShifts, 1);
    std::filesystem::create_directories(paths::resolve("C:\\Printed"));
}

}  // namespace qem::testing::demo
