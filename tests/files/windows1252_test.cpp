// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "files/windows1252.h"

#include <gtest/gtest.h>

namespace vun {
namespace {

// Every byte of the code page goes to UTF-8 and back unchanged, the five unassigned ones included.
TEST(Windows1252, EveryByteComesBackFromUtf8) {
    std::string all;
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    const std::string utf8 = windows1252ToUtf8(all);
    EXPECT_EQ(windows1252ToUtf8("K\xfc"
                                "che"),
              "K\xc3\xbc"
              "che");
    EXPECT_EQ(windows1252ToUtf8("\x80"), "\xe2\x82\xac");
    const PanelName back = panelName(utf8);
    EXPECT_EQ(back.text, all);
    EXPECT_FALSE(back.lossy);
}

TEST(Windows1252, NamesThatAreNotUtf8AreTakenAsTheyAre) {
    for (const char* name : {"K\xfc"
                             "che.vun",
                             "\xc3", "\xe2\x82", "\xc0\xaf", "\xed\xa0\x80"}) {
        const PanelName n = panelName(name);
        EXPECT_EQ(n.text, name);
        EXPECT_FALSE(n.lossy);
    }
}

}  // namespace
}  // namespace vun
