// A field name the layout lacks must not compile: with QEM_COMPILE_FAIL this names SaleTemp's
// PluCode without its last letter.
#include "tables/fieldnames.h"

#ifdef QEM_COMPILE_FAIL
[[maybe_unused]] constexpr auto pluCode = qem::field::SaleTemp::PluCod;
#else
[[maybe_unused]] constexpr auto pluCode = qem::field::SaleTemp::PluCode;
#endif
