/*
 * Fills the unit set-up's fields from MivoBack.Ini and writes edits back to it. choose() remembers
 * the unit, and the write methods act on that unit, doing nothing for a field it lacks or when no
 * unit is chosen. For forecourt tills choose() also reads the till's own settings file and, on
 * success, stores its tank and pump counts over the old ones.
 */
#include "backoffice/core/unitsetup.h"

#include "backoffice/core/lookups.h"
#include "backoffice/core/rootpath.h"
#include "common/settings/qemposini.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "tables/fieldnames.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>

namespace qem::backoffice::core {

namespace k = settings::mivoback::Main;

namespace {

// Takes the text only if the number fills it completely: "12" gives 12, while "", "12x", " 12",
// "+12" and a value too large for int give nothing.
std::optional<int> wholeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void writeField(const settings::MivoBackKey<std::string>* key, std::string_view text)
{
    if (key)
        settings::MivoBackIniFile().write(*key, text);
}

// A number key takes the field's text when it is a whole number.
void writeField(const settings::MivoBackKey<int>* key, std::string_view text)
{
    if (!key)
        return;
    // Half-typed or non-numeric text leaves the stored number as it was.
    if (const auto number = wholeNumber(text))
        settings::MivoBackIniFile().write(*key, *number);
}

// Turns the refusal into text, so a bad root can be shown beside its field; an empty result means
// the root is usable.
std::string rootProblem(const UnitKeys& unit, std::string_view text)
{
    try {
        checkedRoot(keyName(*unit.root), text);
        return {};
    } catch (const BadRootPath& refused) {
        return refused.what();
    }
}

}  // namespace

UnitSetup::UnitSetup(std::string tillFolder) : tillFolder_(std::move(tillFolder)) {}

std::vector<std::string> UnitSetup::warehouseNames()
{
    db::Table rows("PermData", "StoWH");
    rows.open();
    std::vector<std::string> names;
    for (rows.first(); !rows.eof(); rows.next())
        names.push_back(rows.fieldByName(field::StoWH::Name).asString());
    rows.close();
    return names;
}

UnitFields UnitSetup::choose(std::string_view unitName)
{
    // Set before anything is read, since readTill and the write methods work through it. An
    // unknown name clears it, which turns later writes into no-ops.
    unit_ = findUnit(unitName);
    UnitFields fields;
    if (!unit_)
        return fields;
    const settings::MivoBackIniFile ini;
    fields.root = ini.read(*unit_->root);
    fields.rootProblem = rootProblem(*unit_, fields.root);
    fields.permData = ini.read(k::NetworkDir);
    fields.slaveVisible = unit_->hasSlaveSwitch;
    if (unit_->hasSlaveSwitch)
        fields.slave = ini.read(k::BOSlave);
    // The back office stops here, so its stock table, tank and pump fields stay empty.
    if (!unit_->warehouseName) {
        fields.warehouse = kWarehouseNotUsed;
        return fields;
    }
    fields.warehouse = ini.read(*unit_->warehouseName);
    // A missing or non-numeric suffix falls back to 0, which gives "Stock.db".
    fields.stockTable = stockTableName(wholeNumber(ini.read(*unit_->stockTable, "0")).value_or(0));
    if (!unit_->tanks)
        return fields;
    const auto till = readTill(fields.root);
    if (const auto* counts = std::get_if<TillCounts>(&till)) {
        fields.tanks = counts->tanks;
        fields.pumps = counts->pumps;
        // Simply choosing a till therefore changes the settings. Tanks are stored as a number and
        // pumps as text, so "04" in both would be stored as 4 and "04".
        writeTanks(fields.tanks);
        writePumps(fields.pumps);
    } else {
        // The stored counts are shown and nothing is written, so a till that is away does not wipe
        // them.
        fields.tanks = ini.text(*unit_->tanks);
        fields.pumps = ini.text(*unit_->pumps);
        fields.tillProblem = std::get<std::string>(till);
    }
    return fields;
}

// Gives either the counts or a message saying why there are none. It uses the key of the chosen
// unit, so `unit_` must be set.
std::variant<UnitSetup::TillCounts, std::string> UnitSetup::readTill(std::string_view root) const
{
    namespace till = settings::qempos::Main;
    std::string checked;
    try {
        // The root is checked before it becomes part of a path, which also cuts a trailing
        // backslash: "F:\" leads to "F:\QemPos\QemPos.Ini" when the till folder is "QemPos".
        checked = checkedRoot(keyName(*unit_->root), root);
    } catch (const BadRootPath&) {
        return std::string("The till was not reached: its root path is unusable.");
    }
    const settings::QemPosIniFile file(checked + "\\" + tillFolder_ + "\\QemPos.Ini");
    const std::string notReached = "The till was not reached: " + file.path().string() + " cannot be read.";
    try {
        // A missing file counts as not reached, rather than as a till with no tanks or pumps.
        if (!std::filesystem::is_regular_file(file.path()))
            return notReached;
        return TillCounts{file.text(till::TankNumber, "00"), file.text(till::PumpNumber, "00")};
    } catch (const ini::IniError&) {
        return notReached;
    }
}

std::string UnitSetup::writeRoot(std::string_view text)
{
    if (!unit_)
        return {};
    // The text is stored even when it is refused, so an unfinished path such as "F" is kept while
    // the message reports the problem.
    writeField(unit_->root, text);
    return rootProblem(*unit_, text);
}

void UnitSetup::writePermData(std::string_view text)
{
    if (unit_)
        writeField(&k::NetworkDir, text);
}

void UnitSetup::writeTanks(std::string_view text)
{
    if (unit_)
        writeField(unit_->tanks, text);
}

void UnitSetup::writePumps(std::string_view text)
{
    if (unit_)
        writeField(unit_->pumps, text);
}

std::string UnitSetup::chooseWarehouse(std::string_view name)
{
    // A row numbered 0 or less would name no stock table: it is taken as the first.
    const int number = std::max(WarehouseNumberOf(name) - 1, 0);
    // Name and number are written together so that they stay in step. The table name is returned
    // even when the unit has no warehouse keys and nothing is stored.
    if (unit_ && unit_->warehouseName) {
        writeField(unit_->warehouseName, name);
        writeField(unit_->stockTable, std::to_string(number));
    }
    return stockTableName(number);
}

void UnitSetup::writeSlave(bool slave)
{
    // One setting serves the whole station, so the check keeps a till's window from changing it.
    if (unit_ && unit_->hasSlaveSwitch)
        settings::MivoBackIniFile().write(k::BOSlave, slave);
}

}  // namespace qem::backoffice::core
