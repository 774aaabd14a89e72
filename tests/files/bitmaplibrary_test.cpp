// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "files/bitmaplibrary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/notafile.h"
#include "support/testfiles.h"

namespace vun {
namespace {

// One record of a library file: name, height, width, length, the skipped byte and the data.
std::string record(const std::string& name, int height, int width, const std::string& data,
                   const std::string& eol = "\n") {
    return name + eol + std::to_string(height) + eol + std::to_string(width) + eol +
           std::to_string(data.size()) + eol + "#" + data + eol;
}

std::string library(int count, const std::string& records, const std::string& eol = "\n") {
    return std::to_string(count) + eol + records;
}

class BitmapLibraryTest : public testing::Test {
protected:
    BitmapLibrary& lib() { return *m_library; }
    const BitmapEntry& entry(int i) { return m_library->entries[static_cast<std::size_t>(i)]; }

private:
    std::unique_ptr<BitmapLibrary> m_library = std::make_unique<BitmapLibrary>();
};

TEST_F(BitmapLibraryTest, RowsAreStoredBottomUpWithZeroBitsPainted) {
    // 10 × 2: two bytes a row; the bottom row paints its first pixel, the top row its last.
    readBitmapLibraryBytes(lib(), library(1, record("arrow", 2, 10, std::string("\x7F\xFF\xFF\xBF", 4))));
    EXPECT_EQ(lib().count, 1);
    EXPECT_EQ(entry(0).name, "arrow");
    EXPECT_EQ(entry(0).height, 2);
    EXPECT_EQ(entry(0).width, 10);
    EXPECT_EQ(entry(0).length, 4);
    EXPECT_EQ(bitmapRowBytes(10), 2);
    EXPECT_EQ(entry(0).data[0], '#');
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(bitmapPixelPainted(entry(0), x, 0), x == 0) << x;
        EXPECT_EQ(bitmapPixelPainted(entry(0), x, 1), x == 9) << x;
    }
}

TEST_F(BitmapLibraryTest, DataBytesMayHoldLineFeedsAndCarriageReturns) {
    readBitmapLibraryBytes(lib(), library(2, record("a", 1, 8, std::string("\x00", 1)) +
                                                 record("b", 2, 8, "\n\r\x01") + record("c", 1, 8, "\xFF")));
    EXPECT_EQ(lib().count, 2);
    for (int x = 0; x < 8; ++x) EXPECT_TRUE(bitmapPixelPainted(entry(0), x, 0));
    EXPECT_EQ(entry(1).name, "b");
    EXPECT_EQ(entry(1).data[1], '\n');
    EXPECT_EQ(entry(1).data[2], '\r');
    EXPECT_EQ(entry(2).name, "") << "records beyond the count are not read";
}

// Written in text mode where libraries are made, every line feed of the file is CR LF, a data byte
// 10 included; such a library reads as that system's own text-mode read takes it, and a byte 26,
// which that read would take for the end of the file, is kept as data.
TEST_F(BitmapLibraryTest, ALibraryWrittenInTextModeReadsAsItsSystemReadsIt) {
    const std::string written = library(2, record("one", 1, 16, "\x0A\x1A") + record("two", 1, 8, "\x5A"));
    std::string text_mode;
    for (const char c : written) {
        if (c == '\n') text_mode += '\r';
        text_mode += c;
    }
    readBitmapLibraryBytes(lib(), text_mode);
    ASSERT_EQ(lib().count, 2);
    EXPECT_EQ(entry(0).length, 2);
    EXPECT_EQ(entry(0).data[1], 0x0A);
    EXPECT_EQ(entry(0).data[2], 0x1A);
    EXPECT_EQ(entry(1).name, "two");
    EXPECT_EQ(entry(1).width, 8);
    EXPECT_EQ(entry(1).data[1], 0x5A);
}

TEST_F(BitmapLibraryTest, WindowsLineEndsAreDroppedAroundTheData) {
    const std::string eol = "\r\n";
    readBitmapLibraryBytes(
        lib(), library(2, record("one", 1, 8, "\x0F", eol) + record("two", 1, 4, "\xF0", eol), eol));
    EXPECT_EQ(entry(0).name, "one");
    EXPECT_EQ(entry(1).name, "two");
    EXPECT_EQ(entry(1).width, 4);
    EXPECT_EQ(entry(1).data[1], 0xF0);
}

TEST_F(BitmapLibraryTest, EntriesOfAnEarlierLibraryStay) {
    std::string five;
    for (int i = 0; i < 5; ++i) five += record("old" + std::to_string(i), 1, 8, "\x00");
    readBitmapLibraryBytes(lib(), library(5, five));
    readBitmapLibraryBytes(lib(), library(3, record("n0", 1, 8, "\xFF") + record("n1", 1, 8, "\xFF") +
                                                 record("n2", 1, 8, "\xFF")));
    EXPECT_EQ(lib().count, 3);
    EXPECT_EQ(entry(2).name, "n2");
    EXPECT_EQ(entry(4).name, "old4");
    EXPECT_TRUE(bitmapPixelPainted(entry(4), 0, 0));
}

TEST_F(BitmapLibraryTest, ShortFileReadsMissingBytesAsEndOfFile) {
    readBitmapLibraryBytes(lib(), std::string("2\nfirst\n1\n8\n3\n#\x00", 16));
    EXPECT_EQ(entry(0).data[1], 0);
    EXPECT_EQ(entry(0).data[2], -1);
    EXPECT_TRUE(bitmapPixelPainted(entry(0), 0, 0));
    EXPECT_FALSE(bitmapPixelPainted(entry(0), 8, 0)) << "a byte past the end paints nothing";
    EXPECT_EQ(entry(1).name, "");
    EXPECT_EQ(entry(1).data[0], -1);
}

TEST_F(BitmapLibraryTest, OversizedLibrariesStayInsideTheStore) {
    // 10 001 data bytes: the first 10 000 values are kept, the rest skipped, and the next record
    // is still read from the right place.
    std::string big(10001, '\x00');
    big[9998] = '\xFF';
    std::string records = record("big", 1, 80008, big) + record("next", 1, 8, "\x55");
    for (int i = 2; i < 205; ++i) records += record("r" + std::to_string(i), 1, 8, "\x00");
    readBitmapLibraryBytes(lib(), library(205, records));
    EXPECT_EQ(lib().count, kBitmapEntries);
    EXPECT_EQ(entry(0).length, 10001);
    EXPECT_EQ(entry(0).data[9999], 0xFF);
    EXPECT_EQ(entry(1).name, "next");
    EXPECT_EQ(entry(1).data[1], 0x55);
    EXPECT_EQ(entry(199).name, "r199");
    EXPECT_FALSE(bitmapPixelPainted(entry(0), 80007, 0)) << "beyond the store";
}

TEST_F(BitmapLibraryTest, NonsenseNumbersReadNothingOutside) {
    readBitmapLibraryBytes(lib(), "-3\n");
    EXPECT_EQ(lib().count, 0);
    readBitmapLibraryBytes(lib(), "1\nx\n2147483647\n-2147483648\n2147483647\n#");
    EXPECT_EQ(entry(0).length, 2147483647);
    EXPECT_FALSE(bitmapPixelPainted(entry(0), 0, 2147483647));
    EXPECT_FALSE(bitmapPixelPainted(entry(0), -1, 0));
    readBitmapLibraryBytes(lib(), "1\nx\n1\n0\n0\n#\xFF\n");
    EXPECT_EQ(bitmapRowBytes(0), 1);
}

TEST_F(BitmapLibraryTest, FileThatCannotBeOpenedLeavesTheLibrary) {
    readBitmapLibraryBytes(lib(), library(1, record("kept", 1, 8, "\x00")));
    test::TempDir dir;
    const auto error = readBitmapLibrary(lib(), dir.file("none.hob"));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->path, dir.file("none.hob"));
    EXPECT_EQ(entry(0).name, "kept");
    EXPECT_EQ(lib().count, 1);

