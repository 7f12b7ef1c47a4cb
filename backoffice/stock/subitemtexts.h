#pragma once
// A pack's sub-item as the pack screen's eleven boxes hold it: each field as text, read from a
// stock item or a pack row, written back into the pack's fields of one sub-item, and the prices
// worked back from the price with VAT. Money shows with the currency decimals and no thousands
// separators, so every text the screen shows reads back.

#include "platform/db/dataset.h"

#include <string>

namespace qem::backoffice::stock {

struct SubItemTexts {
    std::string plunumber;
    std::string description;
    std::string group;
    std::string quantity;
    std::string costPrice;
    std::string markupPercent;  // the `Markup` field
    std::string markup;         // the `Profit` field: the price without VAT less the cost
    std::string sellingExcl;    // `UnitPrice`
    std::string vatRate;
    std::string vatAmount;      // `Vat`
    std::string sellingIncl;    // `SellingPrice`

    bool operator==(const SubItemTexts&) const = default;
};

// A field's value as the boxes show it; a blank field as "".
std::string fieldText(const db::Field& field);

// The stock item `item` stands on, as a sub-item of quantity 1.
SubItemTexts subItemOfStockItem(db::Dataset& item);

// Sub-item `k` (1 to 10) of the pack `pack` stands on.
SubItemTexts subItemOfPack(db::Dataset& pack, int k);

// Sets sub-item `k`'s fields of the row `pack` is editing; an empty text blanks its field. A text
// its field cannot take throws text::ConvertError with the run time's words, before any field is
// set.
void setSubItem(db::Dataset& pack, int k, const SubItemTexts& texts);

// The price with VAT typed: VAT, the price without VAT, the markup and (two decimals) the markup
// percent recomputed in turn from the boxes' texts. A box whose text is no number stops the
// recomputation at the step that reads it; the earlier steps stand.
SubItemTexts recalculatedFromIncl(SubItemTexts texts);

}  // namespace qem::backoffice::stock
