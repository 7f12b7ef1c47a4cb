// Writes tables/rows/everykind.h and .cpp from the test layout: generatetestrows <output folder>.

#include "tables/fieldnames/generatedfile.h"
#include "tables/rows/tests/everykindlayout.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    // A wrong call exits with 2 and a failed generation with 1, so the caller can tell them apart.
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <output folder>\n";
        return 2;
    }
    try {
        // The round-trip test creates its table from this same layout, which keeps the generated
        // struct and the table in step.
        qem::field::writeRowFiles(argv[1], qem::field::rowFiles(qem::tables::rows::everyKindLayouts(), "EveryKind"));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << "\n";
        return 1;
    }
}
