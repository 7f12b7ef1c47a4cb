#pragma once
// One pump's file "Pump<n>.Ini" in the Windows folder: what a pump was doing and what its pending
// sale is, kept across restarts and shared with the drivers and the configuration program.
// Nothing is cached: every read takes the file as it is now, and every write replaces it in one
// step, so a set of values written together is found together or not at all, even when the writer
// dies half-way.

#include "domain/pumpfile/pumpfilestate.h"
#include "domain/pumpfile/pumpkeys.h"
#include "domain/pumpfile/pumpvalues.h"
#include "platform/ini/inidocument.h"
#include "platform/text/currency.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qem::domain::pumpfile {

// Values to be written to a pump file in one step, in the order they are set.
class PumpFileChanges {
public:
    template <typename T>
    PumpFileChanges& set(const PumpKey<T>& key, const std::type_identity_t<T>& value)
    {
        values_.push_back({key.section, key.name, formatPumpValue(value)});
        return *this;
    }
    // The values of `more`, after these.
    PumpFileChanges& append(const PumpFileChanges& more)
    {
        values_.insert(values_.end(), more.values_.begin(), more.values_.end());
        return *this;
    }

private:
    friend class PumpFile;
    struct Value {
        std::string_view section;
        std::string_view key;
        std::string text;
    };
    std::vector<Value> values_;
};

// The file as it was at one moment, for a caller that reads several keys together.
class PumpFileContents {
public:
    // A missing section or key, or a text that is not of the key's kind, gives `def`.
    template <typename T>
    T read(const PumpKey<T>& key, const std::type_identity_t<T>& def = T{}) const
    {
        return find(key).value_or(def);
    }
    // Nothing for a missing section or key, or a text that is not of the key's kind.
    template <typename T>
    std::optional<T> find(const PumpKey<T>& key) const
    {
        const auto text = document_.value(key.section, key.name);
        return text ? parsePumpValue<T>(*text) : std::nullopt;
    }

private:
    friend class PumpFile;
    explicit PumpFileContents(ini::IniDocument document) : document_(std::move(document)) {}

    ini::IniDocument document_;
};

class PumpFile {
public:
    // Throws std::out_of_range for a pump outside 1..32.
    explicit PumpFile(int pump);

    // "Pump" and the number without leading zeros: "Pump7.Ini", "Pump12.Ini".
    static std::string fileName(int pump);

    int pump() const { return pump_; }
    const std::filesystem::path& path() const { return path_; }

    // A missing file, section or key, or a text that is not of the key's kind, gives `def`.
    // Throws IniError only when the file exists but cannot be read.
    template <typename T>
    T read(const PumpKey<T>& key, const std::type_identity_t<T>& def = T{}) const
    {
        return contents().read(key, def);
    }
    // The whole file in one read; throws IniError only when it exists but cannot be read.
    PumpFileContents contents() const;

    template <typename T>
    void write(const PumpKey<T>& key, const std::type_identity_t<T>& value)
    {
        apply(PumpFileChanges().set(key, value));
    }

    // Writes every value in one step; throws IniError (nothing written) when it cannot.
    void apply(const PumpFileChanges& changes);

    PumpFileState load() const;
    void save(const PumpFileState& state);

    // The driver has read the finished sale from the pump: [Sale] Money, Liter and PPL, then
    // step `One`, so that the sale is never read twice and never marked read without its data.
    void storeSaleData(text::Currency money, double liter, text::Currency ppl);

    // Back to idle after the posting: the sale, its account and its step flags are cleared
    // and [Totes] Hose1Call takes Hose1Sale, in one step.
    void resetAfterSale();

private:
    // Writes the changes made from the file's present contents.
    void modify(const std::function<PumpFileChanges(const ini::IniDocument&)>& changesFor);

    int pump_;
    std::filesystem::path path_;
};

// A driver's read of a finished sale from the pump: the sale's values and step One together.
PumpFileChanges saleDataChanges(text::Currency money, double liter, text::Currency ppl);

}  // namespace qem::domain::pumpfile
