// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/pngwriter.h"

#include <gtest/gtest.h>

#include <QImage>

#include "model/design.h"
#include "render/pagepainter.h"

namespace vun {
namespace {

// A picture of `colours` colours (no more than its pixels), in rows that runs of one colour start,
// so that packed bytes hold runs and mixed indices both.
QImage pictureOf(int colours, int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int i = x < y % 7 ? 0 : (y * width + x) % colours;
            picture.setPixel(x, y, qRgb(i % 256, (i / 256) * 40, (i * 7) % 256));
        }
    return picture;
}

QImage decoded(const std::string& png) {
    return QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

// The bit depth and colour type of the header, bytes 24 and 25 of the file.
std::pair<int, int> depthAndType(const std::string& png) {
    return {static_cast<unsigned char>(png.at(24)), static_cast<unsigned char>(png.at(25))};
}

// The fewest bits a pixel that the colours fit, rows whose width leaves part of a last byte, and
// 24-bit colour past 256 colours; Qt's reader gives back every pixel of the part written.
TEST(PngWriter, WritesTheFewestBitsAndKeepsEveryPixel) {
    struct Case {
        int colours;
        int depth;
        int type;
    };
    const Case cases[] = {{1, 1, 3},  {2, 1, 3},  {3, 2, 3},   {4, 2, 3},   {5, 4, 3},
                          {16, 4, 3}, {17, 8, 3}, {256, 8, 3}, {257, 8, 2}, {3000, 8, 2}};
    for (const Case& c : cases) {
        const QImage picture = pictureOf(c.colours, 61, 53);
        const std::string png = encodePng(picture, picture.rect());
        ASSERT_GT(png.size(), 26u) << c.colours;
        EXPECT_EQ(depthAndType(png), std::make_pair(c.depth, c.type)) << c.colours;
        EXPECT_TRUE(decoded(png) == picture) << c.colours;

        const QRect part(3, 2, 37, 45);
        const QImage back = decoded(encodePng(picture, part));
        EXPECT_TRUE(back == picture.copy(part)) << c.colours;
        // The indexed picture that Qt's own writer was given decodes to the same pixels.
        const std::optional<QImage> indexed = indexedPicture(picture, part);
        if (indexed) {
            EXPECT_TRUE(back == indexed->convertToFormat(QImage::Format_RGB32)) << c.colours;
        }
    }
}

// A part that reaches beyond the picture is cut to it; one that lies beyond it gives nothing.
TEST(PngWriter, KeepsToThePicture) {
    const QImage picture = pictureOf(5, 20, 10);
    EXPECT_TRUE(decoded(encodePng(picture, QRect(-5, 4, 100, 100))) == picture.copy(0, 4, 20, 6));
    EXPECT_TRUE(encodePng(picture, QRect(30, 0, 5, 5)).empty());
}

}  // namespace
}  // namespace vun
