#pragma once
// Enter in a control of the till's windows often acts at once (posts, moves to the next control)
// instead of pressing the window's default button.

#include <functional>

class QWidget;

namespace qem::widgets {

// Runs `action` when Enter or Return is pressed in `widget`; the key goes no further.
void onEnterKey(QWidget* widget, std::function<void()> action);

}  // namespace qem::widgets
