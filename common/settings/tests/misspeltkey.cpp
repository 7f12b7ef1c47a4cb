// A settings key the catalogue lacks must not compile: with QEM_COMPILE_FAIL this names
// [Main] PumpNumber without its last letter.
#include "common/settings/qemposini.h"

#ifdef QEM_COMPILE_FAIL
[[maybe_unused]] constexpr auto pumpCount = qem::settings::qempos::Main::PumpNumbe;
#else
[[maybe_unused]] constexpr auto pumpCount = qem::settings::qempos::Main::PumpNumber;
#endif
