/*
 * Brings the till's data folders into shape and then compares their tables with the expected
 * layouts. CheckDataTables works from fixed name lists: it creates or reports what is missing and
 * returns no result, so its outcome shows in the prompter and the error log. checkFieldCounts goes
 * the other way, from the tables it finds in one folder, and returns its findings as text. Both
 * depend on the till name in the context's settings, which must be set before either is called. A
 * new FieldCheck value needs a case in folderCheck, afterCloseOf, runsFieldCheck, progressText and
 * upgradeWarning, since each treats an unlisted value as its fallback.
 */
#include "till/app/tablechecks.h"

#include "platform/db/database.h"
#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "platform/log/logfile.h"
#include "platform/text/padding.h"
#include "tables/catalogue.h"
#include "tables/files.h"
#include "tables/names.h"
#include "till/app/tillnames.h"
#include "till/core/settings/lockcleanup.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>

namespace qem::till::app {

namespace {

using tables::Folder;

// The folder and table name serve the existence test, while create takes no arguments and knows
// its own target. The two must agree: if create made a table under another name, the test would
// fail at each start and create would run again.
struct Creator {
    Folder folder;
    std::string_view table;
    void (*create)();
};

// The working tables the till may create itself, in the order it checks them.
constexpr Creator DisplayCreator{Folder::DispData, "Display", tables::CreateDisplay};
constexpr Creator HistoryCreators[] = {
    {Folder::History, "PumpHist", tables::CreatePumpHist},
    {Folder::History, "SunHist", tables::CreateSundryHistory},
};
// PumpHist stands here and in HistoryCreators with different creators, so a table is identified by
// its folder and name together, never by the name alone.
constexpr Creator TempDataCreators[] = {
    {Folder::TempData, "AutoAtt", tables::CreateTempAutoAtt},
    {Folder::TempData, "Autosale", tables::CreateAutoSale},
    {Folder::TempData, "Pumpsale", tables::CreatePumpSale},
    {Folder::TempData, "CashPay", tables::CreateCashPay},
    {Folder::TempData, "RepRec", tables::CreateRepRec},
    {Folder::TempData, "SaleMast", tables::CreateSaleMast},
    {Folder::TempData, "SaleTemp", tables::CreateSaleTemp},
    {Folder::TempData, "Login", tables::CreateLogin},
    {Folder::TempData, "Droplog", tables::CreateDropFile},
    {Folder::TempData, "Link", tables::CreateLinkFile},
    {Folder::TempData, "Void", tables::CreateEnd},
    {Folder::TempData, "SaleVoid", tables::CreateSaleVoid},
    {Folder::TempData, "SpecSun", tables::CreateSpecialSundry},
    {Folder::TempData, "SpecSun1", tables::CreateSpecialSundry1},
    {Folder::TempData, "Sundry", tables::CreateSundryDetails},
    {Folder::TempData, "DebtRep", tables::CreateDebtRep},
    {Folder::TempData, "DummyTemp", tables::CreateDummyTemp},
    {Folder::TempData, "PayType", tables::CreatePayTypeTemp},
    {Folder::TempData, "StoVal", tables::CreateStoVal},
    {Folder::TempData, "DebTrans", tables::CreateDebTransTemp},
    {Folder::TempData, "Refund", tables::CreateRefund},
    {Folder::TempData, "AttLog", tables::CreateAttLogTemp},
    {Folder::TempData, "Receipt", tables::CreateReceipt},
    {Folder::TempData, "PayTemp", tables::CreatePayTemp},
    {Folder::TempData, "PumpHist", tables::CreatePumpHistTemp},
    {Folder::TempData, "SunTemp", tables::CreateSundryTempData},
    {Folder::TempData, "DropType", tables::CreateDropType},
    {Folder::TempData, "ToteLog", tables::CreateToteLog},
    {Folder::TempData, "CombSale", tables::CreateComboSales},
};

// Tables only QemConfig creates; the till reports them when missing.
constexpr std::string_view ReportedPermData[] = {
    "Attend",   "Stock",    "CODMast",  "CODVech", "StoGrp", "DebtMast", "DebtVech",
    "DebTrans", "DebTranH", "CredMast", "DebTemp", "Company", "StoWh",    "DebtAge",
    "DebtDet",  "StoTrans", "AttLog",   "Drivers", "COD",
};
// These are looked for on every till, unlike the PermData list, which only the main forecourt till
// goes through.
constexpr std::string_view ReportedConfigData[] = {"PumpConf", "TankConf", "Totalise", "ToteHist",
                                                   "Grade",    "PayType",  "Shifts"};

// Logged both when the folders cannot be made and when a single table cannot; the line does not
// name the table.
constexpr std::string_view CreationFailure = " Code - 1001 - Error Creating Files";

void writeLog(const log::ErrorLog& log, std::string_view line)
{
    try {
        log.WriteErrorLog(line);
    } catch (const log::LogError&) {
        // The start-up goes on without its log line.
    }
}

// Asks through the folder's alias without opening the table, and sets no after-close hook. It may
// throw, so both callers keep it inside their try.
bool tableExists(Folder folder, std::string_view table)
{
    return db::Table(tables::aliasName(folder), table).exists();
}

void createWhenMissing(const Creator& creator, const log::ErrorLog& log)
{
    // Covers the existence test as well as the creation. A failure costs one log line and the
    // caller's loop goes on to the next table.
    try {
        if (!tableExists(creator.folder, creator.table))
            creator.create();
    } catch (const std::exception&) {
        writeLog(log, CreationFailure);
    }
}

void reportWhenMissing(Folder folder, std::string_view table, ui::Prompter& prompter)
{
    try {
        // For Stock the box reads "Stock.db Does not exist. Please run QEMCONFIG. ". A test that
        // throws is not taken for a missing table and shows nothing.
        if (!tableExists(folder, table))
            prompter.information(std::string(table) + ".db Does not exist. Please run QEMCONFIG. ");
    } catch (const std::exception&) {
        // QemConfig's tables are its own business; the till only points at them.
    }
}

// What one folder's field check works with; bound is the largest number of listed tables it will
// look at.
struct FolderCheck {
    Folder folder;
    std::size_t bound;
    std::string_view openProblem;
    std::vector<std::string_view> tables;  // the tables the check compares; others are only opened
};

// The descriptions are built on first use and live until the program ends, so the returned
// reference stays valid. Their table names are matched with tables::sameName and not with ==.
const FolderCheck& folderCheck(FieldCheck check)
{
    static const FolderCheck config{
        Folder::ConfigData, 50, "Problem with Configdata : ",
        {"Grade", "PayType", "PumpConf", "TankConf", "Totalise", "ToteHist"}};
    static const FolderCheck perm{Folder::PermData, 100, "Problem with  Permdata : ",
                                  {"Attend", "Stock", "Stock1", "Stock2", "Stock3", "Stock4", "Stogrp",
                                   "DebtMast", "DebtVech", "DebTrans", "CredMast", "Company", "StoWH",
                                   "DummyPerm", "DebTemp", "SmartC", "DebtDet", "StoTrans", "DebtAge", "AttLog",
                                   "CODMast"}};
    static const FolderCheck disp{Folder::DispData, 10, "Problem with Dispdata : ", {"Display"}};
    static const FolderCheck temp{Folder::TempData, 100, "Problem with Tempdata : ",
                                  {"Attlog",   "AutoSale", "CashPay",  "DebTrans", "DebtRep",  "DropLog",
                                   "DropType", "Link",     "Login",    "PayTemp",  "PumpHist", "PumpSale",
                                   "Receipt",  "Refund",   "SaleMast", "SaleTemp", "SaleVoid", "SpecSun",
                                   "SpecSun1", "StoVal",   "Sundry",   "SunTemp",  "Void",     "RepRec",
                                   "PayType"}};
    // TempData leaves the switch by break and shares the final return, which also gives the
    // function a result for a value outside the enumeration. The other switches over FieldCheck
    // follow the same pattern.
    switch (check) {
    case FieldCheck::ConfigData:
        return config;
    case FieldCheck::PermData:
        return perm;
    case FieldCheck::DispData:
        return disp;
    case FieldCheck::TempData:
        break;
    }
    return temp;
}

// The lock clean-up that runs when one of the splash's tables of the folder is closed.
std::function<void()> afterCloseOf(FieldCheck check, const core::settings::TillSettings& settings)
{
    // The hooks hold the settings by reference, so they may be used only while those settings
    // exist; checkFieldCounts gives them to tables that end with each loop pass.
    switch (check) {
    case FieldCheck::ConfigData:
        return [&settings] { DeleteConfigDataLocks(settings); };
    case FieldCheck::DispData:
        return [&settings] { DeleteDispDataLocks(settings); };
    case FieldCheck::TempData:
        return [&settings] { DeleteTempDataLocks(settings); };
    case FieldCheck::PermData:
        break;
    }
    // PermData gets an empty function. Calling one throws std::bad_function_call, so the caller
    // tests it before setting the hook.
    return {};
}

bool isCompared(const FolderCheck& check, std::string_view table)
{
    return std::ranges::any_of(check.tables, [&](std::string_view name) { return tables::sameName(name, table); });
}

// Pads the position to 5 characters and the name to 15 so that the findings line up: position 3
// and "Grade.db" put the finding at the 21st character.
std::string findingLine(std::size_t position, const std::string& fileName, std::string_view finding)
{
    return text::PadRight(std::to_string(position), 5) + text::PadRight(fileName, 15) + std::string(finding);
}

}  // namespace

void CheckDataTables(const TableCheckContext& context)
{
    try {
        // Comes first because the tables are created inside these folders. If it fails, the
        // function logs and leaves, without a report for each table that could not be found.
        tables::CreateTillDataFolders();
    } catch (const std::exception&) {
        writeLog(context.errorLog, CreationFailure);
        return;
    }
    createWhenMissing(DisplayCreator, context.errorLog);
    // The condition governs only the PermData loop; the history, configuration and temporary
    // tables below are handled on every till.
    if (isMainForecourtTill(context.settings.TillId))
        for (auto table : ReportedPermData)
            reportWhenMissing(Folder::PermData, table, context.prompter);
    for (const auto& creator : HistoryCreators)
        createWhenMissing(creator, context.errorLog);
    for (auto table : ReportedConfigData)
        reportWhenMissing(Folder::ConfigData, table, context.prompter);
    for (const auto& creator : TempDataCreators)
        createWhenMissing(creator, context.errorLog);
}

bool runsFieldCheck(FieldCheck check, std::string_view tillId)
{
    // TempData is checked on every till, ConfigData on a forecourt till, PermData and DispData on
    // the main forecourt till alone.
    switch (check) {
    case FieldCheck::ConfigData:
        return isForecourtTill(tillId);
    case FieldCheck::PermData:
    case FieldCheck::DispData:
        return isMainForecourtTill(tillId);
    case FieldCheck::TempData:
        break;
    }
    return true;
}

// Opens each table of the folder in turn, counts its fields and adds a line where the count
// differs from the expected one. One table can give two lines, as PayType does in ConfigData when
// both its records and its fields are off.
std::vector<std::string> checkFieldCounts(FieldCheck check, const TableCheckContext& context)
{
    std::vector<std::string> findings;
    if (!runsFieldCheck(check, context.settings.TillId))
        return findings;
    const FolderCheck& folder = folderCheck(check);
    std::vector<std::string> names;
    std::optional<db::Database> database;
    try {
        database = db::Database::fromAlias(tables::aliasName(folder.folder));
        names = database->tableNames();
    } catch (const db::DbError&) {
        return findings;  // no folder: nothing to compare
    }
    // A folder with more tables than the bound is cut at the end of the list: of 12 tables in
    // DispData, the last two are neither opened nor compared.
    if (names.size() > folder.bound)
        names.resize(folder.bound);

    const auto afterClose = afterCloseOf(check, context.settings);
    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::string fileName = names[index] + ".db";
        // Stays 0 if the open fails. A compared table with an expected count above 0 then gives a
        // finding as well as the error box.
        int fieldCount = 0;
        db::Table table(*database, names[index]);
        if (afterClose)
            table.setAfterClose(afterClose);
        try {
            table.open();
            fieldCount = static_cast<int>(table.fieldDefs().size());
            // Up to 4 records give the finding, 5 do not. The folder is part of the test because
            // TempData has a PayType too. The count needs the open table, so it is taken before
            // the close.
            if (check == FieldCheck::ConfigData && tables::sameName(names[index], "PayType") &&
                table.recordCount() <= 4)
                findings.push_back(findingLine(index + 1, fileName,
                                               "Wrong RecordCount !!!!!   PLEASE DELETE PAYTYPE IN CONFIGDATA."));
            table.close();
        } catch (const db::DbError&) {
            context.prompter.error(std::string(folder.openProblem) + fileName);
        }
        // Tested only after the open, so a table outside the comparison list still has its open
        // problem reported. It keeps its number too, which is why the positions in the findings
        // can have gaps.
        if (!isCompared(folder, names[index]))
            continue;
        // A table for which no expected count is known gives no finding.
        const auto expected = tables::expectedFieldCount(folder.folder, names[index]);
        if (!expected || *expected == fieldCount)
            continue;
        // The Attend line carries the count found, the others the count expected. With 11 fields
        // found and 12 expected, Attend shows 11 and Stock shows 12.
        const bool attend = check == FieldCheck::PermData && tables::sameName(names[index], "Attend");
        findings.push_back(findingLine(index + 1, fileName,
                                       attend ? "Write FieldCount :=   " + std::to_string(fieldCount)
                                              : "Write FieldCount :=  " + std::to_string(*expected) + " "));
    }
    return findings;
}

// Returns string literals, so the view stays valid for as long as the caller keeps it; the same
// holds for upgradeWarning.
std::string_view progressText(FieldCheck check)
{
    switch (check) {
    case FieldCheck::ConfigData:
        return "........Checking Configdata Files";
    case FieldCheck::PermData:
        return ".............Checking Permdata Files";
    case FieldCheck::DispData:
        return "...............Checking DispData Files";
    case FieldCheck::TempData:
        break;
    }
    return "....................Checking TempData Files";
}

std::string_view upgradeWarning(FieldCheck check)
{
    switch (check) {
    case FieldCheck::ConfigData:
        return "Please run upgrade on Configdata Files";
    case FieldCheck::PermData:
        return "Please run upgrade on PermData Files";
    case FieldCheck::DispData:
        return "Please run upgrade on DispData Files";
    case FieldCheck::TempData:
        break;
    }
    return "Please run upgrade on TempData Files";
}

}  // namespace qem::till::app
