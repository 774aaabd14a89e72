// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QImage>

class QPainter;

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "render/drawsurface.h"
#include "render/panelfont.h"

namespace vun {

// The colour in which the canvas outside the page frame starts: the platform style's window colour.
ColorRef canvasWindowColor();

// The window colour of a classic light desktop, for canvas pictures that look the same under every
// theme.
inline constexpr ColorRef kFixedWindowColor = 0xF0F0F0;

// A run of pixels of one row set to one value, as the surface writes them.
struct PixelSpan {
    std::int64_t y;
    std::int64_t x0;
    std::int64_t x1;
    std::uint32_t value;
};

// The canvas picture: a 32-bit image the size of the canvas client area that the drawing
// operations paint into and the canvas window shows as it stands. Everything is rasterised here
// with plain stores, text lines from the glyph ink that Qt drew once; fonts whose lines do not add
// up from their glyphs go through QPainter onto the same image. Drawing can be held to a clip, so
// that a part of the canvas can be drawn again alone.
class ImageSurface : public DrawSurface {
public:
    // An image of `width` × `height` pixels (negative sizes count as 0) in `window`, or in the
    // platform's window colour of the moment when none is given.
    ImageSurface(int width, int height, std::optional<ColorRef> window = std::nullopt);

    void rectangle(const CanvasRect& rect, const Pen& pen, ColorRef fill) override;
    void rectangles(std::span<const RectangleShape> shapes) override;
    void dot(std::int64_t x, std::int64_t y, ColorRef color) override;
    void pixel(std::int64_t x, std::int64_t y, ColorRef color) override;
    void textLine(std::string_view text, const CanvasRect& rect, const FontDescription& font,
                  ColorRef color) override;
    void dotGrid(std::span<const int> columns, std::span<const int> rows, std::int64_t offset,
                 ColorRef color) override;
    CanvasRect bounds() const override { return m_clip; }

    // Starts again with an image of the new size in the window colour.
    void resize(int width, int height);
    // Holds all drawing to `clip` within the image, until the next call.
    void setClip(const CanvasRect& clip);
    // Drawing anywhere on the image again.
    void clearClip() { setClip(CanvasRect{0, 0, m_width, m_height}); }
    // Keeps every run of pixels written from now on in `log`, none when it is null: the plain
    // stores that drawing comes down to, for measuring the drawing against them.
    void logWrites(std::vector<PixelSpan>* log) { m_log = log; }

    // The colour of the canvas outside the page frame.
    // The platform's colour is asked only for a surface that has none of its own, since a surface
    // drawn on another thread may not read the application's palette.
    ColorRef windowColor() const { return m_window ? *m_window : canvasWindowColor(); }
    // Paints `area` (within the clip) in the window colour, as the platform paints a window.
    void fillWindowColor(const CanvasRect& area);

    const QImage& image() const { return m_image; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // The colour of one pixel as a ColorRef; -1 outside the image.
    ColorRef colorAt(int x, int y) const;

private:
    // The part of the image a text line may paint: its rectangle within the clip.
    struct TextClip {
        std::int64_t l, t, r, b;
        bool operator==(const TextClip&) const = default;
    };
    // Where text lines are drawn: the clip, the top of the character cell, font and colour.
    struct TextPlace {
        TextClip clip{};
        std::int64_t top = 0;
        const PanelFont* font = nullptr;
        ColorRef color = 0;
        bool operator==(const TextPlace&) const = default;
    };

    void startTextPainter(QPainter& painter, const TextClip& clip, const PanelFont& font, ColorRef color);
    void drawWholeLine(std::string_view text, const CanvasRect& rect, const TextClip& clip,
                       const PanelFont& f, ColorRef color);
    // Writes the ink of the glyphs of `text` whose pen starts at `origin` (1/64 pixel).
    void inkLine(std::string_view text, std::int64_t origin, const TextPlace& place);
    // Keeps a record of the glyphs drawn at one place only once a second line comes there.
    bool drawnBefore(std::string_view text, std::int64_t origin, const TextPlace& place);
    // Any other drawing may paint over the glyphs drawn so far.
    void forgetGlyphs() { m_glyphs.valid = false; }

    // Paints columns l … r − 1 of rows t … b − 1, clipped, row by row.
    void fillArea(CanvasRect area, std::uint32_t value, std::uint32_t* bits);
    // The same, leaving out the pixels of `hole`.
    void fillAround(const CanvasRect& area, const CanvasRect& hole, std::uint32_t value, std::uint32_t* bits);
    // A rectangle whose fill leaves out `hole`, an area that the next drawing paints over whole.
    void paintRectangle(const CanvasRect& rect, const Pen& pen, ColorRef fill, const CanvasRect& hole);
    void outlineSolid(const CanvasRect& area, const Pen& pen, std::uint32_t* bits);
    void outlineDotted(const CanvasRect& area, ColorRef color, std::uint32_t* bits);
    bool inClip(std::int64_t x, std::int64_t y) const {
        return x >= m_clip.l && y >= m_clip.t && x < m_clip.r && y < m_clip.b;
    }
    // The pixel store, ready for writing; taken once per drawing operation, since a copy handed
    // out through image() may still share it and writing must detach.
    std::uint32_t* pixels();

    void logged(std::int64_t y, std::int64_t x0, std::int64_t x1, std::uint32_t value) {
        if (m_log != nullptr) m_log->push_back(PixelSpan{y, x0, x1, value});
    }

    std::optional<ColorRef> m_window;
    std::vector<PixelSpan>* m_log = nullptr;
    QImage m_image;
    int m_width = 0;
    int m_height = 0;
    CanvasRect m_clip{};
    qsizetype m_stride = 0;
    // A row as it read before the grid dots were drawn on it.
    std::vector<std::uint32_t> m_row_before;
    FontCache m_fonts;
    // The glyphs drawn at one place since anything else was painted. The first line there is
    // only remembered; its glyphs and those of the lines after it go into `drawn` by key.
    struct DrawnGlyphs {
        bool valid = false;
        TextPlace place;
        std::string first_text;
        std::int64_t first_origin = 0;
        bool keyed = false;
        std::unordered_set<std::uint64_t> drawn;
    } m_glyphs;
};

}  // namespace vun
