// Tally lists: amounts summed under a text key, kept in the order keys first appear.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zwp
{

struct TallyEntry {
    std::string key;
    int64_t amount = 0;
};
using TallyList = std::vector<TallyEntry>;

// Adds `amount` under `key` (letter case ignored); a new key goes to the end.
void addToTally(TallyList &list, int64_t amount, std::string_view key);

} // namespace zwp