    test::writeBytes(dir.file("lib.hob"), library(1, record("disk", 1, 8, "\x1A\x00")));
    ASSERT_FALSE(readBitmapLibrary(lib(), dir.file("lib.hob")).has_value());
    EXPECT_EQ(entry(0).name, "disk");
    EXPECT_EQ(entry(0).data[1], 0x1A) << "read as bytes, no end-of-text mark";
}

// No library of 200 full records reaches the bound; a file past it, or anything but a regular
// file, is refused and leaves the library as it was.
TEST_F(BitmapLibraryTest, OnlyRegularFilesWithinTheBoundAreRead) {
    readBitmapLibraryBytes(lib(), library(1, record("kept", 1, 8, "\x00")));
    test::TempDir dir;
    for (const test::NotAFile& c : test::notAFileCases(dir, "lib.hob", kLargestBitmapLibraryFile)) {
        const auto error = readBitmapLibrary(lib(), c.path);
        ASSERT_TRUE(error.has_value()) << c.what;
        EXPECT_EQ(error->message(), c.path + ": " + c.reason) << c.what;
        EXPECT_EQ(entry(0).name, "kept") << c.what;
    }
    std::string full = library(kBitmapEntries, "");
    for (int i = 0; i < kBitmapEntries; ++i)
        full += record("r" + std::to_string(i), 1, 8, std::string(9999, '\x0F'));
    ASSERT_LE(full.size(), kLargestBitmapLibraryFile);
    full.resize(kLargestBitmapLibraryFile, '\n');
    test::writeBytes(dir.file("full.hob"), full);
    ASSERT_FALSE(readBitmapLibrary(lib(), dir.file("full.hob")).has_value());
    EXPECT_EQ(entry(199).name, "r199");
}

}  // namespace
}  // namespace vun
