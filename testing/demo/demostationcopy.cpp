#include "testing/demo/demostationcopy.h"

#include "platform/paths/paths.h"
#include "tables/password/passwordhash.h"
#include "testing/demo/demostation.h"

#include <cerrno>
#include <cstdlib>
#include <map>
#include <string>
#include <system_error>
#include <tuple>

namespace qem::testing::demo {
namespace {

using TemplateKey = std::tuple<std::string, std::string, std::string>;

// The template stations of this process, removed with it.
class TemplateStations {
public:
    TemplateStations() = default;
    TemplateStations(const TemplateStations&) = delete;
    TemplateStations& operator=(const TemplateStations&) = delete;

    ~TemplateStations()
    {
        if (base_.empty())
            return;
        std::error_code ignored;
        std::filesystem::remove_all(base_, ignored);
    }

    const std::filesystem::path& folder(std::string_view password, const DemoForecourt& forecourt,
                                        const std::optional<DemoTagReader>& tags)
    {
        TemplateKey key{std::string(password), std::string(forecourt.maker), tags ? std::string(tags->name) : ""};
        auto found = folders_.find(key);
        if (found != folders_.end())
            return found->second;
        const auto root = base() / std::to_string(folders_.size());
        std::filesystem::create_directories(root);
        buildDemoStation(root, password, tables::password::HashCost::testingOnly(), forecourt, tags);
        return folders_.emplace(std::move(key), root).first->second;
    }

private:
    const std::filesystem::path& base()
    {
        if (base_.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "qem-demo-templates-XXXXXX").string();
            if (::mkdtemp(pattern.data()) == nullptr)
                throw std::system_error(errno, std::generic_category(), "cannot create " + pattern);
            base_ = pattern;
        }
        return base_;
    }

    std::filesystem::path base_;
    std::map<TemplateKey, std::filesystem::path> folders_;
};

}  // namespace

void copyDemoStation(const std::filesystem::path& root, std::string_view password, const DemoForecourt& forecourt,
                     const std::optional<DemoTagReader>& tags)
{
    static TemplateStations templates;
    const auto& source = templates.folder(password, forecourt, tags);
    std::filesystem::create_directories(root);
    std::filesystem::copy(source, root,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    paths::setDrive('C', root);
}

}  // namespace qem::testing::demo
