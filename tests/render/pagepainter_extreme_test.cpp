// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "files/bitmaplibrary.h"
#include "render/pagepainter.h"
#include "render/renderfixture.h"

namespace vun {
namespace {

// A page with buttons that carry texts and a bitmap, and bargraphs of both directions.
std::unique_ptr<Design> busyDesign() {
    auto design = test::startupDesign();
    readBitmapLibraryBytes(design->bitmaps, "1\nb\n16\n16\n32\n" + std::string(33, '\0') + "\n");
    for (int i = 0; i < 4; ++i) {
        const int slot = test::addButton(*design, 40 + 70 * i, 60);
        ButtonRecord& b = design->buttons[static_cast<std::size_t>(slot)];
        b.key = 40 + i;
        b.bitmap = {0, 0};
        b.text = {"Pump\r\nOff", "Pump\r\nOn"};
    }
    for (int i = 0; i < 2; ++i) {
        const int slot = test::addBargraph(*design, 100, 150 + 40 * i);
        design->bargraphs[static_cast<std::size_t>(slot)].style_form = 1 + i;
    }
    return design;
}

std::string manyLines(int count) {
    std::string text = "x";
    for (int i = 1; i < count; ++i) text += "\r\nx";
    return text;
}

struct Hostile {
    const char* what;
    std::function<void(Design&)> change;
};

ButtonRecord& first(Design& d) {
    return d.buttons[1];
}
BargraphRecord& bar(Design& d) {
    return d.bargraphs[1];
}

const Hostile kHostile[] = {
    {"huge page", [](Design& d) { d.page.res_x = d.page.res_y = INT_MAX; }},
    {"huge page, snapped", [](Design& d) { d.page.res_x = d.page.res_y = INT_MAX, rebuildSnapTables(d); }},
    {"negative page", [](Design& d) { d.page.res_x = d.page.res_y = INT_MIN; }},
    {"empty page", [](Design& d) { d.page.res_x = 0, d.page.res_y = 1; }},
    {"fine grid on a large page",
     [](Design& d) {
         d.page.res_x = d.page.res_y = 1999, d.page.grid_x = d.page.grid_y = 2, rebuildSnapTables(d);
     }},
    {"huge grid", [](Design& d) { d.page.grid_x = d.page.grid_y = INT_MAX, rebuildSnapTables(d); }},
    {"wild snap tables",
     [](Design& d) {
         for (std::size_t i = 0; i < d.snap_x.size(); ++i)
             d.snap_x[i] = d.snap_y[i] = i % 2 ? INT_MIN : INT_MAX;
     }},
    {"counts past the tables", [](Design& d) { d.lastbutton = d.lastbargraph = 100000; }},
    {"negative counts", [](Design& d) { d.lastbutton = d.lastbargraph = INT_MIN; }},
    {"selection past the tables", [](Design& d) { d.cur_button = d.drag_bargraph = INT_MAX; }},
    {"button at the top end", [](Design& d) { first(d).pos_x = first(d).pos_y = INT_MAX; }},
    {"button at the bottom end", [](Design& d) { first(d).pos_x = first(d).pos_y = INT_MIN; }},
    {"huge button", [](Design& d) { first(d).size_x = first(d).size_y = INT_MAX; }},
    {"huge negative button",
     [](Design& d) { first(d).size_x = first(d).size_y = INT_MIN, first(d).pos_x = INT_MIN; }},
    {"wide frame on a huge button",
     [](Design& d) {
         first(d).style_form = {6, 6}, first(d).size_x = INT_MAX;
     }},
    {"far line distance",
     [](Design& d) {
         first(d).text = {manyLines(5000), ""}, first(d).textlinedistance = {INT_MAX, INT_MAX};
     }},
    {"negative line distance",
     [](Design& d) {
         first(d).text = {manyLines(5000), ""}, first(d).textlinedistance = {INT_MIN, INT_MIN};
     }},
    {"odd styles",
     [](Design& d) {
         first(d).style_form = {INT_MIN, INT_MAX}, first(d).textstyle = {INT_MIN, INT_MAX};
     }},
    {"bitmap of extreme size",
     [](Design& d) { d.bitmaps.entries[0].width = d.bitmaps.entries[0].height = INT_MAX; }},
    {"bitmap of negative size", [](Design& d) { d.bitmaps.entries[0].width = INT_MIN; }},
    {"bitmap of extreme size at the ends",
     [](Design& d) {
         d.bitmaps.entries[0].width = d.bitmaps.entries[0].height = INT_MAX;
         first(d).pos_x = INT_MIN, first(d).pos_y = INT_MAX;
     }},
    {"bargraph at the ends",
     [](Design& d) {
         bar(d).pos_x = INT_MAX, bar(d).pos_y = INT_MIN, bar(d).size_x = bar(d).size_y = INT_MIN;
     }},
    {"longest bars",
     [](Design& d) {
         for (BargraphRecord* g : {&bar(d), &d.bargraphs[2]})
             g->test = INT_MAX, g->min = INT_MIN, g->multi = INT_MAX;
     }},
    {"control and unassigned bytes in texts",
     [](Design& d) {
         first(d).text = {std::string("A\rB\nC\t\x81\x9d\xff\0x\x7f", 13), "\r\n\r\n\r"};
     }},
    {"odd colours and panel type", [](Design& d) { d.page.paneltyp = INT_MIN, d.page.backcolor = -1; }},
};

// Nothing a damaged or hand-edited file can hold makes drawing write outside the canvas (the
// sanitizers check every write) or walk billions of pixels.
TEST(HostileDesigns, DrawInsideTheCanvasAndFinish) {
    for (const Hostile& h : kHostile) {
        SCOPED_TRACE(h.what);
        auto design = busyDesign();
        h.change(*design);
        const QImage picture = canvasPicture(*design);
        EXPECT_LE(picture.width(), kLargestCanvasPage + 2 * kPageOffset);
        EXPECT_LE(picture.height(), kLargestCanvasPage + 2 * kPageOffset);
        pagePicture(*design, picture);
    }
}

}  // namespace
}  // namespace vun
