#pragma once
// The open sale's lines as the main screen's sale grid shows them: read-only, through a declared
// list of columns, each line in its colour band and the on-hand figure in red.

#include "common/tablemodel/gridcolumn.h"
#include "platform/db/value.h"
#include "till/core/sale/saletempline.h"

#include <QAbstractTableModel>

#include <vector>

namespace qem::till::app::salegrid {

class SaleLinesModel final : public QAbstractTableModel {
public:
    // A column whose field the grid cannot show of a line throws std::invalid_argument.
    explicit SaleLinesModel(std::vector<tablemodel::GridColumn> columns, QObject* parent = nullptr);

    // Shows `lines` in place of the lines shown before.
    void setLines(std::vector<core::sale::SaleTempLine> lines);

    const std::vector<tablemodel::GridColumn>& columns() const { return columns_; }
    // The Number of the line in `row`; std::out_of_range outside the rows.
    int lineNumber(int row) const;
    // The text a cell shows; std::out_of_range outside the rows or columns.
    QString text(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // A caption in place of the declared one (the language file's).
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    using FieldReader = db::Value (*)(const core::sale::SaleTempLine&);

    std::vector<tablemodel::GridColumn> columns_;
    std::vector<FieldReader> readers_;  // one a column
    std::vector<QString> captions_;
    std::vector<core::sale::SaleTempLine> lines_;
};

}  // namespace qem::till::app::salegrid
