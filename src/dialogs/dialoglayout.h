// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <span>
#include <vector>

namespace vun {

// The kinds of control that the window templates hold.
enum class ControlKind {
    PushButton,         // a command button
    DefaultPushButton,  // the button that Enter presses
    Text,               // static text, left-aligned, tabs shown as tab stops
    Label,              // a caption centred in a thin sunken frame
    LeftLabel,          // a caption, left-aligned, without a frame
    VersionLabel,       // a caption, left-aligned, vertically centred, in a frame
    Edit,               // a one-line field, its text centred
    DigitsEdit,         // a one-line field, its text centred, that takes only digit keys
    TextField,          // a multi-line field, its text centred, in which Enter starts a new line
    PathField,          // a multi-line field with a vertical scroll bar
    CheckBox,           // a check box with its caption on the right
    LatchButton,        // a push button shown pressed in while the window latches it
    ImageButton,        // a push button that shows an image instead of a caption
};

// One control of a window template: its id (0 for none), kind, caption and rectangle in dialog units.
struct ControlSpec {
    int id = 0;
    ControlKind kind = ControlKind::PushButton;
    const char* caption = "";
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    const char* name = nullptr;  // object name for a control without an id
};

// A dialog unit is this much of a pixel across and down.
inline constexpr double kUnitX = 1.5;
inline constexpr double kUnitY = 1.625;

// A template rectangle in pixels from the top-left of the client area: each edge rounded to the
// nearest pixel, halves away from zero.
QRect dialogRect(int x, int y, int w, int h);
// The client area of a template of `w` × `h` dialog units.
QSize dialogClientSize(int w, int h);

// The object name by which windows and tests find a control: "c" and its id, or its own name.
QString controlName(const ControlSpec& control);

// The windows' font: the application's sans-serif font at about 8 point, made smaller until every
// push button caption of `controls` fits its button.
QFont dialogFont(std::span<const ControlSpec> controls);

// Creates the controls of a template on `client` at their places, in tab order, with the font
// that fits them; returns them in template order.
std::vector<QWidget*> placeControls(QWidget* client, std::span<const ControlSpec> controls);

// The tooltip of one control of a template, in the translation context `context`.
struct ControlTip {
    int id = 0;
    const char* tip = "";
};

// Gives the controls of `window` their tooltips, each translated in `context`.
void setToolTips(QWidget* window, const char* context, std::span<const ControlTip> tips);

// The control of `window` with template id `id`; null when it has none of that type.
template <typename Control>
Control* findControl(const QWidget* window, int id) {
    return window->findChild<Control*>(QStringLiteral("c%1").arg(id));
}

}  // namespace vun
