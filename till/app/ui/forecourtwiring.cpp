#include "till/app/ui/forecourtwiring.h"

#include "till/app/tillsaledesk.h"
#include "till/app/ui/mainscreen.h"

#include <utility>

namespace qem::till {

TillForecourt& attachForecourt(TMainScreen& screen, TillSaleDesk& desk, TillForecourtServices services)
{
    auto& forecourt = screen.createForecourt(std::move(services));
    desk.hooks().GetCurrentStack = [&forecourt](int pump) { return forecourt.display().GetCurrentStack(pump); };
    desk.hooks().RefreshStackStates = [&forecourt] { forecourt.RefreshStackStates(); };
    screen.setForecourtKeys({.dropPreset = [&forecourt](int pump) { forecourt.DeAuthorisePump(pump); },
                             .toggleSaleLists = [&forecourt] { forecourt.lists().CollapseButtonClick(); }});
    return forecourt;
}

}  // namespace qem::till
