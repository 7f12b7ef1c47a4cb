#pragma once
// The till's keyboard menus (main, manager, technical): a column of numbered entries, each red
// while it has the focus and teal otherwise, chosen by its number key, by a click, or by OK while
// it is highlighted; Cancel leaves the menu. What a choice does is the menu's own.

#include "platform/lang/language.h"
#include "till/setup/menus.h"

#include <QDialog>
#include <QPushButton>

#include <vector>

namespace qem::till::setup {

class KeyboardMenu : public QDialog {
    Q_OBJECT

public:
    // The entry panels, entry n at index n - 1.
    QPushButton* entry(int number) const { return entries_.at(static_cast<std::size_t>(number - 1)); }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    int highlighted() const { return highlighted_; }

protected:
    // `language` names the caption file's folder (the built-in language reads none).
    KeyboardMenu(const MenuLayout& layout, lang::Language language, QWidget* parent);

    // What choosing entry `number` by `how` does.
    virtual void choose(int number, Choice how) = 0;

    // The captions of the caption file, and entry 1 highlighted: each activation.
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyCaptions();
    void highlight(int number);

    const MenuLayout& layout_;
    lang::Language language_;
    std::vector<QPushButton*> entries_;
    QPushButton* ok_;
    QPushButton* cancel_;
    int highlighted_ = 1;
};

}  // namespace qem::till::setup
