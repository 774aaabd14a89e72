// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/textlayout.h"

namespace vun {

std::int64_t lineAdvance(const ByteAdvances& advances, std::string_view text) {
    std::int64_t pen = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        pen = byte == '\t' ? (pen / kTabStop + 1) * kTabStop : pen + advances.advance[byte];
    }
    return pen;
}

}  // namespace vun
