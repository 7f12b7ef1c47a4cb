/*
 * Converts text between UTF-8 and a numbered code page through iconv, in either direction by the
 * same loop. Each round converts as much as fits a small buffer, appends it and drops the consumed
 * input. Input that cannot be converted is replaced by '?' and skipped, so bad text does not fail;
 * an unknown code page throws.
 */
#include "platform/text/stationcharset.h"

#include "platform/text/characters.h"

#include <iconv.h>

#include <cerrno>

namespace qem::text {
namespace {

constexpr const char* kUtf8 = "UTF-8";

std::string codePageName(int codePage)
{
    return "CP" + std::to_string(codePage);
}

// One conversion descriptor, closed whatever happens.
class Converter {
public:
    Converter(const std::string& to, const std::string& from) : handle_(iconv_open(to.c_str(), from.c_str()))
    {
        // One side is UTF-8, so the other names the code page, and substr(2) drops its "CP".
        // Throwing here also keeps the destructor from closing an invalid handle.
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw CharsetError("Code page " + (to == kUtf8 ? from : to).substr(2) + " is not known to this system");
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    iconv_t handle() const { return handle_; }

private:
    iconv_t handle_;
};

// The text converted piece by piece; what does not convert becomes one '?' for the character
// (or the undecodable bytes) in its place.
std::string convert(std::string_view text, const std::string& to, const std::string& from, bool fromUtf8)
{
    Converter converter(to, from);
    std::string out;
    out.reserve(text.size());
    std::string_view rest = text;
    char buffer[256];
    while (!rest.empty()) {
        char* in = const_cast<char*>(rest.data());
        std::size_t inLeft = rest.size();
        char* to = buffer;
        std::size_t toLeft = sizeof buffer;
        const std::size_t result = iconv(converter.handle(), &in, &inLeft, &to, &toLeft);
        // Saved at once, because the append below may allocate and change errno.
        const int error = errno;
        out.append(buffer, static_cast<std::size_t>(to - buffer));
        rest.remove_prefix(rest.size() - inLeft);
        // E2BIG means that the buffer is full, not that the input is bad; the next round goes on
        // with the rest.
        if (result != static_cast<std::size_t>(-1) || error == E2BIG)
            continue;
        out.push_back('?');
        // A whole UTF-8 character is skipped, so one of three bytes gives one '?' and not three.
        // If no character can be taken, the rest is dropped, which keeps the loop from running
        // forever.
        const std::size_t skipped = fromUtf8 ? leadingCharacters(rest, 1).size() : 1;
        rest.remove_prefix(skipped == 0 ? rest.size() : skipped);
    }
    return out;
}

}  // namespace

std::string toStationCharset(std::string_view utf8, int codePage)
{
    return convert(utf8, codePageName(codePage), kUtf8, true);
}

std::string fromStationCharset(std::string_view bytes, int codePage)
{
    return convert(bytes, kUtf8, codePageName(codePage), false);
}

}  // namespace qem::text
