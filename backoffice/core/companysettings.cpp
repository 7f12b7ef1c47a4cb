/*
 * Maps the company window's switches and entries to their MivoBack.Ini keys and reads or writes
 * them one at a time. An entry has either a number key or a text key, and the reader and writer
 * visitors treat the two kinds differently. Each call opens its own MivoBackIniFile, so no setting
 * is cached here between calls. The session is changed only by PrintCurrent and the custom
 * statement line.
 */
#include "backoffice/core/companysettings.h"

#include "common/settings/mivobackini.h"
#include "platform/text/convert.h"

#include <stdexcept>
#include <variant>

namespace qem::backoffice::core {

namespace {

namespace k = settings::mivoback::Main;
using IntKey = settings::MivoBackKey<int>;
using TextKey = settings::MivoBackKey<std::string>;

const settings::MivoBackKey<bool>& switchKey(CompanySwitch which)
{
    switch (which) {
    case CompanySwitch::Protect: return k::Protect;
    case CompanySwitch::DeleteLockFiles: return k::Delete;
    case CompanySwitch::DeleteIndexFiles: return k::DeleteIndex;
    case CompanySwitch::PrintCurrent: return k::PrintCurrent;
    }
    // The switch has a case for each enumerator, so only a value cast from outside the enum gets
    // here.
    throw std::out_of_range("unknown company switch");
}

// A number key with what the window shows when it is missing (nothing: empty).
struct NumberEntry {
    const IntKey* key;
    std::optional<int> shownDefault;
};

std::variant<NumberEntry, const TextKey*> entryKey(CompanyEntry which)
{
    switch (which) {
    case CompanyEntry::NumberFc: return NumberEntry{&k::NumberFc, std::nullopt};
    case CompanyEntry::NumberPos: return NumberEntry{&k::NumberPos, std::nullopt};
    case CompanyEntry::StatementTop: return NumberEntry{&k::StatementTopLineAdvance, 1};
    case CompanyEntry::StatementBottom: return NumberEntry{&k::StatementBottumLineAdvance, 3};
    case CompanyEntry::StatementPage2: return NumberEntry{&k::Statement2dePageLineAdvance, 25};
    case CompanyEntry::State1: return &k::State1;
    case CompanyEntry::State2: return &k::State2;
    }
    throw std::out_of_range("unknown company entry");
}

struct EntryReader {
    const settings::MivoBackIniFile& ini;

    std::string operator()(const NumberEntry& entry) const
    {
        // With a default the key is read as a number, so a missing StatementBottom shows "3".
        // Without one the text is taken as it stands in the file.
        if (entry.shownDefault)
            return std::to_string(ini.read(*entry.key, *entry.shownDefault));
        return ini.text(*entry.key);
    }
    std::string operator()(const TextKey* key) const { return ini.read(*key); }
};

struct EntryWriter {
    settings::MivoBackIniFile& ini;
    std::string_view typed;

    std::optional<std::string> operator()(const NumberEntry& entry) const
    {
        // Has to come before the parse, or an empty text would be refused instead of taking the
        // key out.
        if (typed.empty()) {
            ini.remove(*entry.key);
            return std::nullopt;
        }
        const std::optional<int> number = text::tryStrToInt(typed);
        if (!number)
            return "'" + std::string(typed) + "' is not a whole number.";
        ini.write(*entry.key, *number);
        return std::nullopt;
    }
    // Accepts any text. An empty one is written as an empty value; unlike a number key, the key is
    // not removed.
    std::optional<std::string> operator()(const TextKey* key) const
    {
        ini.write(*key, typed);
        return std::nullopt;
    }
};

}  // namespace

bool CompanySettings::isOn(CompanySwitch which) const
{
    return settings::MivoBackIniFile().read(switchKey(which));
}

std::string CompanySettings::entryText(CompanyEntry which) const
{
    const settings::MivoBackIniFile ini;
    return std::visit(EntryReader{ini}, entryKey(which));
}

void CompanySettings::setSwitch(CompanySwitch which, bool on)
{
    settings::MivoBackIniFile().write(switchKey(which), on);
    // The running session holds its own copy of this setting, so it follows here at once.
    if (which == CompanySwitch::PrintCurrent)
        session_.PrintAgeOnStatements = on;
}

std::optional<std::string> CompanySettings::setEntry(CompanyEntry which, std::string_view typed)
{
    settings::MivoBackIniFile ini;
    // The writer holds a reference to this ini object and a view of the caller's text; both
    // outlive the visit.
    return std::visit(EntryWriter{ini, typed}, entryKey(which));
}

void CompanySettings::setCompanyName(std::string_view name)
{
    settings::MivoBackIniFile().write(k::Company, name);
}

void CompanySettings::setCustomStatementLine(std::string_view line)
{
    session_.CustomStatementLine = line;
}

}  // namespace qem::backoffice::core
