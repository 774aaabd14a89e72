// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/design.h"
#include "render/drawsurface.h"
#include "render/imagesurface.h"
#include "render/paintview.h"

namespace vun {

// The canvas pixels that erasing and drawing one object may touch: its outer rectangle, wide
// outlines and marker, the bitmap, and the rectangles of its text lines wherever they stand. Empty
// for a slot that is not drawn.
CanvasRect buttonExtent(const Design& design, int slot);
CanvasRect bargraphExtent(const Design& design, int slot);

// Whether an update drew the whole canvas again or only some areas of it.
struct PageUpdate {
    bool whole = false;
    std::vector<CanvasRect> areas;
};

// What the canvas picture shows, object by object, as it was last drawn. After an edit it finds
// what changed by comparing the design with that, and draws again only the areas that the changed
// objects covered before and cover now, clipped to them, with every object that meets them in the
// page's drawing order; the picture then equals a full redraw of the design. Where much changed,
// or anything of the page as a whole, it draws the whole canvas anew.
class PageDamage {
public:
    // Draws the whole canvas: the window colour outside the page frame, then the page.
    PageUpdate redrawAll(const Design& design, ImageSurface& surface);
    // Brings the picture up to date with the design; nothing drawn when nothing changed.
    PageUpdate bringUpToDate(const Design& design, ImageSurface& surface);
    // Forgets what the picture shows, so that the next update draws it whole.
    void forget() { m_valid = false; }
    // Whether the picture was drawn since it was last forgotten.
    bool holdsPicture() const { return m_valid; }

private:
    // What one slot showed: its record, whether it was drawn, its marker, and the pixels it covers.
    template <typename Record>
    struct Drawn {
        Record record{};
        bool used = false;
        Marker marker = Marker::Plain;
        CanvasRect extent{};
    };
    // What the page as a whole looked like; any change of it draws the canvas whole.
    struct PageLook {
        int width = 0;
        int height = 0;
        ColorRef window = 0;
        PageSettings page;
        std::uint64_t library = 0;
        std::array<int, kSnapSize> snap_x{};
        std::array<int, kSnapSize> snap_y{};
    };

    bool samePage(const Design& design, const ImageSurface& surface) const;
    void record(const Design& design, const ImageSurface& surface);
    // Notes the slots whose look changed and the areas they cover, old and new; false when
    // there are too many to draw alone.
    bool findChanges(const Design& design, std::vector<CanvasRect>& damage);
    void redrawArea(const Design& design, ImageSurface& surface, const CanvasRect& area) const;

    bool m_valid = false;
    PageLook m_look;
    // The pixels that the page and its frame cover.
    CanvasRect m_frame{};
    std::array<Drawn<ButtonRecord>, kSlots> m_buttons{};
    std::array<Drawn<BargraphRecord>, kSlots> m_bargraphs{};
    int m_button_bound = 1;
    int m_bargraph_bound = 1;
    // The buttons in drawing order, as last drawn.
    std::vector<int> m_order;
    bool m_order_stale = true;
};

}  // namespace vun
