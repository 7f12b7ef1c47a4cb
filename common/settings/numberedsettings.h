#pragma once
// Keys picked by number: numbered keys of one section (PType1 .. PType4) and the keys of numbered
// sections ([Interface1] .. [Interface4]). A number outside the range the suite uses throws
// std::out_of_range, so a slot that no program writes is never read as if it were empty.

#include "platform/ini/settingkey.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qem::settings {

// The index of `number` among `count` things numbered from 1; std::out_of_range outside 1..count.
inline std::size_t settingNumberIndex(int number, std::size_t count)
{
    if (number < 1 || static_cast<std::size_t>(number) > count)
        throw std::out_of_range("settings number " + std::to_string(number) + " outside 1.." + std::to_string(count));
    return static_cast<std::size_t>(number - 1);
}

// One of keys declared one by one (`&PType1, &PType2, ...`).
template <typename Key, std::size_t N>
const Key& numberedKey(const std::array<const Key*, N>& keys, int number)
{
    return *keys[settingNumberIndex(number, N)];
}

// One key of each of the sections <prefix>1 .. <prefix><count>.
template <typename File, ini::SettingValue T>
class NumberedSectionKey {
public:
    NumberedSectionKey(std::string_view prefix, int count, std::string_view name, ini::SettingDefault<T> def)
    {
        for (int number = 1; number <= count; ++number)
            sections_.push_back(std::string(prefix) + std::to_string(number));
        for (const auto& section : sections_)
            keys_.push_back({section, name, def});
    }
    // The keys view the section names held here.
    NumberedSectionKey(const NumberedSectionKey&) = delete;
    NumberedSectionKey& operator=(const NumberedSectionKey&) = delete;

    const ini::SettingKey<File, T>& at(int number) const { return keys_[settingNumberIndex(number, keys_.size())]; }

private:
    std::vector<std::string> sections_;
    std::vector<ini::SettingKey<File, T>> keys_;
};

}  // namespace qem::settings
