/*
 * Turns a printer slot, grade or denomination into the key of that number, by handing an array of
 * key addresses to numberedKey, which throws for a number outside the array.
 */
#include "common/settings/qemposini.h"

#include "common/settings/numberedsettings.h"

#include <array>

namespace qem::settings::qempos {

namespace Printers {
const QemPosKey<std::string>& PType(int slot)
{
    // The array is a temporary, but the reference returned is to the key itself: slot 4 takes
    // index 3, PType4.
    return numberedKey(std::to_array({&PType1, &PType2, &PType3, &PType4}), slot);
}
const QemPosKey<bool>& CDrawer(int slot)
{
    return numberedKey(std::to_array({&CDrawer1, &CDrawer2, &CDrawer3, &CDrawer4}), slot);
}
const QemPosKey<bool>& SPrn(int slot)
{
    return numberedKey(std::to_array({&SPrn1, &SPrn2, &SPrn3, &SPrn4}), slot);
}
}  // namespace Printers

namespace PreSet {
const QemPosKey<double>& Price(int grade)
{
    return numberedKey(std::to_array({&Price1, &Price2, &Price3, &Price4, &Price5, &Price6}), grade);
}
}  // namespace PreSet

namespace Drop {
const QemPosKey<std::string>& Type(int denomination)
{
    // Order matters: a key's position in the array, not its name, decides which number finds it.
    return numberedKey(std::to_array({&Type1, &Type2, &Type3, &Type4, &Type5, &Type6, &Type7, &Type8, &Type9, &Type10,
                                      &Type11, &Type12, &Type13, &Type14, &Type15, &Type16, &Type17, &Type18, &Type19}),
                       denomination);
}
}  // namespace Drop

#define QEM_SETTINGS_FILE QemPosIni
#define QEM_SETTINGS_DEF "common/settings/qemposini.def"
#define QEM_SETTINGS_NAMESPACE "qempos"
#include "common/settings/settingdefinitions.inc"

}  // namespace qem::settings::qempos
