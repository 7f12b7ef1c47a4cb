/*
 * Copies a dataset's rows into memory at load and answers the view's questions from that copy, so
 * the cursor is not needed afterwards. Each stored row holds one value per declared column, in
 * column order, so a column number indexes both columns_ and the row. Values stay unformatted
 * until text is asked for.
 */
#include "common/tablemodel/tablemodel.h"

#include "common/tablemodel/cellformat.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace qem::tablemodel {

TableModel::TableModel(std::vector<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns))
{
}

void TableModel::load(db::Dataset& rows)
{
    // Views must hear of the reset before the rows change, and both ways out of this method have
    // to reach a matching endResetModel.
    beginResetModel();
    rows_.clear();
    try {
        // Field positions are looked up once, before the first row is read, so a lacking field
        // throws here and not midway.
        std::vector<int> fields;
        for (const GridColumn& column : columns_)
            fields.push_back(rows.fieldByName(column.field).index());
        // This moves the caller's own cursor and leaves it at the end.
        for (rows.first(); !rows.eof(); rows.next()) {
            std::vector<db::Value> row;
            for (int field : fields)
                row.push_back(rows.values()[static_cast<std::size_t>(field)]);
            rows_.push_back(std::move(row));
        }
    } catch (...) {
        // A failure midway could leave part of the rows, so they are dropped before the reset ends
        // and the error goes on to the caller.
        rows_.clear();
        endResetModel();
        throw;
    }
    endResetModel();
}

void TableModel::clear()
{
    beginResetModel();
    rows_.clear();
    endResetModel();
}

int TableModel::columnOf(db::FieldName field) const
{
    const auto found = std::ranges::find_if(columns_, [field](const GridColumn& column) {
        return column.field.name == field.name;
    });
    return found == columns_.end() ? -1 : static_cast<int>(found - columns_.begin());
}

// The reference points into rows_, so the next load or clear makes it invalid.
const db::Value& TableModel::value(int row, int column) const
{
    return rows_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

const db::Value& TableModel::value(int row, db::FieldName field) const
{
    const int column = columnOf(field);
    if (column < 0)
        throw std::out_of_range("no column shows " + std::string(field.name));
    return value(row, column);
}

QString TableModel::text(int row, int column) const
{
    return cellText(value(row, column), columns_.at(static_cast<std::size_t>(column)).format);
}

int TableModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent counts none.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant TableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(columns_[static_cast<std::size_t>(index.column())].alignment);
    return {};
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const GridColumn& column = columns_[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(column.caption.data(), static_cast<qsizetype>(column.caption.size()));
    return {};
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

}  // namespace qem::tablemodel
