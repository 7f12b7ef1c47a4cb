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
    std::array<db::FieldName, Count> fields;
    constexpr db::FieldName operator()(int number) const
    {
        return fields.at(static_cast<std::size_t>(number - 1));
    }
};

inline constexpr int Hoses = 4;
using HoseFields = NumberedFields<Hoses>;

namespace PumpConf {
namespace f = field::PumpConf;
inline constexpr HoseFields Hose{{f::Hose1, f::Hose2, f::Hose3, f::Hose4}};
inline constexpr HoseFields TotalCurr{{f::TotalCurr1, f::TotalCurr2, f::TotalCurr3, f::TotalCurr4}};
inline constexpr HoseFields TotalLit{{f::TotalLit1, f::TotalLit2, f::TotalLit3, f::TotalLit4}};
inline constexpr HoseFields ATotalCurr{{f::ATotalCurr1, f::ATotalCurr2, f::ATotalCurr3, f::ATotalCurr4}};
inline constexpr HoseFields ATotalLit{{f::ATotalLit1, f::ATotalLit2, f::ATotalLit3, f::ATotalLit4}};
}  // namespace PumpConf

namespace Totalise {
namespace f = field::Totalise;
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
inline constexpr int Denominations = 19;
inline constexpr NumberedFields<Denominations> Type{{f::Type1, f::Type2, f::Type3, f::Type4, f::Type5, f::Type6,
                                                     f::Type7, f::Type8, f::Type9, f::Type10, f::Type11, f::Type12,
                                                     f::Type13, f::Type14, f::Type15, f::Type16, f::Type17,
                                                     f::Type18, f::Type19}};
inline constexpr NumberedFields<Denominations> TypeCount{
    {f::Type1Count, f::Type2Count, f::Type3Count, f::Type4Count, f::Type5Count, f::Type6Count, f::Type7Count,
     f::Type8Count, f::Type9Count, f::Type10Count, f::Type11Count, f::Type12Count, f::Type13Count, f::Type14Count,
     f::Type15Count, f::Type16Count, f::Type17Count, f::Type18Count, f::Type19Count}};
}  // namespace DropType

}  // namespace qem::field::numbered
