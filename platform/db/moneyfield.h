#pragma once
// Money between the table engine's stored units and Currency.

#include "platform/db/field.h"
#include "platform/db/value.h"
#include "platform/text/currency.h"

namespace qem::db {

inline text::Currency moneyOf(const Field& field) { return text::Currency::fromRaw(field.asMoney().units); }
inline Value moneyValue(text::Currency amount) { return Value::money({amount.raw()}); }

}  // namespace qem::db
