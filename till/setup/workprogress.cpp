/*
 * Gives callers that show no progress one shared object, built on first use.
 */
#include "till/setup/workprogress.h"

namespace qem::till::setup {

WorkProgress& noProgress()
{
    static WorkProgress silent;
    return silent;
}

}  // namespace qem::till::setup
