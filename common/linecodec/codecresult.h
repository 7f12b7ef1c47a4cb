#pragma once
// What a serial line codec (a pump's or a tag reader's) hands back: a value read from the line (or
// built for it), or the typed reason why the bytes or the value were refused. Each codec names its
// own reasons and gives each a text through a `describe(reason)` beside the reason's type.

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace qem::linecodec {

template <class T, class Reason>
class CodecResult {
public:
    CodecResult(T value) : state_(std::move(value)) {}
    CodecResult(Reason reason) : state_(reason) {}

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }

    // Throws std::logic_error on a refused result: reading a value that is not there is a bug.
    const T& value() const
    {
        if (!ok()) throw std::logic_error("codec result refused: " + std::string(describe(reason())));
        return std::get<T>(state_);
    }
    const T& operator*() const { return value(); }
    const T* operator->() const { return &value(); }

    // Throws std::logic_error on an accepted result.
    Reason reason() const
    {
        if (ok()) throw std::logic_error("codec result holds a value, not a reason");
        return std::get<Reason>(state_);
    }

private:
    std::variant<T, Reason> state_;
};

}  // namespace qem::linecodec
