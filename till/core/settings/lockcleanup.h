#pragma once
// The lock files the table engine of the shared folders once left behind, deleted each time the
// till closes one of its tables there. Our engine keeps no such files, so on a healthy station
// nothing matches; the routines remain so that files copied over from an old site go away.
//
// Only two fixed names per folder and the network control file are ever deleted, and only
// plain files: a network directory that is not a drive path (or would climb out of one) makes
// the routines leave its files alone.

#include "till/core/settings/tillsettings.h"

#include <string>

namespace qem::till::core::settings {

// Each does nothing unless settings.LockCleanupEnabled. They read no other state, so the splash
// calls them before the main screen exists. Every failure is ignored: another till may hold a
// file or the folder may be gone.
void DeleteTempDataLocks(const TillSettings& settings);
void DeleteDispDataLocks(const TillSettings& settings);
void DeleteConfigDataLocks(const TillSettings& settings);
void DeletePermDataLocks(const TillSettings& settings);

// The network file directory for NetFileDirPrefix: the root of the drive that holds the
// permanent tables ("F:\" on a till that shares the main till's folders), "C:\" when the
// alias is missing or not on a drive.
std::string tableEngineNetFileDir();

}  // namespace qem::till::core::settings
