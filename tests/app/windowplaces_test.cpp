// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "app/windowplaces.h"

#include <gtest/gtest.h>

namespace vun::test {
namespace {

// A 1024 x 600 screen whose top bar takes 24 pixels, as a small laptop's.
const QRect kArea(0, 24, 1024, 576);

TEST(WindowPlaces, AToolWindowStandsBesideTheMainWindowWhereTheScreenHasRoom) {
    const struct {
        const char* what;
        QRect main;
        QSize size;
        std::optional<QPoint> place;
    } cases[] = {
        {"on the right, top edges level", {100, 100, 334, 280}, {200, 300}, QPoint(434, 100)},
        {"on the right, lifted to fit the screen", {100, 400, 334, 180}, {200, 300}, QPoint(434, 300)},
        {"no room on the right: on the left", {500, 100, 334, 280}, {300, 300}, QPoint(200, 100)},
        {"room on neither side: below", {200, 24, 700, 280}, {400, 200}, QPoint(200, 304)},
        {"below, moved in from the screen's right edge", {500, 24, 524, 200}, {600, 200}, QPoint(424, 224)},
        {"room only above", {200, 350, 700, 250}, {400, 300}, QPoint(200, 50)},
        {"a main window that fills the screen: nowhere", {0, 24, 1024, 576}, {200, 200}, std::nullopt},
        {"a window larger than the room left: nowhere", {300, 100, 434, 400}, {400, 500}, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<QPoint> place = besideWindow(c.main, c.size, kArea);
        EXPECT_EQ(place, c.place) << c.what;
        if (place) {
            EXPECT_TRUE(kArea.contains(QRect(*place, c.size))) << c.what;
            EXPECT_FALSE(QRect(*place, c.size).intersects(c.main)) << c.what << ": the page stays free";
        }
    }
}

TEST(WindowPlaces, ARememberedPlaceIsKeptOnAScreenAndMovedWhollyOntoIt) {
    const std::vector<QRect> laptop{kArea};
    EXPECT_TRUE(placeOnScreen({900, 100}, {200, 100}, laptop)) << "partly on the screen";
    EXPECT_FALSE(placeOnScreen({-5000, -5000}, {200, 100}, laptop));
    EXPECT_FALSE(placeOnScreen({1010, 590}, {200, 100}, laptop)) << "too little to take hold of";
    EXPECT_EQ(insideScreen({900, 500}, {200, 200}, laptop), QPoint(824, 400));
    EXPECT_EQ(insideScreen({10, 10}, {2000, 200}, laptop), QPoint(0, 24)) << "too large: its top-left corner";
    const std::vector<QRect> two{kArea, QRect(1024, 0, 1280, 800)};
    EXPECT_EQ(insideScreen({960, 500}, {200, 400}, two), QPoint(1024, 400))
        << "onto the screen that shows most";
}

}  // namespace
}  // namespace vun::test
