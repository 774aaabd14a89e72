// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "dialogs/dialoglayout.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

#include "dialogs/bargraphwindow.h"
#include "dialogs/buttonwindow.h"
#include "dialogs/buttonwindowlayout.h"
#include "dialogs/settingswindow.h"
#include "dialogs/windowfixture.h"

namespace vun::test {
namespace {

using PropertyWindowLayoutTest = WindowFixture;

// The ids of a window's controls in the order that Tab visits them.
std::vector<int> tabOrder(QWidget* window) {
    std::vector<int> ids;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (w->parentWidget() != window || !(w->focusPolicy() & Qt::TabFocus)) continue;
        if (!w->objectName().startsWith(QLatin1Char('c'))) continue;
        ids.push_back(w->objectName().mid(1).toInt());
    }
    return ids;
}

// A control's place in pixels, worked out by hand from its template rectangle.
struct Place {
    int id;
    QRect pixels;
};

void expectPlaces(const QWidget* window, std::initializer_list<Place> places) {
    for (const Place& p : places) {
        const QWidget* control = findControl<QWidget>(window, p.id);
        ASSERT_NE(control, nullptr) << p.id;
        EXPECT_EQ(control->geometry(), p.pixels) << p.id;
    }
}

TEST_F(PropertyWindowLayoutTest, ButtonWindowFollowsItsTemplate) {
    start();
    window().openButtonWindow();
    ButtonWindow* w = window().buttonWindow();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Button"));
    // The row of the position fields below the other controls makes the window 14 units taller.
    EXPECT_EQ(w->size(), QSize(153, 536));
    expectPlaces(w, {{kSizeX, QRect(8, 24, 37, 20)},
                     {kTextField, QRect(8, 189, 112, 39)},
                     {kStateButton, QRect(75, 400, 68, 24)},
                     {kInsertButton, QRect(53, 479, 90, 25)}});
    EXPECT_EQ(tabOrder(w),
              (std::vector<int>{32772, 32773, 32774, 32775, 1073,  1074,  1067,  32786, 1075,  1076,
                                32782, 32780, 32781, 32783, 32784, 32787, 32788, 1079,  1077,  32789,
                                32790, 32791, 32792, 32793, 32794, 1082,  32795, 32796, 32797, 32798,
                                32800, 32801, 32802, 32803, 32804, 32805, 32806, 32807, 32808, 32799,
                                1100,  1101}));
    EXPECT_EQ(find<QPushButton>(w, kOnEqualsOff)->text(), QStringLiteral("On\n=\nOff"));
    EXPECT_EQ(find<QPushButton>(w, kStateButton)->iconSize(), QSize(32, 32));
    auto* key_label = find<QLabel>(w, kKeyLabel);
    EXPECT_EQ(key_label->alignment(), Qt::AlignCenter);
    EXPECT_EQ(key_label->frameShadow(), QFrame::Sunken);
    auto* line_distance = w->findChild<QLabel*>(QStringLiteral("labelLinedistance"));
    ASSERT_NE(line_distance, nullptr);
    EXPECT_EQ(line_distance->text(), QStringLiteral("Linedistance:"));
    EXPECT_EQ(line_distance->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(line_distance->alignment() & Qt::AlignLeft);
    EXPECT_EQ(find<FieldEdit>(w, kNameField)->alignment(), Qt::AlignCenter);
    EXPECT_EQ(find<TextField>(w, kTextField)->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    for (const char* name : {"labelBitmap", "labelSizeX", "labelSizeY", "labelButtonText", "labelTextstyle",
                             "labelButtonStatus", "labelSaveStatus", "labelChangeProperties"})
        EXPECT_NE(w->findChild<QLabel*>(QString::fromUtf8(name)), nullptr) << name;
    for (QPushButton* button : w->findChildren<QPushButton*>()) {
        for (const QString& line : button->text().split(QLatin1Char('\n')))
            EXPECT_LE(button->fontMetrics().horizontalAdvance(line), button->width())
                << button->objectName().toStdString();
    }
}

TEST_F(PropertyWindowLayoutTest, BargraphWindowFollowsItsTemplate) {
    start();
    window().openBargraphWindow();
    BargraphWindow* w = window().bargraphWindow();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Bargraph"));
    EXPECT_EQ(w->size(), QSize(153, 283));
    expectPlaces(w, {{kBarNameField, QRect(8, 154, 135, 20)}, {kInsertBargraph, QRect(53, 228, 90, 24)}});
    EXPECT_EQ(tabOrder(w), (std::vector<int>{1080, 1081, 1082, 1083, 1084, 1088, 1089, 1090, 1091, 1094, 1095,
                                             1098, 1093, 1096, 1102, 1103}));
    for (const char* name :
         {"labelBargraphStyle", "labelMax", "labelMin", "labelSize", "labelWert", "labelMulti", "labelName"})
        EXPECT_NE(w->findChild<QLabel*>(QString::fromUtf8(name)), nullptr) << name;
}

TEST_F(PropertyWindowLayoutTest, SettingsWindowFollowsItsTemplate) {
    start();
    window().openSettingsWindow();
    SettingsWindow* w = window().settingsWindow();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Settings"));
    EXPECT_EQ(w->size(), QSize(146, 505));
    expectPlaces(w, {{kLibraryPath, QRect(0, 288, 143, 48)}, {kPanelTft, QRect(8, 398, 127, 16)}});
    EXPECT_EQ(tabOrder(w), (std::vector<int>{1071, 1072, 32777, 32778, 1073, 1074, 32779, 32780, 32781, 32782,
                                             32783, 1001, 1002, 1003, 32784}));
    EXPECT_EQ(find<TextField>(w, kLibraryPath)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    const struct {
        const char* name;
        const char* caption;
    } labels[] = {{"labelGrid", "X       Grid       Y"},
                  {"labelSize", "X   Size (Pixel)   Y"},
                  {"labelVersion", "VUN-Design 1.77/09.2008"}};
    for (const auto& l : labels) {
        auto* label = w->findChild<QLabel*>(QString::fromUtf8(l.name));
        ASSERT_NE(label, nullptr) << l.name;
        EXPECT_EQ(label->text(), QString::fromUtf8(l.caption));
    }
    auto* version = w->findChild<QLabel*>(QStringLiteral("labelVersion"));
    EXPECT_EQ(version->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_NE(version->frameShape(), QFrame::NoFrame);
    for (QCheckBox* box : w->findChildren<QCheckBox*>())
        EXPECT_LE(box->sizeHint().width(), box->width()) << box->text().toStdString() << ": the caption fits";
}

}  // namespace
}  // namespace vun::test
