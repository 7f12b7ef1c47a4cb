#include "platform/text/stationcharset.h"

#include "platform/text/characters.h"

#include <iconv.h>

#include <cerrno>

namespace qem::text {
namespace {

// One conversion descriptor, closed whatever happens.
class Converter {
public:
    explicit Converter(int codePage) : handle_(iconv_open(("CP" + std::to_string(codePage)).c_str(), "UTF-8"))
    {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw CharsetError("Code page " + std::to_string(codePage) + " is not known to this system");
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    iconv_t handle() const { return handle_; }

private:
    iconv_t handle_;
};

}  // namespace

std::string toStationCharset(std::string_view utf8, int codePage)
{
    Converter converter(codePage);
    std::string out;
    out.reserve(utf8.size());
    std::string_view rest = utf8;
    char buffer[256];
    while (!rest.empty()) {
        char* in = const_cast<char*>(rest.data());
        std::size_t inLeft = rest.size();
        char* to = buffer;
        std::size_t toLeft = sizeof buffer;
        const std::size_t result = iconv(converter.handle(), &in, &inLeft, &to, &toLeft);
        const int error = errno;
        out.append(buffer, static_cast<std::size_t>(to - buffer));
        rest.remove_prefix(rest.size() - inLeft);
        if (result != static_cast<std::size_t>(-1) || error == E2BIG)
            continue;
        // A character the code page lacks, or bytes that are no character: one '?' in its place.
        out.push_back('?');
        std::size_t skipped = leadingCharacters(rest, 1).size();
        rest.remove_prefix(skipped == 0 ? rest.size() : skipped);
    }
    return out;
}

}  // namespace qem::text
