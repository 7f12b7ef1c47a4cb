#include "common/settings/qemposini.h"

#include <array>
#include <cstddef>
#include <stdexcept>

namespace qem::qempos {
namespace {

template <typename Key, std::size_t N>
const Key& numbered(const std::array<const Key*, N>& keys, int number)
{
    if (number < 1 || number > static_cast<int>(N))
        throw std::out_of_range("settings key number " + std::to_string(number) + " outside 1.." +
                                std::to_string(N));
    return *keys[static_cast<std::size_t>(number - 1)];
}

}  // namespace

namespace Printers {
const QemPosKey<std::string>& PType(int slot)
{
    return numbered(std::to_array({&PType1, &PType2, &PType3, &PType4}), slot);
}
const QemPosKey<bool>& CDrawer(int slot)
{
    return numbered(std::to_array({&CDrawer1, &CDrawer2, &CDrawer3, &CDrawer4}), slot);
}
const QemPosKey<bool>& SPrn(int slot)
{
    return numbered(std::to_array({&SPrn1, &SPrn2, &SPrn3, &SPrn4}), slot);
}
}  // namespace Printers

namespace PreSet {
const QemPosKey<double>& Price(int grade)
{
    return numbered(std::to_array({&Price1, &Price2, &Price3, &Price4, &Price5, &Price6}), grade);
}
}  // namespace PreSet

namespace Drop {
const QemPosKey<std::string>& Type(int denomination)
{
    return numbered(std::to_array({&Type1, &Type2, &Type3, &Type4, &Type5, &Type6, &Type7, &Type8, &Type9, &Type10,
                                   &Type11, &Type12, &Type13, &Type14, &Type15, &Type16, &Type17, &Type18, &Type19}),
                    denomination);
}
}  // namespace Drop

const std::vector<SettingEntry>& catalogue()
{
    static const std::vector<SettingEntry> entries{
#define QEM_SECTION(Id, name)
#define QEM_SETTING(Section, Key, Type, def) settingEntry(Section::Key, "qempos::" #Section "::" #Key),
#include "common/settings/qemposini.def"
#undef QEM_SETTING
#undef QEM_SECTION
    };
    return entries;
}

}  // namespace qem::qempos
