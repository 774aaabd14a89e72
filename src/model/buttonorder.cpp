// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "model/buttonorder.h"

#include <algorithm>

namespace vun {

std::vector<int> buttonsByKey(const Design& design) {
    std::vector<int> slots;
    for (const int slot : usedButtonSlots(design)) {
        if (isDrawnKey(design.buttons[static_cast<std::size_t>(slot)].key)) slots.push_back(slot);
    }
    std::stable_sort(slots.begin(), slots.end(), [&](int a, int b) {
        return design.buttons[static_cast<std::size_t>(a)].key <
               design.buttons[static_cast<std::size_t>(b)].key;
    });
    return slots;
}

}  // namespace vun
