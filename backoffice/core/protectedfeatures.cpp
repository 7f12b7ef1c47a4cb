/*
 * Keeps the list of locked features in the session in step with its text file. Loading replaces
 * the whole list, lookups use the list in memory, and saving edits a copy, writes the file and
 * then loads it back, so the file decides what the session holds.
 */
#include "backoffice/core/protectedfeatures.h"

#include "platform/log/logfile.h"
#include "platform/paths/paths.h"
#include "platform/text/lines.h"
#include "platform/textfile/stationtextfile.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace qem::backoffice::core {

bool LoadProtectedFeatures(BackOfficeSession& session, std::string_view name)
{
    // Filled apart from the session and moved in at the end, so an exception on the way leaves the
    // old list whole. It starts as 100 empty strings, which a short file leaves in the later
    // places.
    std::vector<std::string> places(kProtectedFeaturePlaces);
    const std::filesystem::path file = paths::resolve(kProtectedFeaturesFile);
    if (const auto text = log::logfile::read(file)) {
        const std::vector<std::string_view> lines = text::splitLines(*text);
        std::copy_n(lines.begin(), std::min(lines.size(), kProtectedFeaturePlaces), places.begin());
    } else {
        textfile::writeStationTextFile(file, {});
    }
    session.ProtectedFeatures = std::move(places);
    return IsFeatureProtected(session, name);
}

bool IsFeatureProtected(const BackOfficeSession& session, std::string_view name)
{
    return !name.empty() && std::ranges::find(session.ProtectedFeatures, name) != session.ProtectedFeatures.end();
}

void SaveFeatureProtection(BackOfficeSession& session, bool protect, std::string_view name)
{
    std::vector<std::string> places = session.ProtectedFeatures;
    // The list is empty before the first load; without this back() would have no element to refer
    // to.
    places.resize(kProtectedFeaturePlaces);
    const auto last = std::ranges::find(places.rbegin(), places.rend(), name);
    if (protect && last == places.rend())
        places.back() = name;
    else if (!protect && last != places.rend())
        last->clear();

    std::vector<std::string> lines;
    std::ranges::copy_if(places, std::back_inserter(lines), [](const std::string& entry) { return !entry.empty(); });
    textfile::writeStationTextFile(paths::resolve(kProtectedFeaturesFile), lines);
    LoadProtectedFeatures(session);
}

}  // namespace qem::backoffice::core
