/*
 * Reads the shift's PayType table into plain rows, so the cash drop window can list them or pick
 * one by its place in the list.
 */
#include "till/shift/cash/shiftpaytypes.h"

#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"

namespace qem::till::shift::cash {

std::vector<ShiftPayType> readShiftPayTypes()
{
    namespace f = field::PayType;
    db::Table payType("TempData", "PayType");
    payType.open();
    std::vector<ShiftPayType> rows;
    for (payType.first(); !payType.eof(); payType.next()) {
        // A null CDrop stays an empty optional, so "not set" can be told from a stored false.
        const db::Field cashDrop = payType.fieldByName(f::CDrop);
        rows.push_back({payType.fieldByName(f::Number).asString(),
                        payType.fieldByName(f::Description).asString(),
                        cashDrop.isNull() ? std::nullopt : std::optional<bool>(cashDrop.asBoolean()),
                        db::moneyOf(payType.fieldByName(f::Amount)), payType.fieldByName(f::Count).asString(),
                        db::moneyOf(payType.fieldByName(f::Drop))});
    }
    payType.close();
    return rows;
}

std::optional<ShiftPayType> shiftPayTypeAt(int position)
{
    // The whole table is read again, so the row holds the amounts as they are now.
    const auto rows = readShiftPayTypes();
    // Positions start at 1 while the vector starts at 0: position 3 gives rows[2], and 0 or
    // anything past the last row gives nullopt.
    if (position < 1 || position > static_cast<int>(rows.size()))
        return std::nullopt;
    return rows[static_cast<std::size_t>(position - 1)];
}

}  // namespace qem::till::shift::cash
