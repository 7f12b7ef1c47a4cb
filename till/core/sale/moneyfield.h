#pragma once
// Money between the table engine's stored units and Currency.

#include "platform/db/field.h"
#include "platform/db/value.h"
#include "platform/text/currency.h"

namespace qem::till::core::sale {

inline text::Currency moneyOf(const db::Field& field) { return text::Currency::fromRaw(field.asMoney().units); }
inline db::Value moneyValue(text::Currency amount) { return db::Value::money({amount.raw()}); }

}  // namespace qem::till::core::sale
