// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "codegen/objectlibrary.h"

#include <gtest/gtest.h>

#include <string>

#include "codegen/variablefiles.h"

namespace vun {
namespace {

// What the check reads from the library must be what its lines do.
TEST(LibraryRoutine, TellsWhatEachStyleDraws) {
    const struct {
        int style;
        bool exists, bitmap, text;
    } kCases[] = {{0, true, false, false},   {1, true, true, true},    {6, true, true, true},
                  {20, true, true, false},   {7, false, false, false}, {19, false, false, false},
                  {-1, false, false, false}, {21, false, false, false}};
    for (const auto& c : kCases) {
        const LibraryRoutine r = libraryRoutine(c.style);
        EXPECT_EQ(r.exists, c.exists) << c.style;
        EXPECT_EQ(r.draws_bitmap, c.bitmap) << c.style;
        EXPECT_EQ(r.draws_text, c.text) << c.style;
    }
}

TEST(VariableFile, DeclaresTheTextVariableWithItsLength) {
    const std::string declaration = "defstr vun__text1," + std::to_string(kTextVariableLength) + " \n";
    EXPECT_NE(std::string(variableFileText()).find(declaration), std::string::npos);
}

}  // namespace
}  // namespace vun
