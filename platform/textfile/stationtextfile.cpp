/*
 * Builds the complete new content in memory, the kept start of the old file and then the converted
 * lines, and hands it to replace only at the end, so a line that cannot be converted throws
 * TextFileError before the file is touched.
 */
#include "platform/textfile/stationtextfile.h"

#include "platform/log/logfile.h"
#include "platform/text/stationcharset.h"

#include <algorithm>

namespace qem::textfile {

void writeStationTextFile(const std::filesystem::path& file, const std::vector<std::string>& lines,
                          const text::RegionalSettings& regional)
{
    writeStationTextFileAfter(file, 0, lines, regional);
}

void writeStationTextFileAfter(const std::filesystem::path& file, std::uintmax_t keep,
                               const std::vector<std::string>& lines, const text::RegionalSettings& regional)
{
    std::string text;
    try {
        if (keep > 0) {
            text = log::logfile::read(file).value_or("");
            // The min stops resize from padding a shorter file with NUL bytes: 7 bytes on disk
            // with a keep of 100 stay 7.
            text.resize(std::min<std::uintmax_t>(text.size(), keep));
        }
        for (const std::string& line : lines)
            text.append(text::toStationCharset(line, regional.codePage)).append(log::logfile::LineEnd);
        log::logfile::replace(file, text);
    } catch (const text::CharsetError& error) {
        throw TextFileError(file.string() + " cannot be written: " + error.what());
    } catch (const log::LogError& error) {
        throw TextFileError(error.what());
    }
}

}  // namespace qem::textfile
