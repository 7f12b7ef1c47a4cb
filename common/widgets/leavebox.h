#pragma once
// A box's exit handler as the till's dialogs have it: it runs when the cashier moves on from the
// box to another control of the window, not when a message box or popup takes the focus for a
// moment, nor when the move is onto the window's Cancel button.

#include <functional>

class QWidget;

namespace qem::widgets {

void onLeaveBox(QWidget* box, const QWidget* cancel, std::function<void()> action);

}  // namespace qem::widgets
