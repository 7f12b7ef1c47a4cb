#pragma once
// One field value as the engine reads and writes it. Blank (null) stays distinct from zero and
// from the empty text; reading a blank as a number gives 0, as text gives "".

#include <chrono>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qem::db {

using Date = std::chrono::year_month_day;
using TimeOfDay = std::chrono::milliseconds;  // since midnight
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;
using Bytes = std::vector<std::uint8_t>;

// Money as the engine stores it: a signed count of ten-thousandths.
struct MoneyUnits {
    std::int64_t units = 0;
    friend bool operator==(MoneyUnits, MoneyUnits) = default;
};

class Value {
public:
    enum class Kind { Null, Integer, Float, Text, Money, Date, Time, DateTime, Boolean, Blob };

    Value() = default;
    // Implicit from plain values, so that keys read naturally: findKey({pump, "Cash"}).
    Value(std::nullptr_t) {}
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    Value(I v) : stored_(static_cast<std::int64_t>(v)) {}
    Value(bool v) : stored_(v) {}
    Value(double v) : stored_(v) {}
    Value(const char* v) : stored_(std::string(v)) {}
    Value(std::string v) : stored_(std::move(v)) {}
    Value(std::string_view v) : stored_(std::string(v)) {}
    Value(MoneyUnits v) : stored_(v) {}
    Value(Date v) : stored_(v) {}
    Value(DateTime v) : stored_(v) {}

    static Value integer(std::int64_t v) { return Value(Stored{v}); }
    static Value number(double v) { return Value(Stored{v}); }
    static Value text(std::string v) { return Value(Stored{std::move(v)}); }
    static Value money(MoneyUnits v) { return Value(Stored{v}); }
    static Value date(Date v) { return Value(Stored{v}); }
    static Value time(TimeOfDay v) { return Value(Stored{v}); }
    static Value dateTime(DateTime v) { return Value(Stored{v}); }
    static Value boolean(bool v) { return Value(Stored{v}); }
    static Value blob(Bytes v) { return Value(Stored{std::move(v)}); }

    Kind kind() const { return static_cast<Kind>(stored_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // Conversions as a dataset's field objects make them. Dates and times as text are ISO
    // ("2026-03-01", "14:05:09", "2026-03-01 14:05:09"); numbers and money as text are their
    // shortest exact form ("12.5", "-0.0125", "3"); logical as "True"/"False". A blank date reads
    // as 1899-12-30, the stored tables' zero date. A value that does not convert throws ValueError.
    std::string asString() const;
    std::int64_t asInteger() const;
    double asFloat() const;
    MoneyUnits asMoney() const;
    bool asBoolean() const;
    Date asDate() const;
    TimeOfDay asTime() const;
    DateTime asDateTime() const;
    const Bytes& asBlob() const;

    friend bool operator==(const Value&, const Value&) = default;

private:
    using Stored = std::variant<std::monostate, std::int64_t, double, std::string, MoneyUnits, Date,
                                TimeOfDay, DateTime, bool, Bytes>;
    explicit Value(Stored s) : stored_(std::move(s)) {}
    Stored stored_;
};

// Text forms shared by the engine and its callers.
std::string formatMoney(MoneyUnits v);
MoneyUnits parseMoney(std::string_view text);  // "12.5", "-3", "0.0001"; ValueError otherwise
std::string formatDate(Date d);
std::string formatTime(TimeOfDay t);
std::string formatDateTime(DateTime t);
Date parseDate(std::string_view text);          // "2026-03-01"; ValueError otherwise
TimeOfDay parseTime(std::string_view text);     // "14:05", "14:05:09", "14:05:09.250"
DateTime parseDateTime(std::string_view text);  // a date, then optionally ' ' or 'T' and a time

}  // namespace qem::db
