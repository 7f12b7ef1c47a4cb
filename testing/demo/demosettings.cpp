#include "testing/demo/demosettings.h"

#include "platform/ini/inifile.h"
#include "till/forecourt/pumpfile.h"

#include <string>

namespace qem::testing {

namespace {

void writeTillSettings()
{
    IniFile till("C:\\QemPos\\QemPos.Ini");
    till.writeString("Main", "TillNumber", kDemoTill);
    till.writeInteger("Main", "PumpNumber", kDemoPumps);
    till.writeInteger("Main", "TankNumber", kDemoTanks);
    till.writeInteger("Main", "ShiftNumber", 1);
    till.writeInteger("Main", "InvoiceNumber", 1);
    till.writeInteger("Main", "SaleStack", 2);
    till.writeBool("Main", "Password", true);
    till.writeString("Main", "Warehouse", kDemoWarehouse);
    till.writeString("Main", "Language", "English");
    till.writeBool("Main", "CloseProgram", false);
    till.writeString("Main", "CashDrawerLimit", "0.00");
    till.writeFloat("Company", "VATRate", 15.0);
    till.writeString("Company", "Company", kDemoCompany);
    till.writeString("Receipt", "Message", "Thank you for your support");
    till.writeInteger("Thread", "Sleep", 50);
    // A calling pump is authorised at once: the demo has no tags and no cashier to ask.
    till.writeBool("Protocol", "AutoAuth", true);
}

// The four pumps answer on one two-wire loop behind interface 1; the others stay off.
void writeProtocolSettings()
{
    IniFile proto("Proto.Ini");
    proto.writeString("Interface1", "PumpType", "Gilbarco");
    proto.writeString("Interface1", "Port", "COM 1");
    proto.writeBool("Interface1", "Enabled", true);
    proto.writeInteger("Interface1", "BRate", 5787);
    for (int interface = 2; interface <= 4; ++interface)
        proto.writeBool("Interface" + std::to_string(interface), "Enabled", false);
}

// The demo prices (22.49 and the like) need the four price digits in hundredths.
void writePumpSettings()
{
    for (int pump = 1; pump <= kDemoPumps; ++pump)
        PumpFile(pump).write(pumpkeys::GilbarcoNew, true);
}

}  // namespace

void writeDemoSettings()
{
    writeTillSettings();
    writeProtocolSettings();
    writePumpSettings();
}

}  // namespace qem::testing
