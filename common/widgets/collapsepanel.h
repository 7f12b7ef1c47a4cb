#pragma once
// TDSCollapsePanel: a panel with a header strip on one side whose button slides the panel shut
// to the strip and open again, step by step, so the owner can follow every step.

#include "common/widgets/colorpanel.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace qem::widgets {

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

class TDSCollapsePanel : public QWidget {
    Q_OBJECT

public:
    explicit TDSCollapsePanel(QWidget* parent = nullptr);

    // Asked before every size change the panel makes itself, each sliding step included. The
    // owner may change the new width and height, or refuse the change by returning false.
    std::function<bool(TDSCollapsePanel& sender, int& newWidth, int& newHeight)> OnCanResize;

    // Only alNone, alLeft and alRight are taken. alLeft puts the header on the right side; the
    // panel docks against that side of its parent unless a layout of the parent places it.
    TAlign Align() const { return align_; }
    void setAlign(TAlign align);
    // True: the frame takes the colour panel's border colours; false: the panel's own colour.
    bool BorderColor() const { return borderColor_; }
    void setBorderColor(bool value);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);
    TColorPanel& ColorPanel() { return colorPanel_; }
    // NumImage cells side by side: the first shows while open, the second while shut. A picture
    // without alpha is transparent on the colour of its bottom-left pixel.
    const QPixmap& Glyph() const { return glyph_; }
    void setGlyph(const QPixmap& glyph);
    int HeaderWidth() const { return headerWidth_; }
    void setHeaderWidth(int width);
    QString Hint() const { return hint_; }
    void setHint(const QString& hint) { hint_ = hint; }
    int NumImage() const { return numImage_; }
    void setNumImage(int count);
    bool ShowHint() const { return showHint_; }
    void setShowHint(bool show) { showHint_ = show; }
    int Step() const { return step_; }
    void setStep(int step);

    bool isOpen() const { return open_; }
    // The header strip inside the frame, and its button (the strip's top, as high as the glyph).
    QRect headerRect() const;
    QRect buttonRect() const;
    // The tooltip text at a point of the panel: Hint over the top of the strip while ShowHint.
    QString hintAt(QPoint point) const;

public slots:
    // Toggles between open and shut, sliding.
    void CollapseButtonClick(QObject* sender = nullptr);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void requestWidth(int width);
    void slideShut();
    void slideOpen();
    void openWhileHidden();
    void recalculateFrame();
    void dock();
    bool headerOnRight() const { return align_ == TAlign::alLeft; }
    bool isLaidOutByParent() const;
    bool isReachable() const;
    int cellWidth() const;
    int stripWidth() const;

    TColorPanel colorPanel_;
    TAlign align_ = TAlign::alNone;
    bool borderColor_ = true;
    int borderWidth_ = 2;
    QPixmap glyph_;
    int headerWidth_ = 10;
    QString hint_;
    int numImage_ = 2;
    bool showHint_ = false;
    int step_ = 8;

    bool open_ = true;
    bool sliding_ = false;
    int openWidth_ = 0;
};

// The built-in button picture: 20 by 32 pixels, an open and a shut cell of 10 pixels each.
QPixmap builtInCollapseGlyph();

}  // namespace qem::widgets
