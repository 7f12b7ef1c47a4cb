/*
 * Loads the font file into the application and, only if that works, makes it the default font.
 */
#include "platform/ui/qt/stationfont.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace qem::ui::qt {

std::filesystem::path stationFontFile() { return "/usr/share/wine/fonts/tahoma.ttf"; }

bool useStationFont()
{
    // Qt returns an id from 0 upwards, or -1 when the file could not be loaded.
    if (QFontDatabase::addApplicationFont(QString::fromStdString(stationFontFile().string())) < 0)
        return false;
    QFont font(QString::fromLatin1(StationFontFamily));
    // Set in pixels, since a point size would vary with the screen's resolution.
    font.setPixelSize(StationFontPixels);
    QApplication::setFont(font);
    return true;
}

}  // namespace qem::ui::qt
