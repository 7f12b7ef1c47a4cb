/*
 * Steps the opened height by rows of eight lists: 12 pumps need two rows, so 185; above 24 it
 * stays 369.
 */
#include "till/forecourt/ui/salelists.h"

namespace qem::till::forecourt {

int saleListsOpenHeight(int pumpCount)
{
    if (pumpCount <= SaleListsPerRow)
        return 97;
    if (pumpCount <= 2 * SaleListsPerRow)
        return 185;
    if (pumpCount <= 3 * SaleListsPerRow)
        return 281;
    return 369;
}

std::string saleListHeader(int pump) { return "PUMP " + std::to_string(pump); }

}  // namespace qem::till::forecourt
