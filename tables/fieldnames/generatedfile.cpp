/*
 * Compares the new text with the file's content and, when they differ, writes a neighbouring
 * ".new" file and renames it over the old one.
 */
#include "tables/fieldnames/generatedfile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace qem::field {
namespace {

std::string readFile(const std::filesystem::path& file)
{
    // Binary here and in the writer, so no newline translation makes equal text look changed.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

void writeIfChanged(const std::filesystem::path& file, const std::string& text)
{
    if (std::filesystem::exists(file) && readFile(file) == text)
        return;
    std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path temporary = file.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Tested before the rename, so a failed write throws while the old file still stands.
        if (!out.flush())
            throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, file);
}

void writeRowFiles(const std::filesystem::path& folder, const RowFiles& files)
{
    writeIfChanged(folder / (files.stem + ".h"), files.header);
    writeIfChanged(folder / (files.stem + ".cpp"), files.source);
}

}  // namespace qem::field
