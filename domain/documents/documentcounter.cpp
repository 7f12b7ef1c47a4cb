/*
 * Moves the number counters of the settings file together with a database commit. The next numbers
 * are all worked out first, so one bad counter stops the work before the file is written or the
 * tables are committed. If a later step fails, the saved texts go back into the file, unless the
 * commit may have landed.
 */
#include "domain/documents/documentcounter.h"

#include "platform/db/errors.h"

#include <charconv>
#include <optional>
#include <vector>

namespace qem::domain::documents {

std::string readCounter(const qem::settings::QemPosKey<std::string>& key, std::string_view absent)
{
    const qem::settings::QemPosIniFile file;
    return file.contains(key) ? file.read(key) : std::string(absent);
}

long long numberAfter(const qem::settings::QemPosKey<std::string>& key, std::string_view what, std::string_view current)
{
    long long number = 0;
    const auto* end = current.data() + current.size();
    const auto [stop, error] = std::from_chars(current.data(), end, number);
    // The parser stops at the first character that is no digit and accepts a minus sign, so both
    // need a test of their own: 12A stops early, and -5 parses in full but is negative.
    if (current.empty() || error != std::errc{} || stop != end || number < 0)
        throw CounterError("The " + std::string(what) + " \"" + std::string(current) +
                           "\" is not a whole number. Nothing was recorded; please ask your supervisor to correct [" +
                           std::string(key.section) + "] " + std::string(key.name) + ".");
    return number + 1;
}

void commitWithCounters(db::Transaction& work, std::initializer_list<CounterAdvance> counters)
{
    struct Saved {
        qem::settings::QemPosKey<std::string> key;
        std::optional<std::string> previous;
        std::string next;
    };
    qem::settings::QemPosIniFile file;
    std::vector<Saved> saved;
    for (const CounterAdvance& counter : counters) {
        const auto next = std::to_string(numberAfter(counter.key, counter.what, counter.current));
        // The old text is kept and not its number, so putting it back also restores leading zeros.
        saved.push_back({counter.key, file.contains(counter.key) ? std::optional(file.read(counter.key)) : std::nullopt,
                         next});
    }
    auto putBack = [&] {
        for (const Saved& counter : saved) {
            if (counter.previous)
                file.write(counter.key, *counter.previous);
            else
                file.remove(counter.key);
        }
    };
    try {
        // The writes stand inside the try, so a write that fails halfway also puts back the
        // counters before it.
        for (const Saved& counter : saved)
            file.write(counter.key, counter.next);
        work.commit();
    } catch (const db::CommitOutcomeUnknown&) {
        throw;
    } catch (...) {
        putBack();
        throw;
    }
}

}  // namespace qem::domain::documents
