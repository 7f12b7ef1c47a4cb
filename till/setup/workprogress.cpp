#include "till/setup/workprogress.h"

namespace qem::setup {

WorkProgress& noProgress()
{
    static WorkProgress silent;
    return silent;
}

}  // namespace qem::setup
