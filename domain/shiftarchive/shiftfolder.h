#pragma once
// The copy of the open shift's tables into the shift's folder, C:\QemPos\Shifts\<n>\, from which
// the back office imports the shift. Every table is verified after its copy (the same layout and
// the same rows), so that nothing is emptied on the strength of a copy that is not whole. A table
// the site never created is left out; a table of the folder that is not copied stays as it is.

#include "platform/db/database.h"

#include <span>
#include <stdexcept>
#include <string_view>

namespace qem::domain::shiftarchive {

class CopyMismatch : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The open shift's tables that the folder keeps, in the order they are copied.
std::span<const std::string_view> shiftFolderTables();

// Makes C:\QemPos\Shifts\<n>\ (and C:\QemPos\Shifts) when missing and returns its database.
db::Database CreateShiftFolder(int shift);

// Drops every table of the folder of a close that never committed; a folder not made is left so.
void clearHalfMadeShiftFolder(int shift);

// Throws CopyMismatch when the two tables differ in layout or rows.
void verifyCopy(const db::Database& from, const db::Database& to, std::string_view table);

}  // namespace qem::domain::shiftarchive
