/*
 * Maps each action to the step that opens its window and runs it from a menu entry, with the
 * entry's feature lock in between. Entries sharing an action share one opener.
 */
#include "backoffice/core/openers.h"

namespace qem::backoffice::core {

namespace {

std::size_t slot(Action action)
{
    return static_cast<std::size_t>(action);
}

}  // namespace

void OpenerRegistry::add(Action action, Opener opener)
{
    openers_.at(slot(action)) = std::move(opener);
}

bool OpenerRegistry::has(Action action) const
{
    return static_cast<bool>(openers_.at(slot(action)));
}

void OpenerRegistry::run(const MenuEntry& entry) const
{
    const Opener& opener = openers_.at(slot(entry.action));
    // Tested before the lock, so no password is asked for an entry that opens nothing.
    if (!opener)
        return;
    if (!entry.feature.empty() && lock_.mayEnter && !lock_.mayEnter(entry.feature))
        return;
    opener();
}

bool OpenerRegistry::hasRightClick(const MenuEntry& entry) const
{
    // Includes the test that editProtection is set, so rightClick() can call it directly.
    return entry.place == Place::Picture && !entry.feature.empty() && static_cast<bool>(lock_.editProtection);
}

void OpenerRegistry::rightClick(const MenuEntry& entry) const
{
    if (hasRightClick(entry))
        lock_.editProtection(entry.feature);
}

}  // namespace qem::backoffice::core
