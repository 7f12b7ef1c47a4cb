#pragma once
// What each action of the main window opens. The tasks that bring a window register it here under
// its action; an entry whose action has nothing registered is shown greyed.
//
//     openers.add(Action::AddEditGroups, [&] { showModal<TfrmAddEditgrp>(...); });

#include "backoffice/core/menu.h"

#include <array>
#include <functional>
#include <string_view>

namespace qem::backoffice::core {

using Opener = std::function<void()>;

// The master-password lock of single features: whether a person may enter the feature now (it
// asks for the password when the feature is protected), and the feature's lock set-up.
struct FeatureLock {
    std::function<bool(std::string_view feature)> mayEnter;
    std::function<void(std::string_view feature)> editProtection;
};

class OpenerRegistry {
public:
    // Registers `opener` for `action`, replacing what was there; an empty one unregisters.
    void add(Action action, Opener opener);
    bool has(Action action) const;

    // Runs the entry's action, behind the entry's feature lock when it has one. Nothing when the
    // action has no opener.
    void run(const MenuEntry& entry) const;
    // A right click (no modifier key) on the entry: the lock set-up of its feature, when it has one.
    void rightClick(const MenuEntry& entry) const;
    // Whether a right click on the entry opens something.
    bool hasRightClick(const MenuEntry& entry) const;

    void setFeatureLock(FeatureLock lock) { lock_ = std::move(lock); }

private:
    std::array<Opener, kActionCount> openers_{};
    FeatureLock lock_;
};

}  // namespace qem::backoffice::core
