// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/buttonorder.h"
#include "model/design.h"

namespace vun {

// The rules of the property windows: what a field, a button or Enter does to the design. The
// windows turn their controls into these calls and show what they decide.

// The key field takes the keys that the panel keeps a state cell for.
inline constexpr int kSmallestKey = kLowestDrawnKey;
inline constexpr int kLargestKey = kHighestDrawnKey;
// A text style at or above this mark is the bold form of the style 100 below it.
inline constexpr int kBoldMark = 100;
inline constexpr int kLargestPlainTextStyle = 6;
// The + buttons and Shift with the cursor keys grow a size while it is below the largest, the -
// buttons and Shift shrink it while it is at least the smallest, by the step each time.
inline constexpr int kLargestGrowableSize = 320;
inline constexpr int kSmallestShrinkableSize = 6;
inline constexpr int kResizeStep = 2;
// The size fields take 4 … the page's side when they are left; Enter takes 1 … the page's side.
inline constexpr int kSmallestFieldSize = 4;
inline constexpr int kSmallestEnterSize = 1;

// The slot that a property window shows and edits for slot `slot`: that object, or the template
// slot 0 when `slot` holds none (none is current).
int buttonSlotOrTemplate(const Design& design, int slot);
int bargraphSlotOrTemplate(const Design& design, int slot);
// The template slot is what "insert" copies; the project file does not keep it.
inline bool isTemplateSlot(int slot) {
    return slot == 0;
}

// A value that a rule did not take as typed: the status bar tells the user what was stored.
struct RuleNote {
    enum class Field { Key, Width, Height, GridX, GridY, PageWidth, PageHeight, PositionX, PositionY };
    Field field;
    int typed;
    int low;
    int high;
    int stored;
};

// The size after one step of a + or - button or of Shift with a cursor key; nothing when the size
// is at its limit.
std::optional<int> resizedBy(int size, bool grow);

// The key field: 0 … 255 as typed, anything else as 0. A typed 0 is a button without touch,
// which can only show its Off state.
struct KeyDecision {
    int key = 0;
    bool off_state = false;
    std::optional<RuleNote> note;
};
KeyDecision keyFromField(int typed);

// A size field left: 4 … `res`, else nothing (the stored size stays) and a note.
std::optional<int> sizeFromField(int typed, int res, bool width, int stored, std::optional<RuleNote>& note);
// A position field left or Enter: a centre at which the object of `size` lies wholly on a page
// side of `res`, else nothing (the stored centre stays) and a note.
std::optional<int> positionFromField(int typed, int size, int res, bool x, int stored,
                                     std::optional<RuleNote>& note);
// Enter takes a size of 1 … `res`.
bool enterTakesSize(int typed, int res);

// The key field left with `typed`: the key that `keyFromField` decides, and a typed 0 switches the
// style status off; the note tells of a key outside 0 … 255.
std::optional<RuleNote> applyKeyField(ButtonRecord& button, int typed);
// Leaving either size field applies both as they stand, each by the rule of `sizeFromField` on
// its own page side: a size outside keeps the stored one, with a note.
std::vector<RuleNote> applySizeFields(ButtonRecord& button, int typed_w, int typed_h,
                                      const PageSettings& page);

// What Enter in the button window applies, in this order: the width and the height (1 … the
// page's side; one outside refuses the whole Enter), then the text, the line distance and the
// bitmap of the state shown. The key and the name wait until their fields are left.
struct ButtonEnter {
    int width = 0;
    int height = 0;
    std::string text;
    int line_distance = 0;
    int bitmap = 0;
};
enum class EnterRefusal { None, Width, Height };
EnterRefusal applyButtonEnter(ButtonRecord& button, const ButtonEnter& typed, const PageSettings& page);

// The button text field takes no double quote, which would end the text's string in the page's
// script, and takes a line break of any kind (a lone CR or LF, as a paste may bring one) as the
// CR LF that the panel's texts hold. `typed` is the field's text in Windows-1252 bytes. When a
// quote was left out, the status bar says why; the windows show that in their language, its
// English text being the key of its translation.
inline constexpr char kRefusedTextCharacter = '"';
inline constexpr const char* kQuoteLeftOut =
    "A button text cannot hold a double quote: the page's script would end the text there";
struct TextFieldEntry {
    std::string text;
    bool quote_left_out = false;
};
TextFieldEntry buttonTextFromField(std::string_view typed);

// The + and - size buttons: one step of `resizedBy` on the width or the height of an object;
// the template slot has no size to step.
bool stepButtonSize(ButtonRecord& button, int slot, bool width, bool grow);

// How many objects of a kind one page holds, and what an insert says when the page's table is full,
// %1 standing for that number. The windows show the message in their language: its English text is
// the key of its translation.
inline constexpr int kObjectsPerPage = kSlots - 1;
inline constexpr const char* kNoRoomForButton = "no room for another button: a page holds %1";
inline constexpr const char* kNoRoomForBargraph = "no room for another bargraph: a page holds %1";

// A style button: style 0 is a touch area without a picture, the Off style, and the button then
// shows Off; any other style is the style of the state shown.
void setButtonStyle(ButtonRecord& button, int style);
// The state that the state button switches to; nothing for a touch area without a picture, which
// has no On state to show, and the window says so in the words the panel's users know, in every
// language.
std::optional<int> switchedState(const ButtonRecord& button);
inline constexpr const char* kOnlyTouchArea = "Nur Touch Object (Style = 0)";
// The text style buttons of the state shown: the plain style keeps the weight, Normal and Bold
// keep the style. False when nothing changes.
bool setPlainTextStyle(ButtonRecord& button, int style);
bool makeTextNormal(ButtonRecord& button);
bool makeTextBold(ButtonRecord& button);

// The number fields of the bargraph window, in the order in which Enter applies them.
enum class BargraphNumber { Thickness, Test, Multi, Min, Max };
int& bargraphNumber(BargraphRecord& bargraph, BargraphNumber which);
int bargraphNumber(const BargraphRecord& bargraph, BargraphNumber which);
inline constexpr std::size_t kBargraphNumbers = 5;
// Sets one number; the thickness, the range and the scale size the bar anew, the test value does not.
void setBargraphNumber(BargraphRecord& bargraph, BargraphNumber which, int value);
// Enter in the bargraph window: the five numbers, indexed by `BargraphNumber`, in that order; the
// name waits until its field is left.
void applyBargraphEnter(BargraphRecord& bargraph, const std::array<int, kBargraphNumbers>& typed);
// The direction buttons size the bar anew as well.
void setBargraphDirection(BargraphRecord& bargraph, int style_form);
// The test value after "+" or "-": it stays within min … max; nothing at the limit.
std::optional<int> testValueStepped(const BargraphRecord& bargraph, int step);

// The page fields that the settings window sets as they are chosen: the background colour, the
// page kind and the panel type.
struct PageChoices {
    ColorRef backcolor = 0;
    int subpage = kPageKindNormal;
    int paneltyp = kPanelTypeTft;
};
PageChoices pageChoices(const PageSettings& page);
void applyPageChoices(PageSettings& page, const PageChoices& choices);

// Grid "set": 2 … half the page's side on each axis, else the default step; the snap tables are
// built anew, also when the values stay.
void setGridSteps(Design& design, int typed_x, int typed_y, std::vector<RuleNote>& notes);
// Grid "off": a step of 1, and every position snaps to itself up to the page's edge.
void turnGridOff(Design& design);
// Size "set": 70 … 1024 on each side, else the default page's; the snap tables are built anew.
void resizePage(Design& design, int typed_w, int typed_h, std::vector<RuleNote>& notes);

// Another button of this page, or of another page of the folder, that has the key or the name
// that the button window holds for slot `slot`. A key is looked for first; a button without a
// name has no name to share.
struct DoubleUse {
    enum class What { None, Key, Name };
    What what = What::None;
    bool this_page = true;
    std::string page;  // the other page's name, when not this page
};
DoubleUse findDoubleUse(const Design& design, int slot, int key, const std::string& name);
// What the button window's name label then says, in every language.
inline const char* doubleUseText(DoubleUse::What what) {
    return what == DoubleUse::What::Key ? "double Key !" : "double Name !";
}

}  // namespace vun
