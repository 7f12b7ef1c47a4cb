#pragma once
// Shows one laid-out page at a given scale, with a gap around it through which the background of
// the area it sits in shows.

#include "platform/report/page.h"

#include <QWidget>

namespace qem::report {

class PageView final : public QWidget {
public:
    explicit PageView(QWidget* parent = nullptr);

    // Shows `page` (none when null) at `pixelsPerTenth`, the view sized `canvas`: the page and its gap.
    void showPage(const Page* page, double pixelsPerTenth, QSize canvas);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Page* page_ = nullptr;
    double pixelsPerTenth_ = 1;
};

}  // namespace qem::report
