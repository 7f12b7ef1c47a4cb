/*
 * Lays out demo stations by building each distinct set of options once and copying the result for
 * every later request. copyDemoStation asks the process-wide TemplateStations for a template,
 * copies its files into the requested root, points drive C: there and hands the template's
 * database name to StationCopy to finish. That name stays empty when the station is not on the
 * test server.
 */
#include "testing/demo/demostationcopy.h"

#include "platform/paths/paths.h"
#include "tables/password/passwordhash.h"
#include "testing/demo/demostation.h"
#include "testing/postgres/testserver.h"

#include <cerrno>
#include <cstdlib>
#include <map>
#include <string>
#include <system_error>
#include <stdexcept>
#include <tuple>

namespace qem::testing::demo {
namespace {

using TemplateKey = std::tuple<std::string, std::string, std::string, bool>;

// A template station; on the test server its tables live in a database of its own, which each
// station made from it copies.
struct TemplateStation {
    std::filesystem::path root;
    std::string database;
};

// The template stations of this process, removed with it.
class TemplateStations {
public:
    TemplateStations() = default;
    TemplateStations(const TemplateStations&) = delete;
    TemplateStations& operator=(const TemplateStations&) = delete;

    // Nothing may throw out of a destructor, so a failed drop is swallowed for each database on
    // its own and the folder removal reports into an error code that is ignored.
    ~TemplateStations()
    {
        for (const auto& [key, station] : stations_) {
            if (station.database.empty())
                continue;
            try {
                postgres::dropDatabase(station.database);
            } catch (const std::exception&) {
                // The private server goes with the run, and whatever is left on it.
            }
        }
        if (base_.empty())
            return;
        std::error_code ignored;
        std::filesystem::remove_all(base_, ignored);
    }

    // The reference stays valid while more templates are added, because std::map never moves its
    // elements.
    const TemplateStation& station(std::string_view password, const DemoForecourt& forecourt,
                                   const std::optional<DemoTagReader>& tags, bool onServer)
    {
        TemplateKey key{std::string(password), std::string(forecourt.maker), tags ? std::string(tags->name) : "",
                        onServer};
        auto found = stations_.find(key);
        if (found != stations_.end())
            return found->second;
        // The folder is numbered by the templates already kept: the first is 0, the second 1. A
        // build that throws is not kept, so the next request tries again.
        TemplateStation made{base() / std::to_string(stations_.size()), {}};
        std::filesystem::create_directories(made.root);
        // The database and the settings that name it are in place before the build starts to write
        // the station.
        if (onServer) {
            made.database = postgres::uniqueName("qem_template_");
            postgres::cloneDatabase("template0", made.database);
            postgres::writeServerSettings(made.root, postgres::stationSettings(made.database));
        }
        buildDemoStation(made.root, password, tables::password::HashCost::testingOnly(), forecourt, tags);
        return stations_.emplace(std::move(key), std::move(made)).first->second;
    }

private:
    const std::filesystem::path& base()
    {
        if (base_.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "qem-demo-templates-XXXXXX").string();
            // mkdtemp replaces the XXXXXX in place, so pattern holds the real folder name
            // afterwards; base_ is set only once that has succeeded.
            if (::mkdtemp(pattern.data()) == nullptr)
                throw std::system_error(errno, std::generic_category(), "cannot create " + pattern);
            base_ = pattern;
        }
        return base_;
    }

    std::filesystem::path base_;
    std::map<TemplateKey, TemplateStation> stations_;
};

}  // namespace

void copyDemoStation(const std::filesystem::path& root, std::string_view password, const DemoForecourt& forecourt,
                     const std::optional<DemoTagReader>& tags)
{
    static TemplateStations templates;
    const postgres::StationCopy copy(root);
    const auto& source = templates.station(password, forecourt, tags, copy.onServer());
    std::filesystem::create_directories(root);
    std::filesystem::copy(source.root, root,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // Building a template leaves C: standing for the template's folder, so the drive has to be
    // pointed at the copy every time.
    paths::setDrive('C', root);
    copy.finish(source.database);
}

}  // namespace qem::testing::demo
