/*
 * Sums amounts by a linear search that ignores letter case; an entry keeps the spelling it was
 * first given.
 */
#include "bom/tally.h"

#include "base/strings.h"

namespace zwp
{

void addToTally(TallyList &list, int64_t amount, std::string_view key)
{
    for (TallyEntry &entry : list) {
        if (equalsIgnoreCase(entry.key, key)) {
            entry.amount += amount;
            return;
        }
    }
    list.push_back({std::string(key), amount});
}

} // namespace zwp
