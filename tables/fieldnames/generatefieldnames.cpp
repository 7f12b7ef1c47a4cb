// Writes tables/fieldnames.h from the table layouts: generatefieldnames <output file>. The file
// is rewritten only when its text changes, so that a build without layout changes recompiles
// nothing that includes it.

#include "tables/catalogue.h"
#include "tables/fieldnames/fieldnamesheader.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

std::string readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <output header>\n";
        return 2;
    }
    try {
        const std::filesystem::path output = argv[1];
        const std::string text = qem::field::fieldNamesHeader(qem::tables::catalogue());
        if (std::filesystem::exists(output) && readFile(output) == text)
            return 0;
        std::filesystem::create_directories(output.parent_path());
        const std::filesystem::path temporary = output.string() + ".new";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << text;
            if (!out.flush())
                throw std::runtime_error("cannot write " + temporary.string());
        }
        std::filesystem::rename(temporary, output);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << "\n";
        return 1;
    }
}
