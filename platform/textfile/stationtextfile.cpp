#include "platform/textfile/stationtextfile.h"

#include "platform/log/logfile.h"
#include "platform/text/stationcharset.h"

namespace qem {

void writeStationTextFile(const std::filesystem::path& file, const std::vector<std::string>& lines,
                          const RegionalSettings& regional)
{
    std::string text;
    try {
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
