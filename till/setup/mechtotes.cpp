/*
 * Moves the four readings of one pump between its Totalise row and the texts of the window's
 * boxes. An empty text and a null field stand for each other in both directions, so a missing
 * reading is never turned into zero. Saving runs in a fixed order: parse every box, find the row,
 * log old and new values, then write all four fields in one edit.
 */
#include "till/setup/mechtotes.h"

#include "tables/fieldnames.h"
#include "platform/text/convert.h"
#include "platform/text/floatformat.h"
#include "till/forecourt/host/configtable.h"

#include <algorithm>
#include <exception>

namespace qem::till::setup {

namespace {

constexpr db::FieldName ReadingFields[TotaliserHoses] = {field::Totalise::MTote1, field::Totalise::MTote2,
                                                         field::Totalise::MTote3, field::Totalise::MTote4};

// Hoses count from 1 and the array from 0, so hose 1 gives MTote1. The number is not checked and
// must lie between 1 and 4.
db::FieldName readingField(int hose) { return ReadingFields[hose - 1]; }

bool findPump(db::Table& table, int pump)
{
    return table.findKey({db::Value::integer(pump)});
}

// A failure to write the log is swallowed, so it cannot stop a save.
void note(const log::ErrorLog& errorLog, const std::string& line)
{
    try {
        errorLog.WriteErrorLog(line);
    } catch (const std::exception&) {
        // The readings are saved without their trace.
    }
}

}  // namespace

// A pump recorded with 0 hoses still gets one box, and one with 6 gets four.
int hoseBoxCount(int hoseCount) { return std::clamp(hoseCount, 1, TotaliserHoses); }

std::optional<HoseBoxes> readMechanicalTotals(int pump, const core::settings::TillSettings& settings)
{
    forecourt::host::ConfigTable table("Totalise", settings);
    if (!findPump(*table, pump))
        return std::nullopt;
    HoseBoxes boxes;
    for (int hose = 1; hose <= TotaliserHoses; ++hose) {
        const auto reading = table->fieldByName(readingField(hose));
        // A null reading leaves its box empty, while a stored zero shows with three decimals.
        if (!reading.isNull())
            boxes[hose - 1] = floatToStrF(reading.asFloat(), text::FloatFormat::Fixed, 15, 3);
    }
    return boxes;
}

SaveTotalsResult saveMechanicalTotals(int pump, const HoseBoxes& boxes, const core::settings::TillSettings& settings,
                                      const log::ErrorLog& errorLog)
{
    // This pass ends before the table is opened, so a bad box costs nothing: "12", "", "x", ""
    // returns NotANumber with box 3.
    std::array<std::optional<double>, TotaliserHoses> readings;
    for (int hose = 1; hose <= TotaliserHoses; ++hose) {
        const std::string& box = boxes[hose - 1];
        if (box.empty())
            continue;
        readings[hose - 1] = text::tryStrToFloat(box);
        if (!readings[hose - 1])
            return {TotalsSaved::NotANumber, hose};
    }
    forecourt::host::ConfigTable table("Totalise", settings);
    if (!findPump(*table, pump))
        return {TotalsSaved::NoRow, 0};
    const std::string pumpText = "Pump Nu : " + std::to_string(pump) + " ";
    // The old values must be logged before the edit below overwrites them. An emptied box gets no
    // line, though its reading is cleared.
    for (int hose = 1; hose <= TotaliserHoses; ++hose) {
        if (boxes[hose - 1].empty())
            continue;
        const auto stored = table->fieldByName(readingField(hose));
        const std::string hoseText = "Hose" + std::to_string(hose);
        note(errorLog,
             pumpText + hoseText + " Old Tote : " + (stored.isNull() ? "" : text::floatToStr(stored.asFloat())));
        note(errorLog, pumpText + hoseText + " New Tote : " + boxes[hose - 1]);
    }
    table->edit();
    for (int hose = 1; hose <= TotaliserHoses; ++hose) {
        auto field = table->fieldByName(readingField(hose));
        // No reading here can only mean an empty box, as bad text has already returned. All four
        // fields are written whatever the pump's hose count, so callers must pass back the texts
        // of hoses they do not show, or those readings are cleared.
        if (readings[hose - 1])
            field.setAsFloat(*readings[hose - 1]);
        else
            field.clear();
    }
    table->post();
    return {TotalsSaved::Saved, 0};
}

}  // namespace qem::till::setup
