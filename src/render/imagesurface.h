#pragma once

#include <QImage>

#include <cstdint>

#include "render/drawsurface.h"
#include "render/panelfont.h"

namespace vun {

// The canvas picture: a 32-bit image the size of the canvas client area that the drawing
// operations paint into and the canvas window shows as it stands. Rectangles, dots and pixels
// are rasterised here pixel by pixel; text lines go through QPainter onto the same image.
class ImageSurface : public DrawSurface {
public:
    // An image of `width` × `height` pixels (negative sizes count as 0) in the window colour.
    ImageSurface(int width, int height);

    void rectangle(const CanvasRect& rect, const Pen& pen, ColorRef fill) override;
    void dot(std::int64_t x, std::int64_t y, ColorRef color) override;
    void pixel(std::int64_t x, std::int64_t y, ColorRef color) override;
    void textLine(std::string_view text, const CanvasRect& rect, const FontDescription& font,
                  ColorRef color) override;

    // Starts again with an image of the new size in the window colour.
    void resize(int width, int height);

    const QImage& image() const { return m_image; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // The colour of one pixel as a ColorRef; -1 outside the image.
    ColorRef colorAt(int x, int y) const;

private:
    // Paints columns l … r − 1 of rows t … b − 1, clipped to the image, row by row.
    void fillArea(CanvasRect area, ColorRef color);
    void outlineSolid(const CanvasRect& area, const Pen& pen);
    void outlineDotted(const CanvasRect& area, ColorRef color);
    void setPixel(std::int64_t x, std::int64_t y, std::uint32_t value);
    // The start of pixel row y, 0 <= y < height, ready for writing.
    std::uint32_t* row(std::int64_t y);

    QImage m_image;
    int m_width = 0;
    int m_height = 0;
    std::uint32_t* m_bits = nullptr;
    qsizetype m_stride = 0;
    FontCache m_fonts;
};

// The colour in which the canvas outside the page frame starts: the platform style's window colour.
ColorRef canvasWindowColor();

}  // namespace vun
