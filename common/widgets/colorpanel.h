/*
 * Declares a QObject with four colours, readable and writable by method or by Qt property name,
 * and one signal shared by them. The setters go through assign; a listener learns that something
 * changed and reads the colours back through the getters.
 */
#pragma once
// TColorPanel: the header and border colours of a collapsible panel. Every change is signalled
// so that the owning panel repaints.

#include <QColor>
#include <QObject>

namespace qem::widgets {

class TColorPanel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor ActiveHeaderColor READ ActiveHeaderColor WRITE setActiveHeaderColor)
    Q_PROPERTY(QColor InactiveHeaderColor READ InactiveHeaderColor WRITE setInactiveHeaderColor)
    Q_PROPERTY(QColor ActiveBorderColor READ ActiveBorderColor WRITE setActiveBorderColor)
    Q_PROPERTY(QColor InactiveBorderColor READ InactiveBorderColor WRITE setInactiveBorderColor)

public:
    explicit TColorPanel(QObject* parent = nullptr);

    QColor ActiveHeaderColor() const { return activeHeader_; }
    QColor InactiveHeaderColor() const { return inactiveHeader_; }
    QColor ActiveBorderColor() const { return activeBorder_; }
    QColor InactiveBorderColor() const { return inactiveBorder_; }

    void setActiveHeaderColor(const QColor& color);
    void setInactiveHeaderColor(const QColor& color);
    void setActiveBorderColor(const QColor& color);
    void setInactiveBorderColor(const QColor& color);

signals:
    // Carries no argument, so a receiver cannot tell which colour was set and has to read again
    // those it uses.
    void changed();

private:
    // Takes the field by reference so that the four setters share one order: store, then signal.
    void assign(QColor& field, const QColor& color);

    QColor activeHeader_;
    QColor inactiveHeader_;
    QColor activeBorder_;
    QColor inactiveBorder_;
};

}  // namespace qem::widgets
