#include "testing/demo/demotags.h"

#include "tables/fieldnames.h"
#include "testing/demo/demoaccounts.h"
#include "testing/demo/rowwriter.h"

#include <array>
#include <stdexcept>

namespace qem::testing::demo {

namespace {

// The reader network reads in depot mode, whole on the till: an attendant's tag alone is a cash
// sale, an account's or a vehicle's followed by an attendant's an account sale.
constexpr std::array<DemoTagReader, 1> demoTagReaders_{{
    {"qem", "Tagging - Qem", "Qem Tagging"},
}};

}  // namespace

const DemoTagReader& demoTagReader(std::string_view name)
{
    for (const DemoTagReader& reader : demoTagReaders_)
        if (reader.name == name)
            return reader;
    throw std::invalid_argument("the demo has no tag reader \"" + std::string(name) + "\" (it has " +
                                demoTagReaders() + ")");
}

std::string demoTagReaders()
{
    std::string names;
    for (const DemoTagReader& reader : demoTagReaders_)
        names += (names.empty() ? "" : ", ") + std::string(reader.name);
    return names;
}

std::string demoAttendantTag(int attendant) { return "0000000000" + std::to_string(10 + attendant); }

void seedDemoTags()
{
    editRow("PermData", "DebtMast", db::Value::number(kDemoDiscountAccount),
            {{field::DebtMast::TagNumber, kDemoAccountTag}});
    editRow("PermData", "DebtVech", kDemoTaggedVehicle, {{field::DebtVech::TagNumber, kDemoVehicleTag}});
}

}  // namespace qem::testing::demo
