// Writes the code generated from the table layouts, each file only when its text changes:
//   generatefieldnames <output header>                      tables/fieldnames.h
//   generatefieldnames --rows <output folder> <table>...    tables/rows/<table>.h and .cpp

#include "tables/catalogue.h"
#include "tables/fieldnames/fieldnamesheader.h"
#include "tables/fieldnames/generatedfile.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>

namespace {

void writeRows(const std::filesystem::path& folder, int count, char** tables)
{
    for (int n = 0; n < count; ++n)
        qem::field::writeRowFiles(folder, qem::field::rowFiles(qem::tables::catalogue(), tables[n]));
}

}  // namespace

int main(int argc, char** argv)
{
    const bool rows = argc >= 3 && std::string_view(argv[1]) == "--rows";
    if (argc != 2 && !rows) {
        std::cerr << "usage: " << argv[0] << " <output header> | --rows <output folder> <table>...\n";
        return 2;
    }
    try {
        if (rows)
            writeRows(argv[2], argc - 3, argv + 3);
        else
            qem::field::writeIfChanged(argv[1], qem::field::fieldNamesHeader(qem::tables::catalogue()));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << "\n";
        return 1;
    }
}
