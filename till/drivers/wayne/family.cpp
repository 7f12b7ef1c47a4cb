/*
 * Maps each Wayne protocol code to its pump family, two codes to a family, and any other code to
 * nothing.
 */
#include "till/drivers/wayne/family.h"

namespace qem::till::drivers::wayne {

std::optional<Family> familyOfProtocol(int protocolCode)
{
    switch (protocolCode) {
    case 5:
    case 11: return Family::Direct;
    case 9:
    case 12: return Family::IGem;
    case 6:
    case 7: return Family::M70;
    default: return std::nullopt;
    }
}

}  // namespace qem::till::drivers::wayne
