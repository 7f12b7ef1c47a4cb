#pragma once
// Checks that a window shows its texts whole with the station's font: captions that do not fit
// their controls, and grid columns narrower than their title or widest cell.

#include <QStringList>

class QTableView;
class QWidget;

namespace qem::testing::qtapp {

// Every shown label and button of `window` whose caption is cut, as "name \"caption\"".
QStringList cutCaptions(const QWidget& window);

// Every shown column of the grid that is narrower than its title (in bold, as a selected column
// shows it) or its widest cell, and "side scrolling" when the grid scrolls sideways.
QStringList cutColumns(const QTableView& grid);

}  // namespace qem::testing::qtapp
