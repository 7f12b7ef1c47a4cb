#pragma once
// A fixed array numbered from 1, as pumps, hoses and posting steps are numbered everywhere in the
// forecourt. Every access is range-checked: a pump or hose number that slipped out of range is a
// fault to report, not a neighbour's state to overwrite.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace qem::domain::pumpfile {

template <typename T, std::size_t N>
class OneBasedArray {
public:
    static constexpr int First = 1;
    static constexpr int Last = static_cast<int>(N);

    // Throws std::out_of_range for a number outside First..Last.
    T& operator[](int number) { return items_[offset(number)]; }
    const T& operator[](int number) const { return items_[offset(number)]; }

    void fill(const T& value) { items_.fill(value); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    friend bool operator==(const OneBasedArray&, const OneBasedArray&) = default;

private:
    static std::size_t offset(int number)
    {
        if (number < First || number > Last)
            throw std::out_of_range("number " + std::to_string(number) + " outside 1.." + std::to_string(Last));
        return static_cast<std::size_t>(number - First);
    }

    std::array<T, N> items_{};
};

}  // namespace qem::domain::pumpfile
