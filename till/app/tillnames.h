#pragma once
// Which till this is, by the name in [Main] TillNumber: the main forecourt till keeps the
// permanent tables, forecourt tills have pumps, shop tills have none.

#include <string_view>

namespace qem::till::app {

inline constexpr std::string_view MainForecourtTill = "FC  1 - A";

inline bool isMainForecourtTill(std::string_view tillId) { return tillId == MainForecourtTill; }
inline bool isForecourtTill(std::string_view tillId) { return tillId.starts_with("FC"); }
inline bool isShopTill(std::string_view tillId) { return tillId.starts_with("POS"); }

}  // namespace qem::till::app
