// A member the row struct lacks must not compile: with QEM_COMPILE_FAIL this names SaleTemp's
// PluCode without its last letter.
#include "tables/rows/saletemp.h"

[[maybe_unused]] static void setPluCode(qem::row::SaleTemp& line)
{
#ifdef QEM_COMPILE_FAIL
    line.PluCod = 1.0;
#else
    line.PluCode = 1.0;
#endif
}
