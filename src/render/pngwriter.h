// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QImage>
#include <QList>
#include <QRect>

#include <optional>
#include <string>

namespace vun {

// The colours of `area` of `picture` (a 32-bit image), at most 256 in the order in which they
// first appear, with the index of each pixel written to row y of the area at `rows + y * stride`;
// nothing when the area has more colours.
std::optional<QList<QRgb>> indexColours(const QImage& picture, const QRect& area, uchar* rows,
                                        qsizetype stride);

// The PNG file of `area` of `picture`, pixel for pixel: a palette of 1, 2, 4 or 8 bits a pixel,
// the fewest that its colours fit, or 24-bit colour past 256 colours; compressed at the fastest
// level, at which pages of a few colours in long runs pack nearly as well as at any other.
std::string encodePng(const QImage& picture, const QRect& area);

}  // namespace vun
