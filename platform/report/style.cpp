/*
 * Makes the upright, regular-weight DejaVu Sans Mono font in the size asked for.
 */
#include "platform/report/style.h"

namespace qem::report {

Font fixedPitchFont(double points)
{
    return Font{"DejaVu Sans Mono", points, false, false};
}

}  // namespace qem::report
