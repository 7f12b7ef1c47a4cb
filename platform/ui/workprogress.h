#pragma once
// What a long piece of work tells the person waiting for it: the windows show it in a
// progress window, tests and batch callers need not listen.

#include <string_view>

namespace qem::ui {

class WorkProgress {
public:
    virtual ~WorkProgress() = default;

    // A new stage of `steps` steps under `caption` ("Backup Files......").
    virtual void begin(std::string_view /*caption*/, int /*steps*/) {}
    // One step done; `item` names it when it has a name (a file), else empty.
    virtual void step(std::string_view /*item*/ = {}) {}
};

// Listens to nothing.
WorkProgress& noProgress();

}  // namespace qem::ui
