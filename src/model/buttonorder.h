// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <vector>

#include "model/design.h"

namespace vun {

// The keys that the panel keeps a memory cell for; only buttons with one of them are drawn.
inline constexpr int kLowestDrawnKey = 0;
inline constexpr int kHighestDrawnKey = 255;

inline bool isDrawnKey(int key) {
    return key >= kLowestDrawnKey && key <= kHighestDrawnKey;
}

// Whether a button of the page has `key`: a tap of the key reaches the page's scripts only then.
inline bool hasButtonWithKey(const Design& design, int key) {
    for (const int slot : usedButtonSlots(design))
        if (design.buttons[static_cast<std::size_t>(slot)].key == key) return true;
    return false;
}

// The slots of the buttons with a drawn key in the order the page stacks them: by key, and within
// one key by slot, so a higher key lies over a lower one.
std::vector<int> buttonsByKey(const Design& design);

}  // namespace vun
