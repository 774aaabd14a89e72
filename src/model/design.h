// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/filestamp.h"
#include "model/version.h"

namespace vun {

// A 24-bit colour 0x00BBGGRR, red in the low byte. Kept signed so that any value a project file
// carries survives a load and a save unchanged.
using ColorRef = std::int32_t;

// Two values of one field for the two states of a button: element 0 is the off state, 1 the on state.
template <typename T>
using OnOffPair = std::array<T, 2>;

// Every object table has this many slots; slot 0 is the template, objects use 1 … kSlots - 1.
inline constexpr int kSlots = 300;
// Length of each snap table, indexed by a page coordinate.
inline constexpr int kSnapSize = 2000;
inline constexpr int kUserColors = 16;
inline constexpr const char* kTitleBase = "VUN-Design V" VUN_VERSION;

// The button style that the panel shows as its bitmap alone, without outline, fill or text.
inline constexpr int kBitmapOnlyStyle = 20;

// The page that a new design starts with and that a load starts from.
inline constexpr int kDefaultGridStep = 20;
inline constexpr int kDefaultPageWidth = 320;
inline constexpr int kDefaultPageHeight = 240;

// The element of a pair that a button in this state shows: anything but 0 counts as on.
inline int stateIndex(int style_status) {
    return style_status == 0 ? 0 : 1;
}

// Panel memory cell kStateCellBase + key keeps a saved button's state. The sum wraps as the panel's
// 32-bit integers do, so every key has the cell that its page's scripts name.
inline constexpr int kStateCellBase = 500;
inline std::int32_t stateCell(std::int32_t key) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(key) + std::uint32_t{kStateCellBase});
}

// The page kinds that `subpage` holds and the panel types that `paneltyp` holds; a hand-edited
// file may hold other numbers, which name neither.
inline constexpr int kPageKindNormal = 0;
inline constexpr int kPageKindSubpage = 1;
inline constexpr int kPanelTypeLcd = 0;
inline constexpr int kPanelTypeTft = 1;

// Settings of the page as a whole.
struct PageSettings {
    int grid_x = kDefaultGridStep;
    int grid_y = kDefaultGridStep;
    int res_x = kDefaultPageWidth;
    int res_y = kDefaultPageHeight;
    ColorRef backcolor = 0xFFFFFF;
    int subpage = kPageKindNormal;
    int paneltyp = kPanelTypeTft;
    std::string last_bmp_filename;

    bool operator==(const PageSettings&) const = default;
};

// The page sizes the panel takes on either side, and the grid steps that fit a page: 1 is "off",
// any other step lies in kSmallestGridStep … half the page size.
inline constexpr int kSmallestPageSize = 70;
inline constexpr int kLargestPageSize = 1024;
inline constexpr int kGridStepOff = 1;
inline constexpr int kSmallestGridStep = 2;

// One touch button; texts are Windows-1252 bytes and hold line breaks as CR LF.
struct ButtonRecord {
    int key = -1;
    std::string name;
    int pos_x = 0;
    int pos_y = 0;
    int size_x = 0;
    int size_y = 0;
    int style_status = 0;
    int save_status = 0;
    OnOffPair<int> style_form{0, 0};
    OnOffPair<ColorRef> style_color1{0, 0};
    OnOffPair<ColorRef> style_color2{0, 0};
    OnOffPair<int> bitmap{0, 0};
    OnOffPair<ColorRef> bitmap_color{0, 0};
    OnOffPair<int> textstyle{0, 0};
    OnOffPair<ColorRef> textcolor{0, 0};
    OnOffPair<int> textlinedistance{0, 0};
    OnOffPair<std::string> text;

    bool operator==(const ButtonRecord&) const = default;
};

// A button saves its state in its state cell when `save_status` is above 0: the generator, the
// preview and the button window all read it so, whatever a hand-edited file holds.
inline bool savesState(const ButtonRecord& button) {
    return button.save_status > 0;
}

// The directions of a bargraph's `style_form`; a bargraph of any other value has no bar.
inline constexpr int kBargraphHorizontal = 1;
inline constexpr int kBargraphVertical = 2;

