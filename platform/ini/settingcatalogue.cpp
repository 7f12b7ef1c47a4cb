/*
 * Walks the catalogue once, testing each entry alone and then against those before it, and gathers
 * the faults as text instead of stopping at the first. Names are compared with sameName, as the
 * document's lookups do, so what clashes here is what would share a value in the file.
 */
#include "platform/ini/settingcatalogue.h"

#include "platform/ini/inidocument.h"
#include "platform/ini/inifile.h"

#include <algorithm>

namespace qem::ini {
namespace {

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string where(const SettingEntry& entry)
{
    return std::string(entry.constant) + " ([" + std::string(entry.section) + "] " + std::string(entry.name) +
           " of " + std::string(entry.file) + ")";
}

// The file's own rules decide what it can hold.
std::string storableFault(const SettingEntry& entry)
{
    try {
        // A trial write to a throwaway document runs the same checks on section and key that a
        // real write would.
        ini::IniDocument(std::string_view{}).setValue(entry.section, entry.name, "");
        return {};
    } catch (const IniError& error) {
        return where(entry) + ": " + error.what();
    }
}

}  // namespace

std::vector<std::string> settingCatalogueFaults(std::span<const SettingEntry> entries)
{
    std::vector<std::string> faults;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (auto fault = storableFault(*entry); !fault.empty())
            faults.push_back(std::move(fault));
        // Looking only backwards reports a clashing pair once, at its later entry.
        const auto earlier = std::span(entries.begin(), entry);
        const auto sameSection = [&](const SettingEntry& other) {
            return other.file == entry->file && ini::sameName(other.section, entry->section);
        };
        // The spelling is compared with the section's first entry alone: "Main", "MAIN", "MAIN"
        // gives two faults, one for each entry that departs from the first.
        const auto firstOfSection = std::ranges::find_if(earlier, sameSection);
        if (firstOfSection != earlier.end() && firstOfSection->section != entry->section)
            faults.push_back("section spelled " + quoted(firstOfSection->section) + " by " +
                             std::string(firstOfSection->constant) + " and " + quoted(entry->section) + " by " +
                             std::string(entry->constant));
        const auto twin = std::ranges::find_if(earlier, [&](const SettingEntry& other) {
            return sameSection(other) && ini::sameName(other.name, entry->name);
        });
        if (twin != earlier.end())
            faults.push_back("one key declared twice: " + where(*twin) + " and " + where(*entry));
    }
    return faults;
}

}  // namespace qem::ini
