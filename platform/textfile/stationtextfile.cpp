#include "platform/textfile/stationtextfile.h"

#include "platform/log/logfile.h"
#include "platform/text/stationcharset.h"

#include <algorithm>

namespace qem {

void writeStationTextFile(const std::filesystem::path& file, const std::vector<std::string>& lines,
                          const RegionalSettings& regional)
{
    writeStationTextFileAfter(file, 0, lines, regional);
}

void writeStationTextFileAfter(const std::filesystem::path& file, std::uintmax_t keep,
                               const std::vector<std::string>& lines, const RegionalSettings& regional)
{
    std::string text;
    try {
        if (keep > 0) {
            text = logfile::read(file).value_or("");
            text.resize(std::min<std::uintmax_t>(text.size(), keep));
        }
        for (const std::string& line : lines)
            text.append(toStationCharset(line, regional.codePage)).append(logfile::LineEnd);
        logfile::replace(file, text);
    } catch (const CharsetError& error) {
        throw TextFileError(file.string() + " cannot be written: " + error.what());
    } catch (const LogError& error) {
        throw TextFileError(error.what());
    }
}

}  // namespace qem
