// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "codegen/scriptformat.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace vun {
namespace {

TEST(AppendScript, FillsThePlaceholdersInOrder) {
    std::string out;
    appendScript(out, "::%s_btn_on_%d\n", std::string("start"), 3);
    appendScript(out, "\t vun__tmp3 = %3d \t// xpos\n", 7);
    appendScript(out, "[%3d|%3d|%d]\n", 1234, -5, INT_MIN);
    appendScript(out, "%s%s\n", "a", std::string_view("b\0c", 3));
    appendScript(out, "100% sure, %x stays\n");
    using namespace std::string_literals;
    EXPECT_EQ(out,
              "::start_btn_on_3\n"
              "\t vun__tmp3 =   7 \t// xpos\n"
              "[1234| -5|-2147483648]\n"
              "ab\0c\n"
              "100% sure, %x stays\n"s);
}

TEST(AppendScript, PanelIntWrapsTo32Bits) {
    EXPECT_EQ(panelInt(500LL + INT_MAX), INT_MIN + 499);
    EXPECT_EQ(panelInt(-1), -1);
}

}  // namespace
}  // namespace vun
