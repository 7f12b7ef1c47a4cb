#pragma once
// The tables the shift close reads and writes, and the fields of their four hoses
// (tables/fieldnames/numberedfields.h): `names::totalise::MTote(2)` is `field::Totalise::MTote2`.

#include "tables/fieldnames/numberedfields.h"

#include <string_view>

namespace qem::till::shift::close::names {

inline constexpr int Hoses = field::numbered::Hoses;

inline constexpr std::string_view TempData = "TempData";
inline constexpr std::string_view ConfigData = "ConfigData";
inline constexpr std::string_view PermData = "PermData";

namespace pumpconf {
using namespace field::numbered::PumpConf;
inline constexpr std::string_view Table = "PumpConf";
}  // namespace pumpconf

namespace totalise {
using namespace field::numbered::Totalise;
inline constexpr std::string_view Table = "Totalise";
}  // namespace totalise

inline constexpr std::string_view GradeTable = "Grade";
inline constexpr std::string_view TankConfTable = "TankConf";
inline constexpr std::string_view SaleMastTable = "SaleMast";
inline constexpr std::string_view LoginTable = "Login";
inline constexpr std::string_view LoginIndex = "LoggedIn";
inline constexpr std::string_view PayTypeTable = "PayType";
inline constexpr std::string_view CompanyTable = "Company";

}  // namespace qem::till::shift::close::names
