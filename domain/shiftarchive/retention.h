#pragma once
// The till keeps the folders and reports of the 499 shifts before the current one: once shift n
// is current, the folder and report of shift n - 500 are deleted, the folder with all it holds.

namespace qem::domain::shiftarchive {

inline constexpr int KeptShifts = 500;

// Deletes what falls out of the kept range when `currentShift` has become current; nothing before
// shift 501. Failures are ignored.
void RemoveOldShift(int currentShift);

}  // namespace qem::domain::shiftarchive