// One bargraph; its size along the bar follows from max, min and multi.
struct BargraphRecord {
    int max = 0;
    int min = 0;
    int multi = 0;
    int pos_x = 0;
    int pos_y = 0;
    int size_set = 0;
    int size_x = 0;
    int size_y = 0;
    ColorRef style_color1 = 0;
    ColorRef style_color2 = 0;
    int style_form = 0;
    int test = 0;
    std::string name;

    bool operator==(const BargraphRecord&) const = default;
};

// One button that another page of the same folder has registered in the defines file.
struct DefineEntry {
    std::string defines_page;
    std::string defines_name;
    int defines_key = -1;

    bool operator==(const DefineEntry&) const = default;
};

// The buttons of the other pages of the project folder. `entries` may hold one entry past
// `defines_count`: the last, incomplete triple read at the end of the defines file.
struct ForeignDefines {
    std::vector<DefineEntry> entries;
    int defines_count = 0;

    // The entries that name a button of another page: the first `defines_count`, never past the list.
    std::span<const DefineEntry> listed() const {
        const auto count =
            static_cast<std::size_t>(std::clamp(defines_count, 0, static_cast<int>(entries.size())));
        return {entries.data(), count};
    }
    // The first button of another page with `key`, or with `name`; nullptr when no other page
    // uses it. The designer's labels and the design check ask the same.
    const DefineEntry* withKey(int key) const {
        for (const DefineEntry& e : listed())
            if (e.defines_key == key) return &e;
        return nullptr;
    }
    const DefineEntry* withName(const std::string& name) const {
        for (const DefineEntry& e : listed())
            if (e.defines_name == name) return &e;
        return nullptr;
    }

    bool operator==(const ForeignDefines&) const = default;
};

inline constexpr int kBitmapEntries = 200;
inline constexpr int kBitmapData = 10000;

// The data bytes of one bitmap record, one byte each, as far as the libraries read into it
// reached: data[j] is byte j, -1 where the file had ended, and 0 where no library came.
class BitmapData {
public:
    int operator[](std::size_t j) const {
        if (j >= m_bytes.size()) return 0;
        return m_ended[j] ? -1 : m_bytes[j];
    }
    // Makes room for bytes 0 … count − 1, which read as before until they are set.
    void hold(std::size_t count) {
        if (count <= m_bytes.size()) return;
        m_bytes.resize(count, 0);
        m_ended.resize(count, false);
    }
    // Sets byte j, which must be held, to `value`: 0 … 255, or -1 for the end of the file.
    void set(std::size_t j, int value) {
        m_ended[j] = value < 0;
        m_bytes[j] = static_cast<std::uint8_t>(value < 0 ? 0 : value);
    }

    bool operator==(const BitmapData&) const = default;

private:
    std::vector<std::uint8_t> m_bytes;
    std::vector<bool> m_ended;
};

// One monochrome bitmap of a library.
struct BitmapEntry {
    std::string name;
    int height = 0;
    int width = 0;
    int length = 0;
    BitmapData data;

    bool operator==(const BitmapEntry&) const = default;
};

// The bitmaps read from the library files loaded so far. The store of 200 entries is made by
// the first read; until then there is none.
struct BitmapLibrary {
    int count = 0;
    // New with every read, so that a picture drawn from the library knows whether it still holds.
    std::uint64_t revision = 0;
    std::vector<BitmapEntry> entries;

    bool operator==(const BitmapLibrary&) const = default;
};

// The objects selected beside the current one, by slot; editing state, never stored or undone.
// The selection is these and the current object, counting only slots that hold an object.
struct ObjectSelection {
    std::bitset<kSlots> buttons;
    std::bitset<kSlots> bargraphs;

    bool operator==(const ObjectSelection&) const = default;
};

// The whole state of one design: page, objects, colours, editing and document state.
struct Design {
    PageSettings page;
    std::array<ButtonRecord, kSlots> buttons{};
    std::array<BargraphRecord, kSlots> bargraphs{};
    int lastbutton = 1;
    int lastbargraph = 1;
    std::array<ColorRef, kUserColors> user_color{};
    ForeignDefines foreign;
    BitmapLibrary bitmaps;

