// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "app/windowplaces.h"

#include <algorithm>

namespace vun {

namespace {

// The first coordinate from `wanted` on at which `length` fits between `first` and `last`.
int clampedStart(int wanted, int length, int first, int last) {
    return std::clamp(wanted, first, std::max(first, last - length + 1));
}

}  // namespace

bool placeOnScreen(const QPoint& place, const QSize& size, const std::vector<QRect>& areas) {
    constexpr int kGrip = 24;
    for (const QRect& area : areas) {
        const QRect shown = area.intersected(QRect(place, size));
        if (shown.width() >= kGrip && shown.height() >= kGrip) return true;
    }
    return false;
}

QPoint insideScreen(const QPoint& place, const QSize& size, const std::vector<QRect>& areas) {
    const QRect* best = nullptr;
    int shown = -1;
    for (const QRect& area : areas) {
        const QRect part = area.intersected(QRect(place, size));
        if (part.width() * part.height() > shown) {
            shown = part.width() * part.height();
            best = &area;
        }
    }
    if (best == nullptr) return place;
    return QPoint(clampedStart(place.x(), size.width(), best->left(), best->right()),
                  clampedStart(place.y(), size.height(), best->top(), best->bottom()));
}

std::optional<QPoint> besideWindow(const QRect& main, const QSize& size, const QRect& area) {
    const int x = clampedStart(main.left(), size.width(), area.left(), area.right());
    const int y = clampedStart(main.top(), size.height(), area.top(), area.bottom());
    const QPoint sides[] = {{main.right() + 1, y},
                            {main.left() - size.width(), y},
                            {x, main.bottom() + 1},
                            {x, main.top() - size.height()}};
    for (const QPoint& place : sides)
        if (area.contains(QRect(place, size))) return place;
    return std::nullopt;
}

}  // namespace vun
