#pragma once
// Checks over a catalogue of settings keys. Sections and keys match without regard to case, so a
// key declared twice, or a section spelled two ways, would let two programs (or two constants)
// read one value with different kinds or defaults; a name the file cannot hold would fail only
// when a till first writes it.

#include "platform/ini/settingkey.h"

#include <span>
#include <string>
#include <vector>

namespace qem::ini {

// One line per fault, naming the constants concerned; empty when the catalogue is sound.
std::vector<std::string> settingCatalogueFaults(std::span<const SettingEntry> entries);

}  // namespace qem::ini