    int cur_button = 0;
    int cur_bargraph = 0;
    int drag_button = 0;
    int drag_bargraph = 0;
    int grab_dx = 0;
    int grab_dy = 0;
    ObjectSelection selection;

    std::array<int, kSnapSize> snap_x{};
    std::array<int, kSnapSize> snap_y{};

    std::string project_path = "*.vun";
    std::string project_title;
    std::string title_base = kTitleBase;
    // The project file as the design last read or wrote it, and that file's path as the save
    // that compares with it resolves it.
    std::string stamp_path;
    FileStamp project_stamp;
};

// The slots of a table that hold objects: 1 … count − 1 for the count (`lastbutton` or
// `lastbargraph`) as a file or a caller left it, never the template slot and never past the table.
struct UsedSlots {
    int bound = 1;  // one past the last slot in use, 1 … kSlots

    // Visits the slots in ascending order.
    struct Iterator {
        int slot;
        int operator*() const { return slot; }
        Iterator& operator++() {
            ++slot;
            return *this;
        }
        bool operator==(const Iterator&) const = default;
    };

    bool contains(int slot) const { return slot >= 1 && slot < bound; }
    Iterator begin() const { return {1}; }
    Iterator end() const { return {bound}; }
};

inline UsedSlots usedSlots(int count) {
    return UsedSlots{std::clamp(count, 1, kSlots)};
}
inline UsedSlots usedButtonSlots(const Design& design) {
    return usedSlots(design.lastbutton);
}
inline UsedSlots usedBargraphSlots(const Design& design) {
    return usedSlots(design.lastbargraph);
}
// Whether `slot` holds a button or a bargraph of the design: 1 … count − 1, never the free slot,
// and never past the table whatever the count says.
inline bool isButtonSlot(const Design& design, int slot) {
    return usedButtonSlots(design).contains(slot);
}
inline bool isBargraphSlot(const Design& design, int slot) {
    return usedBargraphSlots(design).contains(slot);
}

// Sets every field to its start-up value except the template slot.
void applyStartupDefaults(Design& design);
// Sets the template slot to the values that a new object copies.
void applyTemplateDefaults(Design& design);
// Start-up defaults, snap tables and template defaults, as the program is when it opens.
void initDesign(Design& design);
// Empties the design before a project file is read into it.
void clearBeforeLoad(Design& design);

// Rebuilds snap_x and snap_y from the page size and grid steps.
void rebuildSnapTables(Design& design);
// Fills one snap table for page size `res` and grid step `grid`.
void snapTableFor(int res, int grid, std::array<int, kSnapSize>& table);

// Derives size_x and size_y of one bargraph from its direction, range and scale.
void applyBargraphExtent(BargraphRecord& bargraph);

// Appends a copy of `button` at slot lastbutton and selects it alone; false when the table is full.
bool insertButton(Design& design, const ButtonRecord& button);
bool insertBargraph(Design& design, const BargraphRecord& bargraph);
// Removes slot `slot`, clears the selection (the objects selected with it too) and ends a drag of that kind,
// whose slot now holds another object or none: every slot from `slot` up to and including the count takes the
// slot after it, so the free slot comes down too, and a button's old free slot then holds no key. A slot past
// the table reads as an empty record, and a count past the table counts as a full table.
void deleteButton(Design& design, int slot);
void deleteBargraph(Design& design, int slot);
// Undoes deleteButton (deleteBargraph) of slot `slot`: the later slots move up again, `slot` takes
// `record` back and the count becomes `count`, the count before the delete. The table is then
// exactly as it was before the delete.
void restoreButton(Design& design, int slot, ButtonRecord record, int count);
void restoreBargraph(Design& design, int slot, BargraphRecord record, int count);

// The first object whose name holds a line break (CR or LF), which no line of the project file,
// the defines file or a script can carry, as "button 3: its name holds a line break"; empty when
// no name does.
std::string lineBreakInNames(const Design& design);

// The main window's title for a project file name (empty: no project named).
std::string windowTitle(const Design& design, const std::string& file_name);

}  // namespace vun
