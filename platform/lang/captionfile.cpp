/*
 * Loads a language's caption file into lines and looks captions up by number, falling back to the
 * built-in text. Problems with the file itself give an empty CaptionFile rather than an error.
 */
#include "platform/lang/captionfile.h"

#include "platform/text/lines.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace qem::lang {
namespace {

constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

std::vector<std::string> captionLines(std::string_view text)
{
    // Left in place, the mark would become part of the first caption.
    if (text.starts_with(utf8ByteOrderMark))
        text.remove_prefix(utf8ByteOrderMark.size());
    const auto lines = text::splitLines(text);
    return {lines.begin(), lines.end()};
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
    // Set only after the whole file was read, so a failed read leaves no partial captions.
    captions.read_ = true;
    captions.lines_ = captionLines(text);
    return captions;
}

std::string CaptionFile::caption(std::size_t number, std::string_view builtIn) const
{
    // Number 1 is lines_[0]; 0 is excluded because number - 1 would wrap round. An unread file has
    // no lines and ends at the built-in text.
    if (number >= 1 && number <= lines_.size())
        return lines_[number - 1];
    return std::string(builtIn);
}

}  // namespace qem::lang
