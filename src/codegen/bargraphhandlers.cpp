// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "codegen/bargraphhandlers.h"

#include "codegen/scriptformat.h"
#include "model/geometry.h"
#include "model/panelcolor.h"

namespace vun {

namespace {

// What one bargraph routine writes: its rectangle, unbounded by the page, and its colour numbers.
struct BarFrame {
    int x1, y1, x2, y2;
    int c1, c2;
};

// The edges are numbers of the script, so an edge beyond 32 bits wraps as the panel's integers do.
BarFrame frameOf(const BargraphRecord& g, int paneltyp) {
    const PageRect bounds = objectBounds(g.pos_x, g.pos_y, g.size_x, g.size_y);
    return {panelInt(bounds.left),
            panelInt(bounds.top),
            panelInt(bounds.right),
            panelInt(bounds.bottom),
            PanelColorIndex(g.style_color1, paneltyp),
            PanelColorIndex(g.style_color2, paneltyp)};
}

// The head shared by both directions: comment, label, the range clamp and the scaled value.
void appendHead(const BargraphRecord& g, int slot, ScriptFormat<int, std::string> title, std::string& out) {
    const std::string& n = g.name;
    appendScript(out, title, slot, n);
    appendScript(out, "::%s\n", n);
    appendScript(out, "\t if %s < %d\n\t\t %s = %d\n\t endif\n\n", n, g.min, n, g.min);
    appendScript(out, "\t if %s > %d\n\t\t %s = %d\n\t endif\n\n", n, g.max, n, g.max);
    appendScript(out, "\t vun__tmp2 = %s - %d\n", n, g.min);
    appendScript(out, "\t vun__tmp2 = vun__tmp2 * %d\n", g.multi);
}

void appendHorizontal(const BargraphRecord& g, int slot, const BarFrame& f, std::string& out) {
    const std::string& n = g.name;
    appendHead(g, slot, "// *** Bargraph horizontal %d: %s ***\n\n", out);
    appendScript(out, "\t addvar vun__tmp2, %d\n\n", f.x1);
    appendScript(out, "\t if %s = %d\n", n, g.min);
    appendScript(out, "\t rectfill %d, vun__tmp2, %d, %d, %d\n", f.c2, f.y1, f.x2, f.y2);
    appendScript(out, "\t\t return \n");
    appendScript(out, "\t endif\n\n");
    appendScript(out, "\t if %s = %d\n", n, g.max);
    appendScript(out, "\t rectfill %d, %d, %d, vun__tmp2, %d\n", f.c1, f.x1, f.y1, f.y2);
    appendScript(out, "\t\t return \n");
    appendScript(out, "\t endif\n\n");
    appendScript(out, "\t rectfill %d, vun__tmp2, %d, %d, %d\n", f.c2, f.y1, f.x2, f.y2);
    appendScript(out, "\t subvar vun__tmp2, 1 \n");
    appendScript(out, "\t rectfill %d, %d, %d, vun__tmp2, %d\n", f.c1, f.x1, f.y1, f.y2);
    appendScript(out, "return \n\n");
}

// The vertical bar grows upwards from y2; inside the "if" blocks its rectfill is indented twice.
void appendVertical(const BargraphRecord& g, int slot, const BarFrame& f, std::string& out) {
    const std::string& n = g.name;
    appendHead(g, slot, "// *** Bargraph vertikal %d: %s ***\n\n", out);
    appendScript(out, "\t vun__tmp2 = %d - vun__tmp2\n\n", f.y2);
    appendScript(out, "\t if %s = %d\n", n, g.min);
    appendScript(out, "\t\t rectfill %d, %d, %d, %d, vun__tmp2\n", f.c2, f.x1, f.y1, f.x2);
    appendScript(out, "\t\t return \n");
    appendScript(out, "\t endif\n\n");
    appendScript(out, "\t if %s = %d\n", n, g.max);
    appendScript(out, "\t\t rectfill %d, %d, vun__tmp2, %d, %d\n", f.c1, f.x1, f.x2, f.y2);
    appendScript(out, "\t\t return \n");
    appendScript(out, "\t endif\n\n");
    appendScript(out, "\t rectfill %d, %d, %d, %d, vun__tmp2\n", f.c2, f.x1, f.y1, f.x2);
    appendScript(out, "\t addvar vun__tmp2, 1 \n");
    appendScript(out, "\t rectfill %d, %d, vun__tmp2, %d, %d\n", f.c1, f.x1, f.x2, f.y2);
    appendScript(out, "return \n\n");
}

}  // namespace

void appendBargraphRoutines(const Design& design, std::string& out) {
    for (const int slot : usedBargraphSlots(design)) {
        const BargraphRecord& g = design.bargraphs[slot];
        if (!hasBargraphRoutine(g)) continue;
        const BarFrame frame = frameOf(g, design.page.paneltyp);
        if (g.style_form == kBargraphHorizontal) {
            appendHorizontal(g, slot, frame, out);
        } else {
            appendVertical(g, slot, frame, out);
        }
    }
}

}  // namespace vun
