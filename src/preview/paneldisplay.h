// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/geometry.h"

namespace vun {

// The panel's screen as the script commands draw on it. Colours are panel colour numbers that the
// machine has checked against the panel type; coordinates are page pixels, and whatever falls
// beyond the page is lost.
class PanelDisplay {
public:
    virtual ~PanelDisplay() = default;

    // The page's size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;

    // The whole page in `color`.
    virtual void clear(int color) = 0;
    // A 1-pixel outline along the border pixels of `rect` in `outline`, the inside in `fill`
    // unless none is given; nothing when `rect` is empty.
    virtual void rectangle(const PageRect& rect, int outline, std::optional<int> fill) = 0;
    // Library bitmap `number` centred on (x, y); nothing for a number the library does not hold.
    virtual void bitmap(int color, int number, std::int64_t x, std::int64_t y) = 0;
    // One line of Windows-1252 text in the font of `textstyle`, centred in `rect` and clipped to it.
    virtual void textLine(int color, std::string_view text, const PageRect& rect, int textstyle) = 0;
};

}  // namespace vun
