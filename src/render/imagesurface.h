#pragma once

#include <QImage>

class QPainter;

#include <cstdint>
#include <optional>
#include <unordered_set>

#include "render/drawsurface.h"
#include "render/panelfont.h"

namespace vun {

// The colour in which the canvas outside the page frame starts: the platform style's window colour.
ColorRef canvasWindowColor();

// The window colour of a classic light desktop, for canvas pictures that look the same under every
// theme.
inline constexpr ColorRef kFixedWindowColor = 0xF0F0F0;

// The canvas picture: a 32-bit image the size of the canvas client area that the drawing
// operations paint into and the canvas window shows as it stands. Rectangles, dots and pixels
// are rasterised here pixel by pixel; text lines go through QPainter onto the same image.
class ImageSurface : public DrawSurface {
public:
    // An image of `width` × `height` pixels (negative sizes count as 0) in `window`, or in the
    // platform's window colour of the moment when none is given.
    ImageSurface(int width, int height, std::optional<ColorRef> window = std::nullopt);

    void rectangle(const CanvasRect& rect, const Pen& pen, ColorRef fill) override;
    void dot(std::int64_t x, std::int64_t y, ColorRef color) override;
    void pixel(std::int64_t x, std::int64_t y, ColorRef color) override;
    void textLine(std::string_view text, const CanvasRect& rect, const FontDescription& font,
                  ColorRef color) override;
    CanvasRect bounds() const override { return CanvasRect{0, 0, m_width, m_height}; }

    // Starts again with an image of the new size in the window colour.
    void resize(int width, int height);

    const QImage& image() const { return m_image; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // The colour of one pixel as a ColorRef; -1 outside the image.
    ColorRef colorAt(int x, int y) const;

private:
    // The part of the image a text line may paint: its rectangle within the image.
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
    // Starts a new record of drawn glyphs unless the last text line was drawn at the same place.
    void rememberGlyphsFor(const TextPlace& place);
    // Any other drawing may paint over the glyphs drawn so far.
    void forgetGlyphs();

    // Paints columns l … r − 1 of rows t … b − 1, clipped to the image, row by row.
    void fillArea(CanvasRect area, ColorRef color);
    void outlineSolid(const CanvasRect& area, const Pen& pen);
    void outlineDotted(const CanvasRect& area, ColorRef color);
    void setPixel(std::int64_t x, std::int64_t y, std::uint32_t value);
    // The start of pixel row y, 0 <= y < height, ready for writing.
    std::uint32_t* row(std::int64_t y);

    std::optional<ColorRef> m_window;
    QImage m_image;
    int m_width = 0;
    int m_height = 0;
    std::uint32_t* m_bits = nullptr;
    qsizetype m_stride = 0;
    FontCache m_fonts;
    // The glyphs drawn at one place since anything else was painted: place and byte by key.
    struct DrawnGlyphs {
        bool valid = false;
        TextPlace place;
        std::unordered_set<std::uint64_t> drawn;
    } m_glyphs;
};

}  // namespace vun
