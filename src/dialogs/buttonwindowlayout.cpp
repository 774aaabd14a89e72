// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "dialogs/buttonwindowlayout.h"

#include <array>

namespace vun {

namespace {

using K = ControlKind;

constexpr std::array kControls = {
    ControlSpec{kWidthPlus, K::PushButton, "+", 31, 5, 15, 10},
    ControlSpec{kHeightMinus, K::PushButton, "-", 81, 17, 15, 10},
    ControlSpec{kHeightPlus, K::PushButton, "+", 81, 5, 15, 10},
    ControlSpec{kWidthMinus, K::PushButton, "-", 31, 17, 15, 10},
    ControlSpec{kSizeX, K::DigitsEdit, "", 5, 15, 25, 12},
    ControlSpec{kSizeY, K::DigitsEdit, "", 55, 15, 25, 12},
    ControlSpec{kInsertButton, K::PushButton, "insert Button", 35, 295, 60, 15},
    ControlSpec{kDeleteButton, K::PushButton, "delete", 5, 295, 25, 15},
    ControlSpec{kKeyField, K::Edit, "", 5, 40, 20, 12},
    ControlSpec{kKeyLabel, K::Label, "Key", 5, 30, 20, 10},
    ControlSpec{kNameLabel, K::Label, "Name", 30, 30, 65, 10},
    ControlSpec{kNameField, K::Edit, "", 30, 40, 65, 12},
    ControlSpec{kStyle0, K::LatchButton, "0", 5, 66, 15, 10},
    ControlSpec{kStyle1, K::LatchButton, "1", 20, 66, 15, 10},
    ControlSpec{kStyle2, K::LatchButton, "2", 35, 66, 15, 10},
    ControlSpec{kStyle3, K::LatchButton, "3", 50, 66, 15, 10},
    ControlSpec{kStateButton, K::ImageButton, "", 50, 246, 45, 15},
    ControlSpec{kStyle4, K::LatchButton, "4", 65, 66, 15, 10},
    ControlSpec{kStyle5, K::LatchButton, "5", 80, 66, 15, 10},
    ControlSpec{0, K::Label, "BMP Nr.:", 5, 91, 65, 10, "labelBitmap"},
    ControlSpec{kBitmapField, K::Edit, "", 75, 90, 20, 12},
    ControlSpec{0, K::Label, "Size X", 5, 5, 25, 10, "labelSizeX"},
    ControlSpec{0, K::Label, "Size Y", 55, 5, 25, 10, "labelSizeY"},
    ControlSpec{kStyleLabel, K::Label, "Button Style", 5, 55, 90, 10},
    ControlSpec{kTextField, K::TextField, "", 5, 116, 75, 24},
    ControlSpec{kTextStyle1, K::LatchButton, "1", 5, 156, 15, 10},
    ControlSpec{kTextStyle2, K::LatchButton, "2", 20, 156, 15, 10},
    ControlSpec{kTextStyle3, K::LatchButton, "3", 35, 156, 15, 10},
    ControlSpec{kTextStyle4, K::LatchButton, "4", 50, 156, 15, 10},
    ControlSpec{kTextStyle5, K::LatchButton, "5", 65, 156, 15, 10},
    ControlSpec{kTextStyle6, K::LatchButton, "6", 80, 156, 15, 10},
    ControlSpec{0, K::LeftLabel, "Linedistance:", 5, 180, 65, 10, "labelLinedistance"},
    ControlSpec{kLineDistance, K::DigitsEdit, "", 75, 180, 20, 12},
    ControlSpec{kBold, K::LatchButton, "fett", 50, 166, 45, 10},
    ControlSpec{kNormal, K::LatchButton, "normal", 5, 166, 45, 10},
    ControlSpec{0, K::Label, "Button Text", 5, 105, 90, 10, "labelButtonText"},
    ControlSpec{0, K::Label, "Textstyle", 5, 145, 90, 10, "labelTextstyle"},
    ControlSpec{kStyle6, K::LatchButton, "6", 5, 76, 15, 10},
    ControlSpec{0, K::Label, "Button Status", 50, 235, 45, 10, "labelButtonStatus"},
    ControlSpec{kOnEqualsOff, K::PushButton, "On\n=\nOff", 81, 115, 15, 25},
    ControlSpec{0, K::Label, "save Status", 5, 235, 40, 10, "labelSaveStatus"},
    ControlSpec{kSaveOn, K::LatchButton, "On", 5, 246, 20, 15},
    ControlSpec{kSaveOff, K::LatchButton, "Off", 25, 246, 20, 15},
    ControlSpec{kColorText, K::PushButton, "Color Text", 5, 195, 40, 15},
    ControlSpec{kColorFrame, K::PushButton, "Color Rand", 55, 215, 40, 15},
    ControlSpec{kColorFill, K::PushButton, "Color Fill", 55, 195, 40, 15},
    ControlSpec{kColorBitmap, K::PushButton, "Color BMP", 5, 215, 40, 15},
    ControlSpec{0, K::Label, "change Properties", 5, 265, 90, 10, "labelChangeProperties"},
    ControlSpec{kGetStyle, K::PushButton, "get", 5, 276, 25, 14},
    ControlSpec{kApplySize, K::PushButton, "<>size", 35, 276, 30, 14},
    ControlSpec{kApplyStyle, K::PushButton, "<>style", 65, 276, 30, 14},
    ControlSpec{kStyleBitmap, K::LatchButton, "bmp", 65, 76, 30, 10},
    ControlSpec{0, K::Label, "X", 5, 315, 8, 10, "labelPositionX"},
    ControlSpec{kPositionX, K::DigitsEdit, "", 14, 314, 30, 12},
    ControlSpec{0, K::Label, "Y", 52, 315, 8, 10, "labelPositionY"},
    ControlSpec{kPositionY, K::DigitsEdit, "", 61, 314, 30, 12},
};

// What each control does, for its tooltip.
constexpr std::array kTips = {
    ControlTip{kWidthPlus, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Make the button wider")},
    ControlTip{kWidthMinus, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Make the button narrower")},
    ControlTip{kHeightPlus, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Make the button taller")},
    ControlTip{kHeightMinus, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Make the button lower")},
    ControlTip{kSizeX, QT_TRANSLATE_NOOP("vun::ButtonWindow", "The button's width in pixels; Enter applies it")},
    ControlTip{kSizeY, QT_TRANSLATE_NOOP("vun::ButtonWindow", "The button's height in pixels; Enter applies it")},
    ControlTip{kInsertButton, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Insert a copy of this button at 50, 50")},
    ControlTip{kDeleteButton, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Delete this button")},
    ControlTip{kKeyField, QT_TRANSLATE_NOOP("vun::ButtonWindow", "The button's key, 0 to 255, unique on every page")},
    ControlTip{kKeyLabel, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Warns when another button has this key")},
    ControlTip{kNameLabel, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Warns when another button has this name")},
    ControlTip{kNameField, QT_TRANSLATE_NOOP("vun::ButtonWindow", "The button's name in the scripts")},
    ControlTip{kStyle0, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Style 0: a touch area only, nothing drawn")},
    ControlTip{kStyle1, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Button style 1")},
    ControlTip{kStyle2, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Button style 2")},
    ControlTip{kStyle3, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Button style 3")},
    ControlTip{kStyle4, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Button style 4")},
    ControlTip{kStyle5, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Button style 5")},
    ControlTip{kStyle6, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Button style 6")},
    ControlTip{kStyleBitmap, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Style bmp: the button shows a bitmap of the library")},
    ControlTip{kStyleLabel, QT_TRANSLATE_NOOP("vun::ButtonWindow", "The style of the state shown")},
    ControlTip{kStateButton, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Switch between the Off and the On state")},
    ControlTip{kBitmapField, QT_TRANSLATE_NOOP("vun::ButtonWindow", "The bitmap's number in the library; Enter applies it")},
    ControlTip{kTextField, QT_TRANSLATE_NOOP("vun::ButtonWindow", "The button's text; Enter starts a new line")},
    ControlTip{kTextStyle1, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Text style 1")},
    ControlTip{kTextStyle2, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Text style 2")},
    ControlTip{kTextStyle3, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Text style 3")},
    ControlTip{kTextStyle4, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Text style 4")},
    ControlTip{kTextStyle5, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Text style 5")},
    ControlTip{kTextStyle6, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Text style 6")},
    ControlTip{kLineDistance, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Pixels between the text's lines; Enter applies it")},
    ControlTip{kBold, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Bold text")},
    ControlTip{kNormal, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Normal text")},
    ControlTip{kOnEqualsOff, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Give the On state the Off state's text")},
    ControlTip{kSaveOn, QT_TRANSLATE_NOOP("vun::ButtonWindow", "The panel keeps the button's state")},
    ControlTip{kSaveOff, QT_TRANSLATE_NOOP("vun::ButtonWindow", "The panel does not keep the button's state")},
    ControlTip{kColorText, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Choose the text colour")},
    ControlTip{kColorFrame, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Choose the frame colour")},
    ControlTip{kColorFill, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Choose the fill colour")},
    ControlTip{kColorBitmap, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Choose the bitmap's colour")},
    ControlTip{kGetStyle, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Take this button's style and size")},
    ControlTip{kApplySize, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Give this button the size taken")},
    ControlTip{kApplyStyle, QT_TRANSLATE_NOOP("vun::ButtonWindow", "Give this button the style taken")},
    ControlTip{kPositionX, QT_TRANSLATE_NOOP("vun::ButtonWindow", "The x of the button's centre on the page")},
    ControlTip{kPositionY, QT_TRANSLATE_NOOP("vun::ButtonWindow", "The y of the button's centre on the page")},
};

}  // namespace

std::span<const ControlSpec> buttonWindowControls() {
    return kControls;
}

std::span<const ControlTip> buttonWindowTips() {
    return kTips;
}

}  // namespace vun
