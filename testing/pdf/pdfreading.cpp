/*
 * Reads PDF files for tests by running the poppler command-line tools and capturing what they
 * print. A single function runs the tool, and the other two cut its output down to one field or to
 * tidied text.
 */
#include "testing/pdf/pdfreading.h"

#include <array>
#include <cstdio>
#include <memory>
#include <regex>

namespace qem::testing::pdf {

std::string popplerOutput(const std::string& tool, const std::filesystem::path& file)
{
    // pdftotext needs the closing dash to print to standard output instead of writing a file.
    const std::string command = tool + " '" + file.string() + "'" + (tool.starts_with("pdftotext") ? " -" : "");
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe)
        return {};
    std::string out;
    std::array<char, 4096> buffer{};
    for (std::size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;)
        out.append(buffer.data(), read);
    return out;
}

std::string pdfInfo(const std::filesystem::path& file, const std::string& field)
{
    const std::regex line("(^|\n)" + field + ":\\s*([^\n]*)");
    std::smatch match;
    const std::string info = popplerOutput("pdfinfo", file);
    return std::regex_search(info, match, line) ? match[2].str() : "no " + field + " in:\n" + info;
}

std::string pdfText(const std::filesystem::path& file)
{
    // Trailing spaces go first, so that lines of spaces alone become empty and the next step drops
    // them.
    std::string text = std::regex_replace(popplerOutput("pdftotext -layout", file), std::regex("[ ]+\n"), "\n");
    return std::regex_replace(text, std::regex("\n\n+"), "\n");
}

}  // namespace qem::testing::pdf
