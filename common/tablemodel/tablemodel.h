#pragma once
// A read-only grid of table rows: the rows of a table cursor or a query, read whole when loaded,
// shown through a declared list of columns. The windows' pick lists and lists of rows stand on it.

#include "common/tablemodel/gridcolumn.h"
#include "platform/db/dataset.h"

#include <QAbstractTableModel>

#include <vector>

namespace qem::tablemodel {

class TableModel final : public QAbstractTableModel {
public:
    explicit TableModel(std::vector<GridColumn> columns, QObject* parent = nullptr);

    // Lists the rows of `rows` from its first to its end, in its order, range and filter, in
    // place of those listed before. A column whose field `rows` lacks throws db::NoSuchField
    // and leaves the grid empty; the engine's errors leave it empty too.
    void load(db::Dataset& rows);
    void clear();

    const std::vector<GridColumn>& columns() const { return columns_; }
    // The column that shows `field`; -1 when none does.
    int columnOf(db::FieldName field) const;
    // The stored value behind a cell; std::out_of_range outside the rows or columns.
    const db::Value& value(int row, int column) const;
    // The value of `field` in `row`; std::out_of_range when no column shows the field.
    const db::Value& value(int row, db::FieldName field) const;
    // The text a cell shows.
    QString text(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<GridColumn> columns_;
    std::vector<std::vector<db::Value>> rows_;
};

}  // namespace qem::tablemodel
