#pragma once
// The roots that MivoBack.Ini gives for the back office's folders and for each unit's drive. A
// root names where the back office reads and writes whole folders of tables, so each is checked
// before it is used: a drive ("C:", "F:\Station") or an absolute folder, never "..".

#include <stdexcept>
#include <string>
#include <string_view>

namespace qem::backoffice::core {

class BadRootPath : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `value` as a root without a trailing separator ("C:\" gives "C:"). Throws BadRootPath naming
// `key` ("[Main] MivoBackPath") when the value is empty, relative, or holds "." or "..".
std::string checkedRoot(std::string_view key, std::string_view value);

}  // namespace qem::backoffice::core
