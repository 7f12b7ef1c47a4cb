/*
 * Works out an item's linked prices from the one figure that was given. Each function changes its
 * own copy of the prices and returns it, or returns nothing when an input is missing or a result
 * overflows. Figures outside its reach stay as they came: a new unit price leaves profit and
 * markup alone, and a new markup leaves the VAT and the selling price alone.
 */
#include "domain/pricing/itemprices.h"

#include <cmath>
#include <stdexcept>

namespace qem::domain::pricing {

namespace {

using text::Currency;

double roundedWhole(double value, MarkupRounding::Halves halves)
{
    const double away = std::round(value);
    // The two modes differ only on exact halves. There, rounding half the value and doubling it
    // gives the even neighbour: 2.5 becomes 1.25, then 1, then 2, while 3.5 becomes 1.75, then 2,
    // then 4.
    if (halves == MarkupRounding::Halves::AwayFromZero || std::abs(away - value) != 0.5)
        return away;
    return 2.0 * std::round(value / 2.0);
}

// A result past money's range computes nothing, as a box that holds no number does.
template <typename Compute>
std::optional<ItemPrices> computed(Compute compute)
{
    try {
        return compute();
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

}  // namespace

double roundedMarkup(double markup, MarkupRounding rounding)
{
    const double scale = std::pow(10.0, rounding.decimals);
    return roundedWhole(markup * scale, rounding.halves) / scale;
}

std::optional<ItemPrices> withUnitPrice(ItemPrices prices, std::optional<Currency> unitPrice,
                                        std::optional<double> vatRate)
{
    if (!unitPrice || !vatRate)
        return std::nullopt;
    return computed([&] {
        prices.unitPrice = *unitPrice;
        prices.vat = (*unitPrice * *vatRate) / 100.0;
        prices.sellingPrice = *unitPrice + prices.vat;
        return prices;
    });
}

std::optional<ItemPrices> withSellingPrice(ItemPrices prices, std::optional<Currency> sellingPrice,
                                           std::optional<double> vatRate, MarkupRounding rounding)
{
    // A rate of -100 would make the divisor below zero plus nothing, that is 0.
    if (!sellingPrice || !vatRate || *vatRate == -100.0)
        return std::nullopt;
    return computed([&] {
        prices.sellingPrice = *sellingPrice;
        // The VAT is contained in the selling price: 115.00 at a rate of 15 holds 115.00 x 15 /
        // 115 = 15.00, which leaves a unit price of 100.00.
        prices.vat = (*sellingPrice * *vatRate) / (*vatRate + 100.0);
        prices.unitPrice = *sellingPrice - prices.vat;
        prices.profit = prices.unitPrice - prices.cost;
        // Without a cost there is nothing to divide the profit by, and the markup keeps its
        // earlier value.
        if (prices.cost != Currency())
            prices.markup = roundedMarkup(prices.profit.toDouble() / prices.cost.toDouble() * 100.0, rounding);
        return prices;
    });
}

std::optional<ItemPrices> withMarkup(ItemPrices prices, std::optional<double> markup)
{
    if (!markup)
        return std::nullopt;
    return computed([&] {
        prices.markup = *markup;
        // A cost of 80.00 with a markup of 25 gives 80.00 + 20.00 = 100.00, and so a profit of
        // 20.00.
        prices.unitPrice = prices.cost + (prices.cost * *markup) / 100.0;
        prices.profit = prices.unitPrice - prices.cost;
        return prices;
    });
}

}  // namespace qem::domain::pricing
