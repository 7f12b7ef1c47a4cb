/*
 * Turns a database value into cell text: the column's format picks the conversion, and the
 * regional settings current at the call give the separators and currency decimals.
 */
#include "common/tablemodel/cellformat.h"

#include "platform/text/floatformat.h"

namespace qem::tablemodel {

namespace {

// Wide enough that no amount the station handles turns to scientific notation.
constexpr int moneyPrecision = 18;

// Carries the raw units over unchanged, in ten-thousandths, so 276000 stays exactly 27.60.
text::Currency moneyOf(const db::Value& value) { return text::Currency::fromRaw(value.asMoney().units); }

std::string formatted(const db::Value& value, CellFormat format)
{
    const text::RegionalSettings& regional = text::RegionalSettings::current();
    switch (format) {
    case CellFormat::Text:
        return value.asString();
    case CellFormat::Number:
        return floatToStr(value.asFloat(), regional);
    case CellFormat::Amount:
        return floatToStrF(moneyOf(value), text::FloatFormat::Fixed, moneyPrecision, regional.currencyDecimals,
                           regional);
    case CellFormat::Currency:
        return floatToStrF(moneyOf(value), text::FloatFormat::Currency, moneyPrecision, regional.currencyDecimals,
                           regional);
    }
    // Each enumerator returns above; only a value cast from outside the enum gets here, and it
    // shows as empty text.
    return {};
}

}  // namespace

QString cellText(const db::Value& value, CellFormat format) { return QString::fromStdString(formatted(value, format)); }

}  // namespace qem::tablemodel
