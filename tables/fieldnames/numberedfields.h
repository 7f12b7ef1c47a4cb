/*
 * Wraps each run of generated constants in a function object that turns a number counted from 1
 * into an array position. Position is the sole link between number and field: nothing compares the
 * number with the digits in a constant's name, so the order inside each list is what keeps the two
 * in step. Everything is constexpr, so a run can also be used in constant expressions.
 */
#pragma once
// Fields that come in numbered runs (a pump's four hoses, a grade's six prices, a cash drop's
// nineteen denominations) as arrays of the
// generated constants, so code picks a field by its number instead of putting a name together:
// `field::numbered::Totalise::MTote(2)` is `field::Totalise::MTote2`.

#include "tables/fieldnames.h"

#include <array>
#include <cstddef>

namespace qem::field::numbered {

// Fields 1 to Count of a run; std::out_of_range for another number.
template <std::size_t Count>
struct NumberedFields {
    // Field n sits at position n - 1. A list longer than Count does not compile; whether a shorter
    // one does depends on FieldName.
    std::array<db::FieldName, Count> fields;
    constexpr db::FieldName operator()(int number) const
    {
        // With Count 4, number 4 reads position 3, and number 5 asks for position 4, which at()
        // rejects. Number 0 gives -1, which the cast turns into the largest size_t, so the same
        // check covers the lower end too. In a constant expression a wrong number stops the build
        // instead of throwing.
        return fields.at(static_cast<std::size_t>(number - 1));
    }
};

// Shared by the two pump tables below. A larger value needs one more constant in each HoseFields
// list, and such constants exist only if the table layouts have the fields.
inline constexpr int Hoses = 4;
using HoseFields = NumberedFields<Hoses>;

namespace PumpConf {
namespace f = field::PumpConf;
// The alias f starts from field:: because a bare PumpConf would name this namespace, not the
// generated one. In the list, the outer braces open NumberedFields and the inner ones its array.
inline constexpr HoseFields Hose{{f::Hose1, f::Hose2, f::Hose3, f::Hose4}};
inline constexpr HoseFields TotalCurr{{f::TotalCurr1, f::TotalCurr2, f::TotalCurr3, f::TotalCurr4}};
inline constexpr HoseFields TotalLit{{f::TotalLit1, f::TotalLit2, f::TotalLit3, f::TotalLit4}};
inline constexpr HoseFields ATotalCurr{{f::ATotalCurr1, f::ATotalCurr2, f::ATotalCurr3, f::ATotalCurr4}};
inline constexpr HoseFields ATotalLit{{f::ATotalLit1, f::ATotalLit2, f::ATotalLit3, f::ATotalLit4}};
}  // namespace PumpConf

namespace Totalise {
namespace f = field::Totalise;
// The runs of this table share their numbering: 3 picks MTote3, OpMTote3 and CloseEToteL3, so one
// loop from 1 to Hoses can walk them side by side.
inline constexpr HoseFields MTote{{f::MTote1, f::MTote2, f::MTote3, f::MTote4}};
inline constexpr HoseFields OpMTote{{f::OpMTote1, f::OpMTote2, f::OpMTote3, f::OpMTote4}};
inline constexpr HoseFields AddEToteL{{f::AddEToteL1, f::AddEToteL2, f::AddEToteL3, f::AddEToteL4}};
inline constexpr HoseFields AddEToteC{{f::AddEToteC1, f::AddEToteC2, f::AddEToteC3, f::AddEToteC4}};
inline constexpr HoseFields CloseEToteL{{f::CloseEToteL1, f::CloseEToteL2, f::CloseEToteL3, f::CloseEToteL4}};
inline constexpr HoseFields CloseEToteC{{f::CloseEToteC1, f::CloseEToteC2, f::CloseEToteC3, f::CloseEToteC4}};
inline constexpr HoseFields FileHose{{f::FileHose1, f::FileHose2, f::FileHose3, f::FileHose4}};
}  // namespace Totalise

namespace Grade {
namespace f = field::Grade;
inline constexpr int PriceLevels = 6;
inline constexpr NumberedFields<PriceLevels> Price{{f::Price1, f::Price2, f::Price3, f::Price4, f::Price5, f::Price6}};
}  // namespace Grade

namespace DropType {
namespace f = field::DropType;
// Sizes both runs below, so Type(n) and TypeCount(n) accept the same numbers, 1 to 19.
inline constexpr int Denominations = 19;
inline constexpr NumberedFields<Denominations> Type{{f::Type1, f::Type2, f::Type3, f::Type4, f::Type5, f::Type6,
                                                     f::Type7, f::Type8, f::Type9, f::Type10, f::Type11, f::Type12,
                                                     f::Type13, f::Type14, f::Type15, f::Type16, f::Type17,
                                                     f::Type18, f::Type19}};
// The number stands in the middle of these names: TypeCount(12) is Type12Count, which a number
// added to the end of a prefix could not reach.
inline constexpr NumberedFields<Denominations> TypeCount{
    {f::Type1Count, f::Type2Count, f::Type3Count, f::Type4Count, f::Type5Count, f::Type6Count, f::Type7Count,
     f::Type8Count, f::Type9Count, f::Type10Count, f::Type11Count, f::Type12Count, f::Type13Count, f::Type14Count,
     f::Type15Count, f::Type16Count, f::Type17Count, f::Type18Count, f::Type19Count}};
}  // namespace DropType

// A combination pack's ten sub-items: `StockCom::SellingPrice(3)` is `field::StockCom::_3SellingPrice`.
namespace StockCom {
namespace f = field::StockCom;
inline constexpr int PackItems = 10;
using PackItemFields = NumberedFields<PackItems>;
// These constants begin with an underscore because a C++ name cannot start with a digit. Keep the
// lists in numeric order: sorted as text, _10Plunumber would come before _2Plunumber and shift the
// numbers after it.
inline constexpr PackItemFields Plunumber{{
    f::_1Plunumber, f::_2Plunumber, f::_3Plunumber, f::_4Plunumber, f::_5Plunumber, f::_6Plunumber, f::_7Plunumber,
    f::_8Plunumber, f::_9Plunumber, f::_10Plunumber}};
inline constexpr PackItemFields Description{{
    f::_1Description, f::_2Description, f::_3Description, f::_4Description, f::_5Description, f::_6Description,
    f::_7Description, f::_8Description, f::_9Description, f::_10Description}};
inline constexpr PackItemFields Group{{
    f::_1Group, f::_2Group, f::_3Group, f::_4Group, f::_5Group, f::_6Group, f::_7Group, f::_8Group, f::_9Group,
    f::_10Group}};
inline constexpr PackItemFields Quantity{{
    f::_1Quantity, f::_2Quantity, f::_3Quantity, f::_4Quantity, f::_5Quantity, f::_6Quantity, f::_7Quantity,
    f::_8Quantity, f::_9Quantity, f::_10Quantity}};
inline constexpr PackItemFields CostPrice{{
    f::_1CostPrice, f::_2CostPrice, f::_3CostPrice, f::_4CostPrice, f::_5CostPrice, f::_6CostPrice, f::_7CostPrice,
    f::_8CostPrice, f::_9CostPrice, f::_10CostPrice}};
inline constexpr PackItemFields Markup{{
    f::_1Markup, f::_2Markup, f::_3Markup, f::_4Markup, f::_5Markup, f::_6Markup, f::_7Markup, f::_8Markup, f::_9Markup,
    f::_10Markup}};
inline constexpr PackItemFields Profit{{
    f::_1Profit, f::_2Profit, f::_3Profit, f::_4Profit, f::_5Profit, f::_6Profit, f::_7Profit, f::_8Profit, f::_9Profit,
    f::_10Profit}};
inline constexpr PackItemFields UnitPrice{{
    f::_1UnitPrice, f::_2UnitPrice, f::_3UnitPrice, f::_4UnitPrice, f::_5UnitPrice, f::_6UnitPrice, f::_7UnitPrice,
    f::_8UnitPrice, f::_9UnitPrice, f::_10UnitPrice}};
inline constexpr PackItemFields VATRate{{
    f::_1VATRate, f::_2VATRate, f::_3VATRate, f::_4VATRate, f::_5VATRate, f::_6VATRate, f::_7VATRate, f::_8VATRate,
    f::_9VATRate, f::_10VATRate}};
// Vat and VATRate keep the capitals of their generated constants, since C++ names are
// case-sensitive even where field lookups are not.
inline constexpr PackItemFields Vat{{
    f::_1Vat, f::_2Vat, f::_3Vat, f::_4Vat, f::_5Vat, f::_6Vat, f::_7Vat, f::_8Vat, f::_9Vat, f::_10Vat}};
// The last entry, _10SellingPrice, is at position 9 and is reached with number 10, so a loop over
// the pack runs from 1 up to and including PackItems.
inline constexpr PackItemFields SellingPrice{{
    f::_1SellingPrice, f::_2SellingPrice, f::_3SellingPrice, f::_4SellingPrice, f::_5SellingPrice, f::_6SellingPrice,
    f::_7SellingPrice, f::_8SellingPrice, f::_9SellingPrice, f::_10SellingPrice}};
}  // namespace StockCom

}  // namespace qem::field::numbered
