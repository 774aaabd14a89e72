// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QImage>

#include "model/design.h"
#include "preview/paneldisplay.h"
#include "render/imagesurface.h"

namespace vun {

// The panel's screen for a design's page, drawn with the canvas's own surface, fonts and bitmap
// rule in the colours of the design's panel type, so that a script and the canvas paint alike.
class PanelScreen : public PanelDisplay {
public:
    explicit PanelScreen(const Design& design);

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    void clear(int color) override;
    void rectangle(const PageRect& rect, int outline, std::optional<int> fill) override;
    void bitmap(int color, int number, std::int64_t x, std::int64_t y) override;
    void textLine(int color, std::string_view text, const PageRect& rect, int textstyle) override;

    // The page as it stands, res_x × res_y pixels.
    QImage picture() const;
    // Where the page stands in the surface's image, empty for a page without pixels.
    QRect pictureArea() const;
    // The surface, in canvas coordinates: page pixel (x, y) at (x + 4, y + 4).
    const ImageSurface& surface() const { return m_surface; }

private:
    ColorRef colorOf(int number) const;

    int m_paneltyp;
    int m_width;
    int m_height;
    ImageSurface m_surface;
    BitmapLibrary m_bitmaps;
};

}  // namespace vun
