#pragma once
// The till's shop items (TfrmSundries): the items of the till's own stock table ("Stock" + the
// warehouse suffix), walked one at a time, opened or created by product number, priced with or
// without VAT, given stock received and deleted. Every change is posted at once.

#include "common/tablemodel/windowtable.h"
#include "platform/db/fieldname.h"
#include "platform/text/currency.h"
#include "platform/ui/prompter.h"
#include "till/core/settings/tillsettings.h"

#include <optional>
#include <string>
#include <string_view>

namespace qem::till::setup {

// Product numbers up to this one are pump numbers.
inline constexpr double HighestPumpNumber = 32;

struct ShopItem {
    double Plunumber = 0;
    std::string Description;
    std::string Size;
    text::Currency CostPrice;
    double Markup = 0;
    text::Currency Profit;
    text::Currency UnitPrice;  // without VAT
    double VATRate = 0;
    text::Currency Vat;
    text::Currency SellingPrice;  // with VAT
    double Quantity = 0;
    bool Barcode = false;
    int BarCount = 0;
};

enum class ItemOpening {
    NotANumber,  // the box holds no number (told)
    PumpNumber,  // 32 or less: "Please Enter a value greater than 32 !"
    Editing,     // the item exists and is to be edited
    Declined,    // it exists and is not to be edited
    Created,     // a new item with only its number, bar code length and VAT rate
};

class ShopItems {
public:
    // Both must outlive the object.
    ShopItems(const core::settings::TillSettings& settings, ui::Prompter& prompter);

    // Activation and deactivation. open() stands on the first item. Throws the engine's errors.
    void open();
    void close() { items_.close(); }

    std::optional<ShopItem> current();
    // The next and the previous item; false, standing where it was, at either end.
    bool next() { return items_.next(); }
    bool prior() { return items_.prior(); }

    // Enter in the product number box.
    ItemOpening openItem(std::string_view pluText);

    // Enter in a box bound to `field`: the text is stored in the field's kind. A text that is no
    // number for a number field is refused with its message and changes nothing.
    bool storeText(db::FieldName field, std::string_view text);

    // The price computations; each stores its results at once. A text that is no number changes
    // nothing.
    // Any key in "Selling Excl :": VAT and the price with VAT from the price without.
    void pricesFromUnitPrice(std::string_view unitPriceText, std::string_view vatRateText);
    // Enter in "Selling Incl :": VAT, the price without VAT and the profit from the price with
    // VAT; the markup too unless the cost is 0, which leaves it as it is.
    void pricesFromSellingPrice(std::string_view sellingPriceText, std::string_view vatRateText);
    // Any key in "Markup %": the price without VAT from the cost and the markup (a whole number).
    void pricesFromMarkup(std::string_view markupText);
    // Enter in "Cost :": the cost, and with a markup the price without VAT and the profit.
    void costEntered(std::string_view costText, std::string_view markupText);

    // "&Add Stock": the quantity received is added to the item's quantity, fractions kept.
    void addStock();
    // Ctrl+D: the item is deleted once confirmed; true when it was. The table then stands on the
    // next item, or the previous one at the end.
    bool deleteCurrent();

private:
    const core::settings::TillSettings& settings_;
    ui::Prompter& prompter_;
    tablemodel::WindowTable items_;
};

}  // namespace qem::till::setup
