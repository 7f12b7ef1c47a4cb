#pragma once
// The tables the shift close reads and writes, and the fields of their four hoses as arrays of
// the generated field constants (tables/fieldnames.h): `names::totalise::MTote(2)` is
// `field::Totalise::MTote2`.

#include "tables/fieldnames.h"

#include <array>
#include <string_view>

namespace qem::shift::names {

inline constexpr int Hoses = 4;

// One field per hose, 1 to 4; std::out_of_range for another hose.
struct HoseFields {
    std::array<db::FieldName, Hoses> fields;
    constexpr db::FieldName operator()(int hose) const { return fields.at(static_cast<std::size_t>(hose - 1)); }
};

inline constexpr std::string_view TempData = "TempData";
inline constexpr std::string_view ConfigData = "ConfigData";
inline constexpr std::string_view PermData = "PermData";

namespace pumpconf {
namespace f = field::PumpConf;
inline constexpr std::string_view Table = "PumpConf";
inline constexpr HoseFields TotalCurr{{f::TotalCurr1, f::TotalCurr2, f::TotalCurr3, f::TotalCurr4}};
inline constexpr HoseFields TotalLit{{f::TotalLit1, f::TotalLit2, f::TotalLit3, f::TotalLit4}};
inline constexpr HoseFields ATotalCurr{{f::ATotalCurr1, f::ATotalCurr2, f::ATotalCurr3, f::ATotalCurr4}};
inline constexpr HoseFields ATotalLit{{f::ATotalLit1, f::ATotalLit2, f::ATotalLit3, f::ATotalLit4}};
}  // namespace pumpconf

namespace totalise {
namespace f = field::Totalise;
inline constexpr std::string_view Table = "Totalise";
inline constexpr HoseFields MTote{{f::MTote1, f::MTote2, f::MTote3, f::MTote4}};
inline constexpr HoseFields OpMTote{{f::OpMTote1, f::OpMTote2, f::OpMTote3, f::OpMTote4}};
inline constexpr HoseFields AddEToteL{{f::AddEToteL1, f::AddEToteL2, f::AddEToteL3, f::AddEToteL4}};
inline constexpr HoseFields AddEToteC{{f::AddEToteC1, f::AddEToteC2, f::AddEToteC3, f::AddEToteC4}};
inline constexpr HoseFields CloseEToteL{{f::CloseEToteL1, f::CloseEToteL2, f::CloseEToteL3, f::CloseEToteL4}};
inline constexpr HoseFields CloseEToteC{{f::CloseEToteC1, f::CloseEToteC2, f::CloseEToteC3, f::CloseEToteC4}};
inline constexpr HoseFields FileHose{{f::FileHose1, f::FileHose2, f::FileHose3, f::FileHose4}};
}  // namespace totalise

inline constexpr std::string_view GradeTable = "Grade";
inline constexpr std::string_view TankConfTable = "TankConf";
inline constexpr std::string_view SaleMastTable = "SaleMast";
inline constexpr std::string_view LoginTable = "Login";
inline constexpr std::string_view LoginIndex = "LoggedIn";
inline constexpr std::string_view PayTypeTable = "PayType";
inline constexpr std::string_view CompanyTable = "Company";

}  // namespace qem::shift::names
