// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "edit/smartguides.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "edit/editsupport.h"
#include "edit/selection.h"

namespace vun {

namespace {

std::size_t at(int slot) {
    return static_cast<std::size_t>(slot);
}

// The low edge, centre and high edge of an object along one axis.
std::array<std::int64_t, 3> linesOf(std::int64_t centre, int size) {
    const ObjectSpan span = objectSpan(centre, size);
    return {span.low, centre, span.high};
}

// Calls `visit` with the lines of every object that is not selected, then with the page's centre,
// with whether only the dragged object's centre may lie on the line.
template <typename Visit>
void forEachTarget(const Design& design, Axis axis, Visit&& visit) {
    const bool across = axis == Axis::Horizontal;
    for (const int s : usedBargraphSlots(design)) {
        if (isSelected(design, {ObjectKind::Bargraph, s}) || s == design.drag_bargraph) continue;
        const BargraphRecord& g = design.bargraphs[at(s)];
        for (const std::int64_t line : linesOf(across ? g.pos_x : g.pos_y, across ? g.size_x : g.size_y))
            visit(line, false);
    }
    for (const int s : usedButtonSlots(design)) {
        if (isSelected(design, {ObjectKind::Button, s}) || s == design.drag_button) continue;
        const ButtonRecord& b = design.buttons[at(s)];
        for (const std::int64_t line : linesOf(across ? b.pos_x : b.pos_y, across ? b.size_x : b.size_y))
            visit(line, false);
    }
    // The central grid line, which the snap tables also centre on; only a centre lines up with it.
    visit(std::int64_t{across ? design.page.res_x : design.page.res_y} / 2 - 1, true);
}

// The dragged object's centre and size on each axis, if one is dragged.
struct Dragged {
    int x, y, w, h;
};
std::optional<Dragged> draggedObject(const Design& design) {
    if (isButtonSlot(design, design.drag_button)) {
        const ButtonRecord& b = design.buttons[at(design.drag_button)];
        return Dragged{b.pos_x, b.pos_y, b.size_x, b.size_y};
    }
    if (isBargraphSlot(design, design.drag_bargraph)) {
        const BargraphRecord& g = design.bargraphs[at(design.drag_bargraph)];
        return Dragged{g.pos_x, g.pos_y, g.size_x, g.size_y};
    }
    return std::nullopt;
}

}  // namespace

std::vector<GuideLine> guideLines(const Design& design) {
    std::vector<GuideLine> lines;
    const std::optional<Dragged> dragged = draggedObject(design);
    if (!dragged) return lines;
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        const bool across = axis == Axis::Horizontal;
        const auto own = linesOf(across ? dragged->x : dragged->y, across ? dragged->w : dragged->h);
        forEachTarget(design, axis, [&](std::int64_t line, bool centre_only) {
            const bool on =
                centre_only ? own[1] == line : std::find(own.begin(), own.end(), line) != own.end();
            if (!on || !fitsInt(line)) return;
            const GuideLine guide{axis, static_cast<int>(line)};
            if (std::find(lines.begin(), lines.end(), guide) == lines.end()) lines.push_back(guide);
        });
    }
    return lines;
}

std::optional<std::int64_t> snapToLines(const Design& design, Axis axis, std::int64_t centre, int size,
                                        int tolerance) {
    const auto own = linesOf(centre, size);
    std::optional<std::int64_t> best;
    forEachTarget(design, axis, [&](std::int64_t line, bool centre_only) {
        for (std::size_t i = centre_only ? 1 : 0; i < (centre_only ? 2 : own.size()); ++i) {
            const std::int64_t shift = line - own[i];
            if (shift < -tolerance || shift > tolerance) continue;
            if (!best || std::abs(shift) < std::abs(*best - centre)) best = centre + shift;
        }
    });
    return best;
}

}  // namespace vun
