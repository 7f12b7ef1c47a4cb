/*
 * Presents a list of sale lines to a Qt view through columns chosen at construction. The
 * constructor finds a reader in ShownFields for each column, so columns_, readers_ and captions_
 * run in parallel by column index. A cell's text comes from reading the line into a db::Value and
 * formatting that with the column's format. setLines replaces the lines as a whole inside a model
 * reset, and setHeaderData changes a caption without touching the declared columns.
 */
#include "till/app/salegrid/salelinesmodel.h"

#include "common/tablemodel/cellformat.h"
#include "tables/fieldnames.h"
#include "till/forecourt/ui/qtcolor.h"
#include "till/forecourt/ui/salegridbands.h"

#include <QBrush>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace qem::till::app::salegrid {

namespace {

namespace f = field::SaleTemp;

db::Value textOf(const std::string& text) { return db::Value::text(text); }
db::Value amountOf(text::Currency amount) { return db::Value::money({amount.raw()}); }

// Ties a field to the function that reads it from a line. A field the grid is to show needs an
// entry in ShownFields, or the model's constructor refuses its column.
struct ShownField {
    db::FieldName field;
    db::Value (*read)(const core::sale::SaleTempLine&);
};

// The fields of a line the grid shows, as values for the columns' formats.
constexpr ShownField ShownFields[] = {
    {f::Pump, [](const core::sale::SaleTempLine& line) { return textOf(line.Pump); }},
    {f::Hose, [](const core::sale::SaleTempLine& line) { return textOf(line.Hose); }},
    // A line without a product number (a delivery) shows none rather than 0.
    {f::PluCode,
     [](const core::sale::SaleTempLine& line) {
         return line.PluCode == 0 ? db::Value() : db::Value::number(line.PluCode);
     }},
    {f::Description, [](const core::sale::SaleTempLine& line) { return textOf(line.Description); }},
    {f::Attendant, [](const core::sale::SaleTempLine& line) { return textOf(line.Attendant); }},
    {f::Quantity, [](const core::sale::SaleTempLine& line) { return db::Value::number(line.Quantity); }},
    {f::TotalCurr, [](const core::sale::SaleTempLine& line) { return amountOf(line.TotalCurr); }},
    {f::LineVAT, [](const core::sale::SaleTempLine& line) { return amountOf(line.LineVAT); }},
    {f::LineTotal, [](const core::sale::SaleTempLine& line) { return amountOf(line.LineTotal); }},
    {f::DriverNum, [](const core::sale::SaleTempLine& line) { return textOf(line.DriverNum); }},
};

bool sameField(db::FieldName a, db::FieldName b) { return a.name == b.name; }

}  // namespace

SaleLinesModel::SaleLinesModel(std::vector<tablemodel::GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns))
{
    // Loops over the member, because the parameter has been moved from by now.
    for (const tablemodel::GridColumn& column : columns_) {
        const auto shown = std::ranges::find_if(
            ShownFields, [&column](const ShownField& candidate) { return sameField(candidate.field, column.field); });
        // Refused here rather than when a cell is painted, so a model that exists has a reader for
        // each column.
        if (shown == std::end(ShownFields))
            throw std::invalid_argument("the sale grid does not show " + std::string(column.field.name));
        readers_.push_back(shown->read);
        captions_.push_back(QString::fromUtf8(column.caption.data(), static_cast<qsizetype>(column.caption.size())));
    }
}

void SaleLinesModel::setLines(std::vector<core::sale::SaleTempLine> lines)
{
    // The two reset calls must enclose the change: attached views drop their indexes and read the
    // row count and cells anew.
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

// A negative row becomes a huge index in the cast, so at() throws for -1 just as it does past the
// end.
int SaleLinesModel::lineNumber(int row) const { return lines_.at(static_cast<std::size_t>(row)).Number; }

QString SaleLinesModel::text(int row, int column) const
{
    const auto at = static_cast<std::size_t>(column);
    return tablemodel::cellText(readers_.at(at)(lines_.at(static_cast<std::size_t>(row))), columns_[at].format);
}

int SaleLinesModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children, so Qt expects 0 here.
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

int SaleLinesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant SaleLinesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const tablemodel::GridColumn& column = columns_[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return static_cast<int>(column.alignment);
    case Qt::BackgroundRole:
        if (const auto band = forecourt::saleLineBand(lineNumber(index.row())))
            return QBrush(forecourt::qtColor(*band));
        return {};
    case Qt::ForegroundRole:
        // Chosen by field rather than by position, so the red follows DriverNum if the columns are
        // reordered.
        if (sameField(column.field, f::DriverNum))
            return QBrush(Qt::red);
        return {};
    default:
        return {};
    }
}

QVariant SaleLinesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    return captions_[static_cast<std::size_t>(section)];
}

bool SaleLinesModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    // Both roles write the one caption, since headerData answers only the display role while Qt's
    // default for setting is the edit role.
    if (orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole) || section < 0 ||
        section >= columnCount())
        return false;
    captions_[static_cast<std::size_t>(section)] = value.toString();
    // Views repaint a header section on this signal; without it the old caption could stay on
    // screen.
    emit headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags SaleLinesModel::flags(const QModelIndex& index) const
{
    // Without the editable flag a view opens no editor on a cell, which keeps the grid read-only.
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

}  // namespace qem::till::app::salegrid
