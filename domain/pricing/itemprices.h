#pragma once
// The price arithmetic of a stock item or a pack's sub-item: cost, markup, margin, VAT and the
// prices without and with VAT kept consistent from whichever of them was entered. Money keeps
// four decimals, halves to even (text::Currency). The windows read their own boxes and store the
// fields their screens store.

#include "platform/text/currency.h"

#include <optional>

namespace qem::domain::pricing {

struct ItemPrices {
    text::Currency cost{};          // without VAT
    double markup = 0;              // percent on the cost
    text::Currency profit{};        // the price without VAT less the cost
    text::Currency unitPrice{};     // without VAT
    text::Currency vat{};           // per unit
    text::Currency sellingPrice{};  // with VAT

    friend bool operator==(const ItemPrices&, const ItemPrices&) = default;
};

// How a markup worked back from a price is rounded: to `decimals` places, a half to the even
// neighbour or away from zero. The default gives whole numbers, halves to even.
struct MarkupRounding {
    enum class Halves { ToEven, AwayFromZero };
    int decimals = 0;
    Halves halves = Halves::ToEven;
};

double roundedMarkup(double markup, MarkupRounding rounding);

// Each computation gives the prices with the entered value and what follows from it; the other
// prices stay as given. An input that is none (a box that held no number) or a result out of
// money's range computes nothing: none.

// The price without VAT entered: VAT := price × rate ÷ 100; the price with VAT := price + VAT.
std::optional<ItemPrices> withUnitPrice(ItemPrices prices, std::optional<text::Currency> unitPrice,
                                        std::optional<double> vatRate);

// The price with VAT entered: VAT := price × rate ÷ (rate + 100); the price without VAT :=
// price − VAT; profit := that − cost; markup := profit ÷ cost × 100, rounded, left as it was on a
// cost of 0. A rate of −100 computes nothing.
std::optional<ItemPrices> withSellingPrice(ItemPrices prices, std::optional<text::Currency> sellingPrice,
                                           std::optional<double> vatRate, MarkupRounding rounding);

// The markup entered (or the cost, with the markup as it stands): the price without VAT :=
// cost + cost × markup ÷ 100; profit := that − cost. VAT and the price with VAT stay.
std::optional<ItemPrices> withMarkup(ItemPrices prices, std::optional<double> markup);

}  // namespace qem::domain::pricing
