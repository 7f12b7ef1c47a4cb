#pragma once
// How the account windows' fields behave: Enter is swallowed and runs the field's Enter handler
// (onEnterKey), most often moving the focus on; leaving a field for another control of the window
// runs its exit handler, which may keep the focus there; a field may look at its keys first. A box
// or dialog opened over the window is no leaving of the field.

#include <QObject>

#include <functional>
#include <initializer_list>
#include <map>

class QKeyEvent;
class QWidget;

namespace qem::till::accounts::debtors {

class FieldEvents final : public QObject {
public:
    // Watches fields of `window`, which owns this object.
    explicit FieldEvents(QWidget& window);

    void onEnter(QWidget* field, std::function<void()> handler);
    // Enter in each of the fields moves the focus on.
    void enterMovesOn(std::initializer_list<QWidget*> fields);
    // `handler` answers false to keep the focus in the field.
    void onExit(QWidget* field, std::function<bool()> handler);
    // `handler` answers true when it took the key.
    void onKey(QWidget* field, std::function<bool(const QKeyEvent&)> handler);

    // Leaves the field for the next control in the tab order that takes the focus, once its exit
    // handler lets it go (whether or not the window is active yet, as after a search closed).
    void moveOn(QWidget* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Handlers {
        std::function<bool()> exit;
        std::function<bool(const QKeyEvent&)> key;
    };
    Handlers& handlersOf(QWidget* field);

    QWidget& window_;
    std::map<QObject*, Handlers> fields_;
    QObject* leaving_ = nullptr;
};

}  // namespace qem::till::accounts::debtors
