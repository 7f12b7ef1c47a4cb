/*
 * Defines the keys of mivobackini.def and lets callers choose among numbered ones at run time.
 * Each lookup hands numberedKey the addresses of its keys in number order, together with the
 * number wanted.
 */
#include "common/settings/mivobackini.h"

#include "common/settings/numberedsettings.h"

#include <array>

namespace qem::settings::mivoback {

namespace Main {
const MivoBackKey<std::string>& POSPath(int till)
{
    // The place in the list is the number: till 1 gives POS1Path and till 10 gives POS10Path, so a
    // swapped entry would silently return another till's path.
    return numberedKey(std::to_array({&POS1Path, &POS2Path, &POS3Path, &POS4Path, &POS5Path, &POS6Path, &POS7Path,
                                      &POS8Path, &POS9Path, &POS10Path}),
                       till);
}
}  // namespace Main

namespace Drop {
const MivoBackKey<std::string>& TypeC(int row)
{
    return numberedKey(std::to_array({&Type1C, &Type2C, &Type3C, &Type4C, &Type5C, &Type6C, &Type7C, &Type8C, &Type9C,
                                      &Type10C}),
                       row);
}
const MivoBackKey<std::string>& TypeN(int row)
{
    return numberedKey(std::to_array({&Type1N, &Type2N, &Type3N, &Type4N, &Type5N, &Type6N, &Type7N, &Type8N, &Type9N,
                                      &Type10N}),
                       row);
}
}  // namespace Drop

namespace Grades {
const MivoBackKey<std::string>& Grade(int grade)
{
    return numberedKey(std::to_array({&Grade1, &Grade2, &Grade3, &Grade4, &Grade5, &Grade6}), grade);
}
}  // namespace Grades

#define QEM_SETTINGS_FILE MivoBackIni
#define QEM_SETTINGS_DEF "common/settings/mivobackini.def"
#define QEM_SETTINGS_NAMESPACE "mivoback"
#include "common/settings/settingdefinitions.inc"

}  // namespace qem::settings::mivoback
