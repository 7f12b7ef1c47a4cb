/*
 * Prepares the data a till test starts from: folders alone, or a copy of the demo station, then
 * single changes on top of it. The till name goes into the settings file and a finished delivery
 * goes into the display table as a new row. Both work on whichever station is current, so the
 * station has to be laid out first for the table to be there.
 */
#include "till/app/tests/tillstation.h"

#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "testing/demo/demostationcopy.h"
#include "platform/text/currency.h"
#include "till/core/tillsettingsfile.h"

namespace qem::till::app::testing {

void makeTillFolders()
{
    tables::CreateTillDataFolders();
}

void layOutDemoStation(const qem::testing::station::TempStation& station, std::string_view pumpMaker,
                       std::optional<std::string_view> tagReader)
{
    // Stays empty when no reader is named, and the copy is then made without one.
    std::optional<qem::testing::demo::DemoTagReader> tags;
    if (tagReader)
        tags = qem::testing::demo::demoTagReader(*tagReader);
    qem::testing::demo::copyDemoStation(station.root(), "demo", qem::testing::demo::demoForecourt(pumpMaker), tags);
}

void setTillName(std::string_view tillId)
{
    core::tillSettingsFile().write(settings::qempos::Main::TillNumber, tillId);
}

void stackDelivery(const StackedDelivery& delivery)
{
    namespace f = field::Display;
    // Price and total go in as money values built from the currency's raw amount, while the litres
    // below are stored as a float.
    auto money = [](double amount) { return db::Value::money({text::Currency::fromDouble(amount).raw()}); };
    db::Table display("DispData", "Display");
    display.open();
    display.append();
    // The day is fixed and only the time comes from the caller; it is the same day the sale desk
    // tests set on their clock.
    display.fieldByName(f::DATE).setAsString("2026-03-01");
    display.fieldByName(f::TIME).setAsString(delivery.time);
    display.fieldByName(f::Attendant).setValue(delivery.attendant);
    display.fieldByName(f::Pump).setAsInteger(delivery.pump);
    display.fieldByName(f::Hose).setAsInteger(delivery.hose);
    display.fieldByName(f::FuelType).setValue(delivery.grade);
    display.fieldByName(f::UnitCost).setValue(money(delivery.ppl));
    display.fieldByName(f::Quantity).setAsFloat(delivery.litres);
    display.fieldByName(f::TotalCurr).setValue(money(delivery.money));
    display.fieldByName(f::FuelSale).setAsBoolean(true);
    display.fieldByName(f::SaleType).setValue("Manual");
    display.fieldByName(f::Debtor).setAsBoolean(false);
    // The appended row is complete only now: every field has to be set between the append and this
    // post.
    display.post();
    display.close();
}

}  // namespace qem::till::app::testing
