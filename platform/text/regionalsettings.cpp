/*
 * Keeps one settings object for the whole process, created with the defaults on first use.
 */
#include "platform/text/regionalsettings.h"

namespace qem::text {
namespace {

RegionalSettings& currentSettings()
{
    static RegionalSettings settings;
    return settings;
}

}  // namespace

const RegionalSettings& RegionalSettings::current()
{
    return currentSettings();
}

void RegionalSettings::setCurrent(const RegionalSettings& settings)
{
    // Assigned in place, so a reference obtained earlier from current() shows the new values.
    currentSettings() = settings;
}

// previous_ has to be a copy, taken before setCurrent overwrites the object that current() refers
// to.
ScopedRegionalSettings::ScopedRegionalSettings(const RegionalSettings& settings)
    : previous_(RegionalSettings::current())
{
    RegionalSettings::setCurrent(settings);
}

ScopedRegionalSettings::~ScopedRegionalSettings()
{
    RegionalSettings::setCurrent(previous_);
}

}  // namespace qem::text
