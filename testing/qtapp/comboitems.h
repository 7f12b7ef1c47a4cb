#pragma once
// The texts a combo box offers, in order.

#include <QComboBox>

#include <string>
#include <vector>

namespace qem::testing::qtapp {

inline std::vector<std::string> itemsOf(const QComboBox& box)
{
    std::vector<std::string> items;
    for (int i = 0; i < box.count(); ++i)
        items.push_back(box.itemText(i).toStdString());
    return items;
}

}  // namespace qem::testing::qtapp
