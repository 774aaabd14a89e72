// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace vun {

// Where the designer puts its windows on the screen, apart from the windows themselves, so that the
// rules hold on any screen and are tested without one. Sizes and rectangles are of the windows'
// frames; `areas` are the available areas of the screens.

// Whether a window of `size` at `place` shows enough of itself on some screen to be taken hold of.
bool placeOnScreen(const QPoint& place, const QSize& size, const std::vector<QRect>& areas);

// `place` moved as little as needed for a window of `size` to lie wholly inside the area that
// shows most of it: a place remembered on a larger screen keeps every control within reach.
QPoint insideScreen(const QPoint& place, const QSize& size, const std::vector<QRect>& areas);

// Where a tool window of `size` stands on its first use so that it leaves the page free: beside
// the main window `main`, on its right, else on its left, else below it, else above it, as near to
// the main window's top (or left) edge as the screen's area `area` allows. Nothing where no side has
// room for the whole window.
std::optional<QPoint> besideWindow(const QRect& main, const QSize& size, const QRect& area);

}  // namespace vun
