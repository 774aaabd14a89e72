#pragma once

#include <algorithm>
#include <vector>

#include "model/design.h"

namespace vun {

// The slots of a table that hold objects: 1 … count − 1 for the count (`lastbutton` or
// `lastbargraph`) as a file or a caller left it, never the template slot and never past the table.
struct UsedSlots {
    int bound = 1;  // one past the last slot in use, 1 … kSlots

    // Visits the slots in ascending order.
    struct Iterator {
        int slot;
        int operator*() const { return slot; }
        Iterator& operator++() {
            ++slot;
            return *this;
        }
        bool operator==(const Iterator&) const = default;
    };

    bool contains(int slot) const { return slot >= 1 && slot < bound; }
    Iterator begin() const { return {1}; }
    Iterator end() const { return {bound}; }
};

inline UsedSlots usedSlots(int count) {
    return UsedSlots{std::clamp(count, 1, kSlots)};
}
inline UsedSlots usedButtonSlots(const Design& design) {
    return usedSlots(design.lastbutton);
}
inline UsedSlots usedBargraphSlots(const Design& design) {
    return usedSlots(design.lastbargraph);
}

// The keys that the panel keeps a memory cell for; only buttons with one of them are drawn.
inline constexpr int kLowestDrawnKey = 0;
inline constexpr int kHighestDrawnKey = 255;

inline bool isDrawnKey(int key) {
    return key >= kLowestDrawnKey && key <= kHighestDrawnKey;
}

// The slots of the buttons with a drawn key in the order the page stacks them: by key, and within
// one key by slot, so a higher key lies over a lower one.
std::vector<int> buttonsByKey(const Design& design);

}  // namespace vun
