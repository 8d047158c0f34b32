#include "model/panel.h"

namespace zwp {

std::string ComboBox::text() const
{
    return itemIndex >= 0 && itemIndex < static_cast<int>(items.size()) ? items[itemIndex] : std::string();
}

void ComboBox::selectText(const std::string &t)
{
    itemIndex = -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == t) {
            itemIndex = static_cast<int>(i);
            return;
        }
}

} // namespace zwp
