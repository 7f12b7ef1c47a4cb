#pragma once
// The one face of every program's windows: Tahoma from the station's Debian package fonts-wine. At
// 11 pixels its widths are those of the 8-point face the windows' sizes were laid out for, so a
// caption that fitted there fits here; being scalable, it also gives the larger captions their size.

#include <filesystem>

namespace qem::ui::qt {

inline constexpr const char* StationFontFamily = "Tahoma";
inline constexpr int StationFontPixels = 11;

// Where the Debian package installs the face.
std::filesystem::path stationFontFile();

// Makes the face the application's font; false (the toolkit's own font stays) when the face is
// not installed. Needs the application object.
bool useStationFont();

}  // namespace qem::ui::qt
