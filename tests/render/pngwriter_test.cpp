// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/pngwriter.h"

#include <gtest/gtest.h>

#include <zlib.h>
#include <QImage>

#include <algorithm>
#include <vector>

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

// The palette of the file, in the order of its entries.
std::vector<QRgb> paletteOf(const std::string& png) {
    const std::size_t at = png.find("PLTE");
    if (at == std::string::npos) return {};
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(png.at(i)); };
    const std::size_t size = (byte(at - 4) << 24) | (byte(at - 3) << 16) | (byte(at - 2) << 8) | byte(at - 1);
    std::vector<QRgb> colours;
    for (std::size_t i = at + 4; i < at + 4 + size; i += 3)
        colours.push_back(qRgb(byte(i), byte(i + 1), byte(i + 2)));
    return colours;
}

// A wide picture of `colours` colours on a background, each first seen further down and at
// scattered columns, some of them in the last pixels of a row; with `alpha` as the top byte of
// every pixel, which an RGB32 picture ignores.
QImage scatteredPicture(int colours, unsigned alpha) {
    QImage picture(203, 70, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int seen = std::min(colours - 1, y / 3);
            const int i = (x * 31 + y * 17) % 11 < 3 ? (x * 7 + y) % (seen + 1) : 0;
            row[x] = (alpha << 24) | ((static_cast<unsigned>(i) * 0x9E3779B1u) & 0xFFFFFFu);
        }
        if (y % 3 == 2) row[picture.width() - 1 - y % 5] = (alpha << 24) | 0x123456u;
    }
    return picture;
}

// The palette lists the colours in the order in which the rows first show them, whatever the top
// byte of the pixels holds.
TEST(PngWriter, ListsColoursInTheOrderTheyAppear) {
    for (const int colours : {2, 5, 15, 16, 40}) {
        const QImage picture = scatteredPicture(colours, 0xFF);
        std::vector<QRgb> expected;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (std::find(expected.begin(), expected.end(), picture.pixel(x, y)) == expected.end())
                    expected.push_back(picture.pixel(x, y));
        const std::string png = encodePng(picture, picture.rect());
        EXPECT_EQ(paletteOf(png), expected) << colours;
        EXPECT_TRUE(decoded(png) == picture) << colours;
        EXPECT_EQ(encodePng(scatteredPicture(colours, 0x00), picture.rect()), png) << colours;
        EXPECT_EQ(encodePng(scatteredPicture(colours, 0x5A), picture.rect()), png) << colours;
    }
}

// Rows of one colour, and then a row that brings many more at once: the rows before it are
// written again at the depth that the new colours need.
TEST(PngWriter, WidensTheRowsBeforeARowOfMoreColours) {
    const std::pair<int, int> cases[] = {{2, 1}, {3, 2}, {5, 4}, {17, 8}, {300, 8}};
    for (const auto& [colours, depth] : cases) {
        QImage picture(301, 9, QImage::Format_RGB32);
        picture.fill(qRgb(10, 20, 30));
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, 6, qRgb(x % (colours - 1), 0, 200));
        const std::string png = encodePng(picture, picture.rect());
        EXPECT_EQ(depthAndType(png), std::make_pair(depth, colours < 256 ? 3 : 2)) << colours;
        EXPECT_TRUE(decoded(png) == picture) << colours;
    }
}

// The rows of the file as written before compression: each one's filter byte and its pixels.
std::string inflatedRows(const std::string& png, std::size_t size) {
    const std::size_t at = png.find("IDAT");
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(png.at(i)); };
    const std::size_t length =
        (byte(at - 4) << 24) | (byte(at - 3) << 16) | (byte(at - 2) << 8) | byte(at - 1);
    std::string rows(size, '\0');
    uLongf written = static_cast<uLongf>(size);
    if (uncompress(reinterpret_cast<Bytef*>(rows.data()), &written,
                   reinterpret_cast<const Bytef*>(png.data() + at + 4), static_cast<uLong>(length)) != Z_OK ||
        written != size)
        return {};
    return rows;
}

// Each row is a zero filter byte and the palette indices of its pixels, the first pixel in the
// highest bits, and the bits past the last pixel clear; for every width around a byte's end.
TEST(PngWriter, RowsHoldTheIndicesFirstPixelHighestAndNothingPastTheLast) {
    for (const int colours : {2, 3, 5, 17}) {
        for (const int width : {1, 2, 7, 8, 9, 15, 16, 17, 33}) {
            QImage picture(width, 4, QImage::Format_RGB32);
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < width; ++x) {
                    const int i = x == width - 1 ? colours - 1 : (x * 3 + y) % colours;
                    picture.setPixel(x, y, qRgb(40 * i % 256, 200, i));
                }
            const std::string png = encodePng(picture, picture.rect());
            const std::vector<QRgb> palette = paletteOf(png);
            const int depth = depthAndType(png).first;
            std::string expected;
            for (int y = 0; y < picture.height(); ++y) {
                expected += '\0';
                std::string row((static_cast<std::size_t>(width * depth) + 7) / 8, '\0');
                for (int x = 0; x < width; ++x) {
                    const auto index = static_cast<unsigned>(
                        std::find(palette.begin(), palette.end(), picture.pixel(x, y)) - palette.begin());
                    const int bit = x * depth;
                    row[static_cast<std::size_t>(bit / 8)] |=
                        static_cast<char>(index << (8 - depth - bit % 8));
                }
                expected += row;
            }
            EXPECT_EQ(inflatedRows(png, expected.size()), expected)
                << colours << " colours, " << width << " wide";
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
