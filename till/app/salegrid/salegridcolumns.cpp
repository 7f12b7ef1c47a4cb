/*
 * Declares the two column layouts of the sale grid as plain data, which SaleLinesModel turns into
 * cells. The order of the entries matters: ShopHiddenTotalColumn and OnHandColumn are positions in
 * these lists and must move with them.
 */
#include "till/app/salegrid/salegridcolumns.h"

#include "tables/fieldnames.h"

namespace qem::till::app::salegrid {

std::vector<tablemodel::GridColumn> forecourtSaleColumns()
{
    namespace f = field::SaleTemp;
    using tablemodel::CellFormat;
    return {{f::Pump, "P"},
            {f::Hose, "H"},
            {f::Description, "Description"},
            {f::Attendant, "Attendant"},
            {f::Quantity, "Litres", 0, CellFormat::Number},
            {f::TotalCurr, "Money", 0, CellFormat::Amount},
            {f::LineTotal, "Sub Total", 0, CellFormat::Amount},
            {f::DriverNum, "On Hand"}};
}

// LineTotal stands at positions 5 and 6; the second, without a caption, is the one
// ShopHiddenTotalColumn names. DriverNum must stay at 7 in both layouts, as they share
// OnHandColumn.
std::vector<tablemodel::GridColumn> shopSaleColumns()
{
    namespace f = field::SaleTemp;
    using tablemodel::CellFormat;
    // As text: a line without a product number shows an empty cell, where a number would show 0.
    return {{f::PluCode, "Plu Number", 120},
            {f::Description, "Description", 200},
            {f::Quantity, "Quantity", 60, CellFormat::Number},
            {f::TotalCurr, "Total Each", 100, CellFormat::Amount},
            {f::LineVAT, "Vat Total", 100, CellFormat::Amount},
            {f::LineTotal, "Total", 120, CellFormat::Amount},
            {f::LineTotal, "", 0, CellFormat::Amount},
            {f::DriverNum, "On Hand", 50}};
}

}  // namespace qem::till::app::salegrid
