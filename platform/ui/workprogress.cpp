/*
 * Hands out one shared listener whose callbacks do nothing.
 */
#include "platform/ui/workprogress.h"

namespace qem::ui {

WorkProgress& noProgress()
{
    static WorkProgress silent;
    return silent;
}

}  // namespace qem::ui
