/*
 * Joins root, the MivoBack folder and an optional part below it, adding a backslash only between
 * parts.
 */
#include "backoffice/core/folders.h"

namespace qem::backoffice::core {

std::string backOfficePath(std::string_view root, std::string_view below)
{
    std::string path(root);
    path += "\\MivoBack";
    if (!below.empty()) {
        path += '\\';
        path += below;
    }
    return path;
}

}  // namespace qem::backoffice::core
