#pragma once
// A field's name as the code names it: the constants of every table's fields are generated from
// the layouts (tables/fieldnames.h, `qem::field::SaleTemp::PluCode`), so a name that the layout
// lacks does not compile. A FieldName goes wherever the engine takes a field's name.

#include <initializer_list>
#include <string>
#include <string_view>

namespace qem::db {

struct FieldName {
    std::string_view name;

    constexpr operator std::string_view() const { return name; }
};

// Several fields as the engine takes them for a look-up or an order: "LoggedIn;Username".
inline std::string fieldList(std::initializer_list<FieldName> fields)
{
    std::string list;
    for (const FieldName& field : fields) {
        if (!list.empty())
            list += ';';
        list += field.name;
    }
    return list;
}

}  // namespace qem::db
