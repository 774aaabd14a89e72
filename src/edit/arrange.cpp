// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "edit/arrange.h"

#include <algorithm>
#include <cstdint>

#include "edit/editsupport.h"

namespace vun {

namespace {

std::size_t at(int slot) {
    return static_cast<std::size_t>(slot);
}

// One selected object as the arranging rules see it: its centre to move and its size.
struct Placed {
    int* x;
    int* y;
    int w;
    int h;

    int* centre(Axis axis) const { return axis == Axis::Horizontal ? x : y; }
    int size(Axis axis) const { return axis == Axis::Horizontal ? w : h; }
    ObjectSpan span(Axis axis) const { return objectSpan(*centre(axis), size(axis)); }
};

// The selected objects in pick order: bargraphs, then buttons, each by slot.
std::vector<Placed> placedSelection(Design& design) {
    const SelectedObjects objects = selectedObjects(design);
    std::vector<Placed> placed;
    placed.reserve(static_cast<std::size_t>(objects.count()));
    for (const int s : objects.bargraphs) {
        BargraphRecord& g = design.bargraphs[at(s)];
        placed.push_back({&g.pos_x, &g.pos_y, g.size_x, g.size_y});
    }
    for (const int s : objects.buttons) {
        ButtonRecord& b = design.buttons[at(s)];
        placed.push_back({&b.pos_x, &b.pos_y, b.size_x, b.size_y});
    }
    return placed;
}

int pageSide(const Design& design, Axis axis) {
    return axis == Axis::Horizontal ? design.page.res_x : design.page.res_y;
}

// Stores a new centre that lies on the page; true when it changed.
bool moveTo(int& centre, std::int64_t wanted, int size, int res) {
    const std::int64_t placed = centreInsidePage(wanted, size, res);
    if (!fitsInt(placed) || placed == centre) return false;
    centre = static_cast<int>(placed);
    return true;
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

Axis axisOf(AlignEdge edge) {
    return edge == AlignEdge::Left || edge == AlignEdge::Centre || edge == AlignEdge::Right ? Axis::Horizontal
                                                                                            : Axis::Vertical;
}

// The centre at which an object of `size` has the edge `edge` on the selection's line.
std::int64_t alignedCentre(AlignEdge edge, const PageRect& b, int size) {
    const std::int64_t half = size / 2;
    switch (edge) {
        case AlignEdge::Left:
            return b.left + half;
        case AlignEdge::Right:
            return b.right - half;
        case AlignEdge::Top:
            return b.top + half;
        case AlignEdge::Bottom:
            return b.bottom - half;
        case AlignEdge::Centre:
            return floorDiv(b.left + b.right, 2);
        case AlignEdge::Middle:
            return floorDiv(b.top + b.bottom, 2);
    }
    return 0;
}

bool hasCurrentObject(const Design& design) {
    return isButtonSlot(design, design.cur_button) || isBargraphSlot(design, design.cur_bargraph);
}

std::int64_t scaled(std::int64_t value, int to, int from) {
    if (from <= 0) return value;
    const std::int64_t twice = 2 * value * to;
    // Half a pixel rounds away from zero.
    return twice >= 0 ? (twice + from) / (2 * from) : -((-twice + from) / (2 * from));
}

// A scaled size of an object that had one keeps at least one pixel.
int scaledSize(int size, int to, int from) {
    const std::int64_t s = scaled(size, to, from);
    if (size > 0 && s < 1) return 1;
    return fitsInt(s) ? static_cast<int>(s) : size;
}

int scaledPosition(int pos, int to, int from) {
    const std::int64_t p = scaled(pos, to, from);
    return fitsInt(p) ? static_cast<int>(p) : pos;
}

}  // namespace

std::optional<PageRect> selectionBounds(const Design& design) {
    std::optional<PageRect> bounds;
    const auto take = [&bounds](int x, int y, int w, int h) {
        const PageRect b = objectBounds(x, y, w, h);
        if (!bounds) {
            bounds = b;
            return;
        }
        bounds->left = std::min(bounds->left, b.left);
        bounds->top = std::min(bounds->top, b.top);
        bounds->right = std::max(bounds->right, b.right);
        bounds->bottom = std::max(bounds->bottom, b.bottom);
    };
    const SelectedObjects objects = selectedObjects(design);
    for (const int s : objects.bargraphs) {
        const BargraphRecord& g = design.bargraphs[at(s)];
        take(g.pos_x, g.pos_y, g.size_x, g.size_y);
    }
    for (const int s : objects.buttons) {
        const ButtonRecord& b = design.buttons[at(s)];
        take(b.pos_x, b.pos_y, b.size_x, b.size_y);
    }
    return bounds;
}

bool canAlign(const Design& design) {
    return selectedCount(design) >= kObjectsToAlign;
}

bool canDistribute(const Design& design) {
    return selectedCount(design) >= kObjectsToDistribute;
}

bool canMatchSize(const Design& design) {
    return canAlign(design) && hasCurrentObject(design);
}

bool alignSelection(Design& design, AlignEdge edge) {
    if (!canAlign(design)) return false;
    const PageRect bounds = *selectionBounds(design);
    const Axis axis = axisOf(edge);
    bool changed = false;
    for (const Placed& p : placedSelection(design))
        changed |= moveTo(*p.centre(axis), alignedCentre(edge, bounds, p.size(axis)), p.size(axis),
                          pageSide(design, axis));
    return changed;
}

bool distributeSelection(Design& design, Axis axis) {
    if (!canDistribute(design)) return false;
    std::vector<Placed> placed = placedSelection(design);
    std::stable_sort(placed.begin(), placed.end(), [axis](const Placed& a, const Placed& b) {
        return a.span(axis).low < b.span(axis).low;
    });
    const ObjectSpan first = placed.front().span(axis);
    const ObjectSpan last = placed.back().span(axis);
    std::int64_t free = last.high - first.low + 1;
    for (const Placed& p : placed) free -= p.span(axis).high - p.span(axis).low + 1;
    const auto gaps = static_cast<std::int64_t>(placed.size() - 1);
    const std::int64_t gap = floorDiv(free, gaps);
    const std::int64_t wider = free - gap * gaps;
    std::int64_t next = first.high + 1;
    bool changed = false;
    for (std::size_t i = 1; i + 1 < placed.size(); ++i) {
        const Placed& p = placed[i];
        const ObjectSpan span = p.span(axis);
        const std::int64_t low = next + gap + (static_cast<std::int64_t>(i) <= wider ? 1 : 0);
        changed |= moveTo(*p.centre(axis), low + p.size(axis) / 2, p.size(axis), pageSide(design, axis));
        next = low + (span.high - span.low) + 1;
    }
    return changed;
}

int buttonSizeWithin(int size, int res) {
    return std::clamp(size, kSmallestFieldSize, std::max(res, kSmallestFieldSize));
}

void fitBargraphExtent(BargraphRecord& bargraph, int w, int h) {
    const bool horizontal = bargraph.style_form == kBargraphHorizontal;
    if (!horizontal && bargraph.style_form != kBargraphVertical) return;
    bargraph.size_set = horizontal ? h : w;
    const std::int64_t along = horizontal ? w : h;
    const std::int64_t range = std::int64_t{bargraph.max} - bargraph.min;
    if (range > 0) {
        const std::int64_t multi = std::max<std::int64_t>(1, (along + range / 2) / range);
        if (fitsInt(multi)) bargraph.multi = static_cast<int>(multi);
    }
    applyBargraphExtent(bargraph);
}

bool matchCurrentSize(Design& design, Extent extent) {
    if (!canMatchSize(design)) return false;
    const bool width = extent != Extent::Height;
    const bool height = extent != Extent::Width;
    const bool from_button = isButtonSlot(design, design.cur_button);
    const int w = from_button ? design.buttons[at(design.cur_button)].size_x
                              : design.bargraphs[at(design.cur_bargraph)].size_x;
    const int h = from_button ? design.buttons[at(design.cur_button)].size_y
                              : design.bargraphs[at(design.cur_bargraph)].size_y;
    const SelectedObjects objects = selectedObjects(design);
    bool changed = false;
    for (const int s : objects.buttons) {
        if (from_button && s == design.cur_button) continue;
        ButtonRecord& b = design.buttons[at(s)];
        const ButtonRecord before = b;
        if (width) b.size_x = buttonSizeWithin(w, design.page.res_x);
        if (height) b.size_y = buttonSizeWithin(h, design.page.res_y);
        changed |= b.size_x != before.size_x || b.size_y != before.size_y;
    }
    for (const int s : objects.bargraphs) {
        if (!from_button && s == design.cur_bargraph) continue;
        BargraphRecord& g = design.bargraphs[at(s)];
        const BargraphRecord before = g;
        fitBargraphExtent(g, width ? w : g.size_x, height ? h : g.size_y);
        changed |= !(g == before);
    }
    return changed;
}

bool moveSelectionByStep(Design& design, int dx, int dy) {
    const std::optional<PageRect> bounds = selectionBounds(design);
    if (!bounds) return false;
    const std::int64_t step_x = std::int64_t{dx} * editGridStep(design.page.grid_x);
    const std::int64_t step_y = std::int64_t{dy} * editGridStep(design.page.grid_y);
    // Only the leading edge must stay inside, so a selection that hangs over an edge comes back.
    if (step_x < 0 && bounds->left + step_x < 0) return false;
    if (step_x > 0 && bounds->right + step_x >= design.page.res_x) return false;
    if (step_y < 0 && bounds->top + step_y < 0) return false;
    if (step_y > 0 && bounds->bottom + step_y >= design.page.res_y) return false;
    if (step_x == 0 && step_y == 0) return false;
    for (const Placed& p : placedSelection(design))
        if (!fitsInt(*p.x + step_x) || !fitsInt(*p.y + step_y)) return false;
    shiftSelection(design, static_cast<int>(step_x), static_cast<int>(step_y));
    return true;
}

void shiftSelection(Design& design, int dx, int dy) {
    for (const Placed& p : placedSelection(design)) {
        *p.x += dx;
        *p.y += dy;
    }
}

bool resizeSelectedButtons(Design& design, Axis axis, bool grow) {
    bool changed = false;
    for (const int s : selectedObjects(design).buttons) {
        ButtonRecord& b = design.buttons[at(s)];
        int& size = axis == Axis::Horizontal ? b.size_x : b.size_y;
        if (const std::optional<int> resized = resizedBy(size, grow)) {
            size = *resized;
            changed = true;
        }
    }
    return changed;
}

EditResult deleteSelection(Design& design) {
    const SelectedObjects objects = selectedObjects(design);
    if (objects.empty()) return handled();
    // From the highest slot down, so that each delete leaves the lower slots where they are.
    for (auto s = objects.buttons.rbegin(); s != objects.buttons.rend(); ++s) deleteButton(design, *s);
    for (auto s = objects.bargraphs.rbegin(); s != objects.bargraphs.rend(); ++s) deleteBargraph(design, *s);
    return handled();
}

bool scalePage(Design& design, int typed_w, int typed_h, std::vector<RuleNote>& notes) {
    const int from_w = design.page.res_x;
    const int from_h = design.page.res_y;
    resizePage(design, typed_w, typed_h, notes);
    const int to_w = design.page.res_x;
    const int to_h = design.page.res_y;
    if (to_w == from_w && to_h == from_h) return false;
    for (const int s : usedButtonSlots(design)) {
        ButtonRecord& b = design.buttons[at(s)];
        b.pos_x = scaledPosition(b.pos_x, to_w, from_w);
        b.pos_y = scaledPosition(b.pos_y, to_h, from_h);
        b.size_x = scaledSize(b.size_x, to_w, from_w);
        b.size_y = scaledSize(b.size_y, to_h, from_h);
    }
    for (const int s : usedBargraphSlots(design)) {
        BargraphRecord& g = design.bargraphs[at(s)];
        g.pos_x = scaledPosition(g.pos_x, to_w, from_w);
        g.pos_y = scaledPosition(g.pos_y, to_h, from_h);
        fitBargraphExtent(g, scaledSize(g.size_x, to_w, from_w), scaledSize(g.size_y, to_h, from_h));
    }
    return true;
}

}  // namespace vun
