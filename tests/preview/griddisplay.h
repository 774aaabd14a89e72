// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "preview/paneldisplay.h"

namespace vun::test {

// A panel screen of colour numbers, one per page pixel, that also keeps the bitmap and text calls.
class GridDisplay : public PanelDisplay {
public:
    struct Bitmap {
        int color, number;
        std::int64_t x, y;
    };
    struct Text {
        int color;
        std::string text;
        PageRect rect;
        int textstyle;
    };

    GridDisplay(int width, int height) : m_width(width), m_height(height), m_pixels(width * height, -1) {}

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    void clear(int color) override { std::fill(m_pixels.begin(), m_pixels.end(), color); }
    void rectangle(const PageRect& r, int outline, std::optional<int> fill) override {
        for (std::int64_t y = std::max<std::int64_t>(r.top, 0);
             y <= std::min<std::int64_t>(r.bottom, m_height - 1); ++y)
            for (std::int64_t x = std::max<std::int64_t>(r.left, 0);
                 x <= std::min<std::int64_t>(r.right, m_width - 1); ++x) {
                const bool border = x == r.left || x == r.right || y == r.top || y == r.bottom;
                if (border || fill)
                    m_pixels[static_cast<std::size_t>(y * m_width + x)] = border ? outline : *fill;
            }
    }
    void bitmap(int color, int number, std::int64_t x, std::int64_t y) override {
        bitmaps.push_back(Bitmap{color, number, x, y});
    }
    void textLine(int color, std::string_view text, const PageRect& rect, int textstyle) override {
        texts.push_back(Text{color, std::string(text), rect, textstyle});
    }

    int at(int x, int y) const { return m_pixels[static_cast<std::size_t>(y * m_width + x)]; }
    // The pixels of colour `color` in the top left `width` × `height` pixels as rows of '#' and
    // '.', for comparing small pictures.
    std::string region(int color, int width, int height) const {
        std::string out;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) out += at(x, y) == color ? '#' : '.';
            out += '\n';
        }
        return out;
    }

    std::vector<Bitmap> bitmaps;
    std::vector<Text> texts;

private:
    int m_width;
    int m_height;
    std::vector<int> m_pixels;
};

}  // namespace vun::test
