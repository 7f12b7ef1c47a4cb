// The sale grid's model: what each column shows of a line on a forecourt and on a shop till, the
// colour bands, and which line a row is.

#include "till/app/salegrid/salelinesmodel.h"

#include "platform/text/regionalsettings.h"
#include "tables/fieldnames.h"
#include "till/app/salegrid/salegridcolumns.h"
#include "till/forecourt/ui/qtcolor.h"

#include <QBrush>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace qem::till::app::salegrid {
namespace {

// A delivery from pump 3 and a shop item, every shown field with a value of its own.
core::sale::SaleTempLine delivery(int number)
{
    // PluCode is left unset, and the shop layout must then show an empty product number.
    core::sale::SaleTempLine line;
    line.Number = number;
    line.Pump = "3";
    line.Hose = "2";
    line.Description = "UNLEADED 95";
    line.Attendant = "MAGDALENA";
    line.Quantity = 20.5;
    // Raw amounts count ten-thousandths, so 4'436'500 is 443.65. The LineTotal below is 50 higher,
    // 443.655, and shows as 443.66; a column that reads the wrong one of the two therefore fails.
    line.TotalCurr = text::Currency::fromRaw(4'436'500);
    line.LineVAT = text::Currency::fromRaw(578'700);
    line.LineTotal = text::Currency::fromRaw(4'436'550);
    line.DriverNum = "D7";
    return line;
}

core::sale::SaleTempLine shopItem(int number)
{
    // Pump, Hose and Attendant stay unset, so the forecourt layout must show them as empty cells.
    // The amounts agree with each other: 2 at 13.05 make 26.10.
    core::sale::SaleTempLine line;
    line.Number = number;
    line.PluCode = 101;
    line.Description = "COLA 330ML CAN";
    line.Quantity = 2;
    line.TotalCurr = text::Currency::fromRaw(130'500);
    line.LineVAT = text::Currency::fromRaw(34'000);
    line.LineTotal = text::Currency::fromRaw(261'000);
    line.DriverNum = "48";
    return line;
}

QStringList rowTexts(const SaleLinesModel& model, int row)
{
    // Reads through text() and not through data(), so the layout test compares the two ways once
    // on its own.
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.text(row, column);
    return texts;
}

QStringList captions(const SaleLinesModel& model)
{
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.headerData(column, Qt::Horizontal).toString();
    return texts;
}

std::optional<QColor> brushColor(const SaleLinesModel& model, int row, int column, Qt::ItemDataRole role)
{
    const QVariant brush = model.index(row, column).data(role);
    // No brush gives nullopt, which keeps "no colour set" apart from a brush of some colour.
    if (!brush.isValid())
        return std::nullopt;
    return brush.value<QBrush>().color();
}

TEST(SaleLinesModel, EachLayoutShowsItsFieldsUnderItsCaptions)
{
    // Puts default regional settings in force for this test, so the expected decimal points do not
    // depend on settings made elsewhere.
    text::ScopedRegionalSettings regional{text::RegionalSettings{}};
    struct Case {
        const char* layout;
        std::vector<tablemodel::GridColumn> columns;
        QStringList captions;
        QStringList delivery;
        QStringList shopItem;
    };
    const Case cases[] = {
        {"forecourt", forecourtSaleColumns(),
         {"P", "H", "Description", "Attendant", "Litres", "Money", "Sub Total", "On Hand"},
         {"3", "2", "UNLEADED 95", "MAGDALENA", "20.5", "443.65", "443.66", "D7"},
         {"", "", "COLA 330ML CAN", "", "2", "13.05", "26.10", "48"}},
        {"shop", shopSaleColumns(),
         {"Plu Number", "Description", "Quantity", "Total Each", "Vat Total", "Total", "", "On Hand"},
         // A delivery has no product number: the cell stays empty rather than showing 0.
         {"", "UNLEADED 95", "20.5", "443.65", "57.87", "443.66", "443.66", "D7"},
         {"101", "COLA 330ML CAN", "2", "13.05", "3.40", "26.10", "26.10", "48"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        SaleLinesModel model(c.columns);
        model.setLines({delivery(1), shopItem(2)});
        EXPECT_EQ(captions(model), c.captions);
        // Stops the test here on a wrong count, because text() would throw for a missing row
        // below.
        ASSERT_EQ(model.rowCount(), 2);
        EXPECT_EQ(rowTexts(model, 0), c.delivery);
        EXPECT_EQ(rowTexts(model, 1), c.shopItem);
        // Goes through an index as a view does. The first cell of the shop item is "101" in the
        // shop layout and empty in the forecourt one.
        EXPECT_EQ(model.index(1, 0).data().toString(), c.shopItem[0]) << "the view reads the same text";
    }
}

TEST(SaleLinesModel, LineNumbersBandTheRowsAndOnHandIsRed)
{
    struct Band {
        int row;
        std::optional<QColor> background;
    };
    // Rows 0 to 5 hold the lines numbered 1, 2, 19, 20, 21 and 0 set below. The odd numbers 1 and
    // 19 are sky blue, the even 2 and 20 silver; 21 and 0 lie outside the bands and have no
    // background. The last two rows show that the number decides, as rows 4 and 5 would otherwise
    // get a colour too.
    const Band bands[] = {{0, forecourt::qtColor(forecourt::clSkyBlue)},
                          {1, forecourt::qtColor(forecourt::clSilver)},
                          {2, forecourt::qtColor(forecourt::clSkyBlue)},
                          {3, forecourt::qtColor(forecourt::clSilver)},
                          {4, std::nullopt},
                          {5, std::nullopt}};
    for (auto columns : {forecourtSaleColumns(), shopSaleColumns()}) {
        SaleLinesModel model(std::move(columns));
        model.setLines({delivery(1), shopItem(2), delivery(19), shopItem(20), delivery(21), shopItem(0)});
        for (const Band& band : bands) {
            SCOPED_TRACE(::testing::Message() << "line " << model.lineNumber(band.row) << " under "
                                              << model.columns()[0].caption);
            // The band must cover the full width of the row, while the red text belongs to one
            // column, so both are checked in each cell.
            for (int column = 0; column < model.columnCount(); ++column) {
                EXPECT_EQ(brushColor(model, band.row, column, Qt::BackgroundRole), band.background) << column;
                const auto foreground = brushColor(model, band.row, column, Qt::ForegroundRole);
                // One constant serves both layouts, so this also fails if DriverNum moves in
                // either column list.
                EXPECT_EQ(foreground, column == OnHandColumn ? std::optional<QColor>(Qt::red) : std::nullopt)
                    << column;
            }
        }
    }
}

TEST(SaleLinesModel, ARowGivesItsLinesNumberUntilOtherLinesReplaceThem)
{
    SaleLinesModel model(shopSaleColumns());
    model.setLines({shopItem(4), delivery(9)});
    EXPECT_EQ(model.lineNumber(0), 4);
    EXPECT_EQ(model.lineNumber(1), 9);

    // Attached after the first setLines, so the count of 1 belongs to the replacement alone.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setLines({delivery(12)});
    EXPECT_EQ(reset.count(), 1);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.lineNumber(0), 12);
    EXPECT_THROW(model.lineNumber(1), std::out_of_range);

    // An empty sale is valid input: no rows, and even row 0 is then out of range.
    model.setLines({});
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_THROW(model.lineNumber(0), std::out_of_range);
}

TEST(SaleLinesModel, ALanguageCaptionTakesTheDeclaredOnesPlace)
{
    SaleLinesModel model(forecourtSaleColumns());
    QSignalSpy changed(&model, &QAbstractItemModel::headerDataChanged);
    EXPECT_TRUE(model.setHeaderData(2, Qt::Horizontal, "Beskrywing"));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "Beskrywing");
    EXPECT_EQ(changed.count(), 1);
    // The eight columns are sections 0 to 7, so 8 is the first one past the end.
    EXPECT_FALSE(model.setHeaderData(8, Qt::Horizontal, "none"));
    EXPECT_FALSE(model.setHeaderData(0, Qt::Vertical, "none"));
}

TEST(SaleLinesModel, AColumnOfAFieldTheGridDoesNotShowIsRefused)
{
    // AccName is a field of the sale table but has no entry in ShownFields, so the constructor
    // throws.
    EXPECT_THROW(SaleLinesModel({{field::SaleTemp::AccName, "Account"}}), std::invalid_argument);
}

}  // namespace
}  // namespace qem::till::app::salegrid
