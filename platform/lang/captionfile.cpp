#include "platform/lang/captionfile.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace qem::lang {
namespace {

constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

std::vector<std::string> splitLines(std::string_view text)
{
    if (text.starts_with(utf8ByteOrderMark))
        text.remove_prefix(utf8ByteOrderMark.size());
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

}  // namespace

CaptionFile CaptionFile::read(const Language& language, std::string_view fileName)
{
    CaptionFile captions;
    if (language.isBuiltIn())
        return captions;
    const std::filesystem::path path = language.file(fileName);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return captions;
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        return captions;
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad())
        return captions;
    captions.read_ = true;
    captions.lines_ = splitLines(text);
    return captions;
}

std::string CaptionFile::caption(std::size_t number, std::string_view builtIn) const
{
    if (number >= 1 && number <= lines_.size())
        return lines_[number - 1];
    return std::string(builtIn);
}

}  // namespace qem::lang
