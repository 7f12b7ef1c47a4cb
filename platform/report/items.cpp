/*
 * Builds report items in layers: the text kinds start from labelItem and the drawn ones from
 * lineItem, then change the kind and add what they need. Nothing is looked up here; field names
 * and expressions are used when the report is laid out. bold and sized take an item by value and
 * return the changed copy, so calls can be nested.
 */
#include "platform/report/items.h"

namespace qem::report {

ReportItem labelItem(Rect rect, std::string text, Align align)
{
    ReportItem item;
    item.kind = ItemKind::Label;
    item.rect = rect;
    item.text = std::move(text);
    item.align = align;
    return item;
}

ReportItem fieldItem(Rect rect, std::string field, std::string mask, Align align)
{
    // A field item keeps the field's name in `text`, where a label keeps its words.
    ReportItem item = labelItem(rect, std::move(field), align);
    item.kind = ItemKind::Field;
    item.mask = std::move(mask);
    return item;
}

ReportItem expressionItem(Rect rect, Expression expression, std::string mask, Align align)
{
    ReportItem item = labelItem(rect, {}, align);
    item.kind = ItemKind::Expression;
    item.expression = std::move(expression);
    item.mask = std::move(mask);
    return item;
}

ReportItem sumItem(Rect rect, std::string field, std::string mask, Align align)
{
    // The name is captured by value because the function outlives this call. It reads the totals
    // when the item prints, so the sum covers the rows added by then.
    return expressionItem(
        rect, [field](const Row&, const Aggregates& totals) { return totals.sumValue(field); }, std::move(mask),
        align);
}

ReportItem countItem(Rect rect, Align align)
{
    return expressionItem(rect, [](const Row&, const Aggregates& totals) { return db::Value(totals.count()); }, {},
                          align);
}

ReportItem systemItem(ItemKind kind, Rect rect, Align align)
{
    ReportItem item = labelItem(rect, {}, align);
    item.kind = kind;
    return item;
}

ReportItem lineItem(Rect rect)
{
    ReportItem item;
    item.kind = ItemKind::Line;
    item.rect = rect;
    return item;
}

ReportItem frameItem(Rect rect)
{
    ReportItem item = lineItem(rect);
    item.kind = ItemKind::Frame;
    return item;
}

ReportItem bold(ReportItem item)
{
    item.font.bold = true;
    return item;
}

ReportItem sized(ReportItem item, double points)
{
    item.font.points = points;
    return item;
}

void placeColumns(const std::vector<Column>& columns, Band& headings, int headingTop, Band& detail, int detailTop,
                  int left, int gap, int lineHeight)
{
    // With left 0, gap 20 and widths 300 and 200, the columns start at 0 and 320, and a third
    // would start at 540.
    int x = left;
    for (const Column& column : columns) {
        headings.items.push_back(bold(labelItem({x, headingTop, column.width, lineHeight}, column.heading, column.align)));
        detail.items.push_back(fieldItem({x, detailTop, column.width, lineHeight}, column.field, column.mask, column.align));
        x += column.width + gap;
    }
}

}  // namespace qem::report
