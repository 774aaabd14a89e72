// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "files/projectfile.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "support/notafile.h"
#include "support/testfiles.h"

namespace vun {
namespace {

class ProjectFileTest : public testing::Test {
protected:
    void SetUp() override { initDesign(*m_design); }
    Design& design() { return *m_design; }

    // Reads `text` into the design and expects the read to succeed.
    void read(const std::string& text) { ASSERT_TRUE(readProjectText(design(), text).ok()); }

    static std::string file(std::initializer_list<std::string> lines) { return test::projectText(lines); }

private:
    std::unique_ptr<Design> m_design = std::make_unique<Design>();
};

TEST_F(ProjectFileTest, EmptyDesignIsThirtyOneLines) {
    EXPECT_EQ(projectFileText(design()), test::readBytes(test::dataPath("project/empty.vun")));
}

TEST_F(ProjectFileTest, OneButtonFromTheTemplate) {
    ButtonRecord b = design().buttons[0];
    b.key = 40;
    b.name = "start";
    b.pos_x = 50;
    b.pos_y = 50;
    b.text = {"Start", "Stop"};
    insertButton(design(), b);
    const std::string expected = test::readBytes(test::dataPath("project/one-button.vun"));
    EXPECT_EQ(projectFileText(design()), expected);

    read(expected);
    EXPECT_EQ(design().lastbutton, 2);
    EXPECT_EQ(design().buttons[1].name, "start");
    EXPECT_EQ(design().buttons[1].text[1], "Stop");
    EXPECT_EQ(design().buttons[1].textlinedistance[0], 10);
    EXPECT_EQ(design().page.backcolor, 0xFFFFFF);
}

TEST_F(ProjectFileTest, LineBreaksInButtonTextsStayOnOneLine) {
    ButtonRecord b = design().buttons[0];
    b.text = {"A\r\nB", "x\ny\rz"};
    insertButton(design(), b);
    const std::string text = projectFileText(design());
    EXPECT_NE(text.find("button_text_off_1:A\x02\x03"
                        "B\n"),
              std::string::npos);
    EXPECT_EQ(design().buttons[1].text[0], "A\r\nB");  // the design keeps its line breaks

    read(text);
    EXPECT_EQ(design().buttons[1].text[0], "A\r\nB");
    EXPECT_EQ(design().buttons[1].text[1], "x\ny\rz");
}

TEST_F(ProjectFileTest, LongTextsAndValuesReadWhole) {
    const std::string long_text(5000, 'T');
    read(file({"lastbutton:2", "button_text_on_1:" + long_text, "button_name_1:" + std::string(250, 'n'),
               "res_x:          320", "grid_x:-2147483648", "grid_y:99999999999", "backcolor:  +42xyz",
               "subpage:junk", "lastbargraph:2", "bar_name_1:" + std::string(300, 'b')}));
    EXPECT_EQ(design().buttons[1].text[1], long_text);
    EXPECT_EQ(design().buttons[1].name.size(), 250u);
    EXPECT_EQ(design().bargraphs[1].name.size(), 300u);
    EXPECT_EQ(design().page.res_x, 320);
    EXPECT_EQ(design().page.grid_x, INT_MIN);
    EXPECT_EQ(design().page.grid_y, INT_MAX);
    EXPECT_EQ(design().page.backcolor, 42);
    EXPECT_EQ(design().page.subpage, 0);
}

TEST_F(ProjectFileTest, WrongHeaderIsRefusedAndLeavesTheDesignCleared) {
    const std::string kBodies[] = {"",
                                   "HoK-VUN-V1.01\n\nlastbutton:2\n",
                                   "HoK-VUN-V1.00 \nlastbutton:2\n",
                                   "hok-vun-v1.00\n",
                                   "\nHoK-VUN-V1.00\n",
                                   "HoK-VUN-V1.0"};
    for (const std::string& body : kBodies) {
        insertButton(design(), design().buttons[0]);
        const ProjectReadResult result = readProjectText(design(), body);
        EXPECT_EQ(result.status, ProjectReadResult::Status::WrongVersion) << body;
        EXPECT_EQ(result.reason, "falsche Dateiversion");
        EXPECT_EQ(design().lastbutton, 1);
        EXPECT_EQ(design().lastbargraph, 1);
    }
}

TEST_F(ProjectFileTest, WindowsLineEndsReadLikeTheOriginal) {
    std::string text = test::readBytes(test::dataPath("../../examples/start.vun"));
    std::string crlf;
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    read(crlf);
    EXPECT_EQ(projectFileText(design()), text);
}

TEST_F(ProjectFileTest, SlotLinesCountOnlyAfterTheirCount) {
    read(file({"button_pos_x_3:99", "button_key_1:7", "lastbutton:4", "button_pos_y_3:33", "button_key_4:5",
               "button_key_5:6", "bar_max_1:9", "bar_max_2:8"}));
    EXPECT_EQ(design().buttons[3].pos_x, 0) << "read while lastbutton was still 1";
    EXPECT_EQ(design().buttons[3].pos_y, 33);
    EXPECT_EQ(design().buttons[1].key, 7);
    EXPECT_EQ(design().buttons[4].key, 5) << "the slot at the count is accepted";
    EXPECT_EQ(design().buttons[5].key, -1);
    EXPECT_EQ(design().bargraphs[1].max, 9);
    EXPECT_EQ(design().bargraphs[2].max, 0) << "lastbargraph is 1";
}

TEST_F(ProjectFileTest, LaterLinesOverwriteEarlierOnes) {
    read(file({"res_x:100", "lastbutton:2", "button_name_1:first", "res_x:200", "button_name_1:second"}));
    EXPECT_EQ(design().page.res_x, 200);
    EXPECT_EQ(design().buttons[1].name, "second");
}

TEST_F(ProjectFileTest, OnlyExactKeysMatch) {
    read(file({"lastbutton:3", "button_key_01:5", "button_textcolor_off_1:9", "button_key_1 :4",
               "xbutton_key_1:4", "button_key_2:8", "user_color_16:1", "user_color_03:1", "user_color_15:77",
               "--- Button 1 ---", "button_key_-1:3"}));
    EXPECT_EQ(design().buttons[1].key, -1);
    EXPECT_EQ(design().buttons[1].textcolor[0], 0);
    EXPECT_EQ(design().buttons[2].key, 8);
    EXPECT_EQ(design().user_color[3], 16711935);
    EXPECT_EQ(design().user_color[15], 77);
}

TEST_F(ProjectFileTest, CountsFromAFileStayInsideTheTables) {
    read(file(
        {"lastbutton:100000", "button_key_299:3", "button_key_300:4", "lastbargraph:-5", "bar_max_1:3"}));
    EXPECT_EQ(design().lastbutton, kSlots);
    EXPECT_EQ(design().buttons[299].key, 3);
    EXPECT_EQ(design().lastbargraph, 1);
    EXPECT_EQ(design().bargraphs[1].max, 3);
    const std::string text = projectFileText(design());
    EXPECT_NE(text.find("--- Button 299 ---"), std::string::npos);
    EXPECT_EQ(text.find("--- Button 300 ---"), std::string::npos);
}

// A count that a caller left outside the table writes the objects the table holds, and no more.
TEST_F(ProjectFileTest, CountsOutsideTheTableWriteTheSlotsInUse) {
    Design& d = design();
    for (int slot = 1; slot < kSlots; ++slot) d.buttons[static_cast<std::size_t>(slot)].key = slot;
    const struct {
        int count;
        int blocks;
    } cases[] = {{INT_MIN, 0}, {-5, 0}, {0, 0}, {kSlots + 1, kSlots - 1}, {INT_MAX, kSlots - 1}};
    for (const auto& c : cases) {
        d.lastbutton = c.count;
        d.lastbargraph = c.count;
        const std::string text = projectFileText(d);
        EXPECT_EQ(text.find("lastbutton:" + std::to_string(c.count) + "\n"), 15u) << c.count;
        std::size_t blocks = 0;
        for (std::size_t at = text.find("--- Button "); at != std::string::npos;
             at = text.find("--- Button ", at + 1))
            ++blocks;
        EXPECT_EQ(blocks, static_cast<std::size_t>(c.blocks)) << c.count;
        EXPECT_EQ(text.find("--- Button " + std::to_string(kSlots) + " "), std::string::npos) << c.count;
    }
}

TEST_F(ProjectFileTest, MissingLinesKeepTheClearedOrEarlierValues) {
    design().page.paneltyp = 0;
    design().page.backcolor = 0x123456;
    read(file({"res_x:400"}));
    EXPECT_EQ(design().page.backcolor, 1);
    EXPECT_EQ(design().page.paneltyp, 0);
    EXPECT_EQ(design().page.res_y, 240);
}

TEST_F(ProjectFileTest, FileThatCannotBeOpenedNamesTheReason) {
    test::TempDir dir;
    insertButton(design(), design().buttons[0]);
    const ProjectReadResult result = readProjectFile(design(), dir.file("missing.vun"));
    EXPECT_EQ(result.status, ProjectReadResult::Status::CannotOpen);
    EXPECT_EQ(result.reason, "No such file or directory");
    EXPECT_EQ(design().lastbutton, 1);
}

TEST_F(ProjectFileTest, OnlyRegularFilesWithinTheBoundAreRead) {
    test::TempDir dir;
    for (const test::NotAFile& c : test::notAFileCases(dir, "p.vun", kLargestTextFile)) {
        insertButton(design(), design().buttons[0]);
        const ProjectReadResult result = readProjectFile(design(), c.path);
        EXPECT_EQ(result.status, ProjectReadResult::Status::CannotOpen) << c.what;
        EXPECT_EQ(result.reason, c.reason) << c.what;
        EXPECT_EQ(design().lastbutton, 1) << "the design is cleared as for a file that cannot be opened";
    }
}

// A name read with carriage returns at its end would lose them on the next save and load, so that
// a second save wrote another file; they are not part of the name.
TEST_F(ProjectFileTest, NamesEndBeforeCarriageReturns) {
    const std::string text = test::readBytes(test::dataPath("project/names-with-returns.vun"));
    read(text);
    EXPECT_EQ(design().page.last_bmp_filename, "lib.hob");
    EXPECT_EQ(design().buttons[1].name, "pump");
    EXPECT_EQ(design().bargraphs[1].name, "level");
    EXPECT_EQ(design().buttons[1].text[0], "on\r") << "texts keep theirs as the byte 2";
    const std::string first = projectFileText(design());
    read(first);
    EXPECT_EQ(projectFileText(design()), first);
}

}  // namespace
}  // namespace vun
