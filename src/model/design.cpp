// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "model/design.h"

#include <cstdint>

namespace vun {

namespace {

constexpr std::array<ColorRef, kUserColors> kDefaultUserColors = {
    0xFF, 0xFF00, 0xFF0000, 0xFF00FF, 0xFFFF, 0xFFFF00, 0xFFFFFF, 0,
    0xC8, 0xC800, 0xC80000, 0xC800C8, 0xC8C8, 0xC8C800, 0xC8C8C8, 0,
};

ButtonRecord templateButton() {
    ButtonRecord b;
    b.key = -1;
    b.pos_x = 220;
    b.pos_y = 50;
    b.size_x = 80;
    b.size_y = 40;
    b.style_status = 0;
    b.save_status = 0;
    b.style_form = {2, 2};
    b.style_color1 = {0, 0};
    b.style_color2 = {0xFFFFFF, 0xFFFFFF};
    b.bitmap = {-1, -1};
    b.bitmap_color = {0xFFFFFF, 0xFFFFFF};
    b.textstyle = {2, 2};
    b.textcolor = {0, 0};
    b.textlinedistance = {10, 10};
    return b;
}

BargraphRecord templateBargraph() {
    BargraphRecord g;
    g.max = 36;
    g.min = 0;
    g.multi = 2;
    g.pos_x = 100;
    g.pos_y = 100;
    g.size_set = 20;
    g.size_x = 0;
    g.size_y = 0;
    g.style_color1 = 0;
    g.style_color2 = 0xFFFFFF;
    g.style_form = kBargraphHorizontal;
    g.test = 10;
    return g;
}

// Every slot from `slot` up to and including the one at the count takes the slot after it; the
// slot after the last one of the table reads as an empty record. Returns the old count within
// the table, or 0 when `slot` holds no object.
template <typename Record>
int closeGap(std::array<Record, kSlots>& table, int slot, int& count) {
    const UsedSlots used = usedSlots(count);
    if (!used.contains(slot)) return 0;
    const int last = used.bound;
    for (int i = slot; i <= last && i < kSlots; ++i) table[i] = i + 1 < kSlots ? table[i + 1] : Record{};
    count = last - 1;
    return last;
}

// The inverse of closeGap: every slot above `slot` up to the old count takes the slot below it.
template <typename Record>
void reopenGap(std::array<Record, kSlots>& table, int slot, Record record, int& count, int old_count) {
    const UsedSlots used = usedSlots(old_count);
    if (!used.contains(slot)) return;
    for (int i = std::min(used.bound, kSlots - 1); i > slot; --i) table[i] = std::move(table[i - 1]);
    table[slot] = std::move(record);
    count = old_count;
}

}  // namespace

// Field by field in place: a whole new design to copy from would be built, zeroed and thrown away
// at every start.
void applyStartupDefaults(Design& design) {
    design.page = PageSettings{};
    std::fill(design.buttons.begin() + 1, design.buttons.end(), ButtonRecord{});
    std::fill(design.bargraphs.begin() + 1, design.bargraphs.end(), BargraphRecord{});
    design.lastbutton = 1;
    design.lastbargraph = 1;
    design.user_color = kDefaultUserColors;
    design.foreign = ForeignDefines{};
    design.bitmaps = BitmapLibrary{};
    design.cur_button = 0;
    design.cur_bargraph = 0;
    design.drag_button = 0;
    design.drag_bargraph = 0;
    design.grab_dx = 0;
    design.grab_dy = 0;
    design.snap_x.fill(0);
    design.snap_y.fill(0);
    design.project_path = "*.vun";
    design.project_title.clear();
    design.title_base = kTitleBase;
    design.stamp_path.clear();
    design.project_stamp = FileStamp{};
}

void applyTemplateDefaults(Design& design) {
    design.buttons[0] = templateButton();
    design.bargraphs[0] = templateBargraph();
}

void initDesign(Design& design) {
    applyStartupDefaults(design);
    rebuildSnapTables(design);
    applyTemplateDefaults(design);
}

void clearBeforeLoad(Design& design) {
    design.lastbutton = 1;
    design.lastbargraph = 1;
    design.page.grid_x = kDefaultGridStep;
    design.page.grid_y = kDefaultGridStep;
    design.page.res_x = kDefaultPageWidth;
    design.page.res_y = kDefaultPageHeight;
    design.page.backcolor = 1;
    design.page.subpage = kPageKindNormal;
    design.selection = {};
    for (ButtonRecord& b : design.buttons) {
        b.text[0].clear();
        b.text[1].clear();
        b.key = -1;
        b.name.assign(1, ' ');
    }
    for (DefineEntry& e : design.foreign.entries) {
        e.defines_key = 0;
        e.defines_name.assign(1, ' ');
    }
}

void applyBargraphExtent(BargraphRecord& bargraph) {
    // 32-bit arithmetic as the panel does it, without undefined overflow.
    const auto length = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(static_cast<std::int64_t>(bargraph.max) - bargraph.min) *
        static_cast<std::uint32_t>(bargraph.multi));
    if (bargraph.style_form == kBargraphHorizontal) {
        bargraph.size_y = bargraph.size_set;
        bargraph.size_x = length;
    } else if (bargraph.style_form == kBargraphVertical) {
        bargraph.size_x = bargraph.size_set;
        bargraph.size_y = length;
    }
}

bool insertButton(Design& design, const ButtonRecord& button) {
    if (design.lastbutton < 1 || design.lastbutton >= kSlots) return false;
    design.buttons[design.lastbutton] = button;
    design.cur_button = design.lastbutton;
    design.selection = {};
    ++design.lastbutton;
    return true;
}

bool insertBargraph(Design& design, const BargraphRecord& bargraph) {
    if (design.lastbargraph < 1 || design.lastbargraph >= kSlots) return false;
    design.bargraphs[design.lastbargraph] = bargraph;
    design.cur_bargraph = design.lastbargraph;
    design.selection = {};
    ++design.lastbargraph;
    return true;
}

void deleteButton(Design& design, int slot) {
    const int old_free = closeGap(design.buttons, slot, design.lastbutton);
    if (old_free >= 1 && old_free < kSlots) design.buttons[old_free].key = -1;
    design.cur_button = 0;
    design.drag_button = 0;
    design.selection = {};
}

void deleteBargraph(Design& design, int slot) {
    closeGap(design.bargraphs, slot, design.lastbargraph);
    design.cur_bargraph = 0;
    design.drag_bargraph = 0;
    design.selection = {};
}

void restoreButton(Design& design, int slot, ButtonRecord record, int count) {
    reopenGap(design.buttons, slot, std::move(record), design.lastbutton, count);
}

void restoreBargraph(Design& design, int slot, BargraphRecord record, int count) {
    reopenGap(design.bargraphs, slot, std::move(record), design.lastbargraph, count);
}

std::string lineBreakInNames(const Design& design) {
    const auto breaks = [](const std::string& name) {
        return name.find_first_of("\r\n") != std::string::npos;
    };
    for (const int s : usedButtonSlots(design))
        if (breaks(design.buttons[static_cast<std::size_t>(s)].name))
            return "button " + std::to_string(s) + ": its name holds a line break";
    for (const int s : usedBargraphSlots(design))
        if (breaks(design.bargraphs[static_cast<std::size_t>(s)].name))
            return "bargraph " + std::to_string(s) + ": its name holds a line break";
    return {};
}

std::string windowTitle(const Design& design, const std::string& file_name) {
    if (file_name.empty()) return design.title_base;
    return design.title_base + "  -  " + file_name;
}

}  // namespace vun
