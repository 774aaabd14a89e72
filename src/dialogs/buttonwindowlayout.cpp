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
};

}  // namespace

std::span<const ControlSpec> buttonWindowControls() {
    return kControls;
}

}  // namespace vun
