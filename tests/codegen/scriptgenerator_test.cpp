// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "codegen/scriptgenerator.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "codegen/definesfile.h"
#include "files/projectfile.h"
#include "project/projectload.h"
#include "support/foldersyncs.h"
#include "support/testfiles.h"

namespace vun {
namespace {

using test::readBytes;
using test::TempDir;
using test::writeBytes;

TEST(ScriptNames, ComeFromTheProjectPath) {
    struct Case {
        std::string path, base, page;
    };
    const Case cases[] = {
        {"/p/start.vun", "/p/start", "start"},
        {"start.vun", "start", "start"},
        {"C:\\p\\start.vun", "C:\\p\\start", "C:\\p\\start"},  // a backslash is part of a file name here
        {"/p/start.vun.bak", "/p/start.bak", "start.bak"},     // the first ".vun" goes, wherever it stands
        {"/p/a.vunb.vun", "/p/ab.vun", "ab.vun"},
        {"/p/x.vun/start.vun", "/p/x.vun/start", "start"},  // a folder's ".vun" stays
        {"/p/a\\b.vun", "/p/a\\b", "a\\b"},
        {"/p/start.VUN", "/p/start", "start"},  // no ".vun": the last extension goes
        {"/p/start.page.txt", "/p/start.page", "start.page"},
        {"/p.d/start", "/p.d/start", "start"},
        {"/p/.start", "/p/.start", ".start"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(basePath(c.path), c.base) << c.path;
        EXPECT_EQ(pageName(c.path), c.page) << c.path;
    }
}

TEST(PageScript, ClearsTheScreenInThePageColourUnlessASubpage) {
    struct Case {
        ColorRef backcolor;
        int paneltyp, subpage;
        const char* clearing;
    };
    const Case cases[] = {
        {0xFFFFFF, 1, 0, "\t touchclear\n\t clear 63\n"},
        {0xFFFFFF, 0, 0, "\t touchclear\n\t clear 1\n"},
        {0x000000, 1, 0, "\t touchclear\n\t clear 0\n"},
        {0x000000, 0, 0, "\t touchclear\n\t clear 0\n"},
        {0x808080, 0, 0, "\t touchclear\n\t clear 2\n"},
        {0xFFFFFF, 1, 1, ""},
        {0xFFFFFF, 1, -1, ""},
    };
    for (const Case& c : cases) {
        auto design = std::make_unique<Design>();
        initDesign(*design);
        design->page.backcolor = c.backcolor;
        design->page.paneltyp = c.paneltyp;
        design->page.subpage = c.subpage;
        EXPECT_EQ(pageScriptText(*design, "start"),
                  std::string("// HoK-VUN-Designer V1.00 -beta-\n\n::start  // *** Seitenaufbau ***\n") +
                      c.clearing + "\t linestyle 0\n\t drawmode 1\n\t align 3 \n\nreturn\n\n");
    }
}

// Only the bargraphs that have a routine are called when the page is built; a call of a label that
// no file defines would stop the page.
TEST(PageScript, BuildsUpOnlyTheBargraphsThatHaveARoutine) {
    auto design = std::make_unique<Design>();
    initDesign(*design);
    const int styles[] = {1, 0, 2, 3, -1};
    for (int i = 0; i < 5; ++i) {
        BargraphRecord g = design->bargraphs[0];
        g.name = "g" + std::to_string(i);
        g.style_form = styles[i];
        insertBargraph(*design, g);
    }
    const std::string script = pageScriptText(*design, "start");
    EXPECT_NE(script.find("\n\t retjump g0\n\t retjump g2\nreturn\n\n"), std::string::npos) << script;
    for (const char* label : {"g1", "g3", "g4"})
        EXPECT_EQ(script.find(std::string("retjump ") + label), std::string::npos) << label;
}

// The five files in the order they are written, for a project start.vun in `dir`.
std::vector<std::string> outputFiles(const TempDir& dir) {
    return {dir.file("vun__std__variable.hok"), dir.file("start_.hok"), dir.file("vun__std__object.hok"),
            dir.file(kDefinesFileName), dir.file("start.hok")};
}

std::unique_ptr<Design> pumpPage() {
    auto design = std::make_unique<Design>();
    initDesign(*design);
    ButtonRecord b = design->buttons[0];
    b.name = "Pump";
    b.key = 3;
    insertButton(*design, b);
    design->project_title = "start.vun";
    return design;
}

// A count that a caller left outside the table generates the objects the table holds.
TEST(PageScript, CountsOutsideTheTableGenerateTheSlotsInUse) {
    auto design = std::make_unique<Design>();
    initDesign(*design);
    ASSERT_TRUE(insertBargraph(*design, design->bargraphs[0]));
    design->bargraphs[1].name = "level";
    const std::string one = pageScriptText(*design, "page");
    for (int count : {INT_MIN, -5, 0}) {
        design->lastbutton = count;
        design->lastbargraph = count;
        EXPECT_EQ(pageScriptText(*design, "page").find("level"), std::string::npos) << count;
    }
    design->lastbutton = 1;
    design->lastbargraph = 2;
    EXPECT_EQ(pageScriptText(*design, "page"), one);
    design->lastbargraph = INT_MAX;
    EXPECT_NE(pageScriptText(*design, "page").find("::level\n"), std::string::npos);
}

// A file that cannot be replaced, wherever it comes among the five, leaves every file as it was:
// a folder in its place, a read-only file, a link out of the page's folder.
TEST(GenerateScripts, AFileThatCannotBeReplacedLeavesEveryFileAsItWas) {
    const struct {
        const char* what;
        void (*block)(const std::string& file, const std::string& elsewhere);
    } kBlocks[] = {
        {"folder",
         [](const std::string& file, const std::string&) {
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
         }},
        {"read-only", [](const std::string& file, const std::string&) { ::chmod(file.c_str(), 0444); }},
        {"link elsewhere",
         [](const std::string& file, const std::string& elsewhere) {
             std::filesystem::remove(file);
             std::filesystem::create_symlink(elsewhere, file);
         }},
    };
    for (const auto& block : kBlocks) {
        for (std::size_t blocked = 0; blocked < 5; ++blocked) {
            SCOPED_TRACE(std::string(block.what) + " " + std::to_string(blocked));
            TempDir dir;
            TempDir other;
            const std::string elsewhere = other.file("bashrc");
            writeBytes(elsewhere, "mine\n");
            const std::vector<std::string> files = outputFiles(dir);
            for (const std::string& f : files) writeBytes(f, "old\n");
            block.block(files[blocked], elsewhere);

            auto design = pumpPage();
            const auto error = generateScripts(*design, dir.file("start.vun"));
            ASSERT_TRUE(error);
            EXPECT_EQ(error->path, files[blocked]);
            EXPECT_FALSE(error->reason.empty());
            for (std::size_t i = 0; i < 5; ++i) {
                if (i != blocked) {
                    EXPECT_EQ(readBytes(files[i]), "old\n") << files[i];
                }
            }
            EXPECT_EQ(readBytes(elsewhere), "mine\n");
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 5)
                << "no temporary file left";
        }
    }
}

// A text that would end its script line or its string is refused with the button, the state and
// the character, and no script is written; a save still keeps the project file.
TEST(GenerateScripts, RefuseATextThatWouldEndItsLineOrItsString) {
    const struct {
        std::string off, on;
        const char* message;  // empty where the scripts are written
    } kCases[] = {
        {"A\r\nB", "C\r\n", ""},
        {"A\nmemwrite 99, 7", "on", "the text of its off state holds a line feed without a carriage return"},
        {"A", "B\"\n\t memwrite 99, 7\n//\"", "the text of its on state holds a double quote"},
        {"A\rB", "on", "the text of its off state holds a carriage return without a line feed"},
        {"A", "B\r", "the text of its on state holds a carriage return without a line feed"},
        {std::string("A\0B", 3), "on", "the text of its off state holds the control character 0x00"},
        {"A\x1b", "on", "the text of its off state holds the control character 0x1B"},
        {"A\x7f", "on", "the text of its off state holds the control character 0x7F"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.message);
        TempDir dir;
        auto design = pumpPage();
        design->buttons[1].text = {c.off, c.on};
        const std::string project = dir.file("start.vun");
        const auto error = saveProject(*design, project);
        if (*c.message == '\0') {
            EXPECT_FALSE(error);
            continue;
        }
        ASSERT_TRUE(error);
        EXPECT_EQ(error->message(), project + ": button 1: " + c.message +
                                        ", which a script line cannot carry: nothing was written");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
            << "the project file alone";
        EXPECT_TRUE(std::filesystem::exists(project));
    }
}

// A save refuses a script that links out of the folder before it writes the project file.
TEST(GenerateScripts, ASaveWithAScriptLinkedElsewhereWritesNothing) {
    TempDir dir;
    TempDir other;
    std::filesystem::create_symlink(other.file("made.hok"), dir.file("start.hok"));
    auto design = pumpPage();
    const auto error = saveProject(*design, dir.file("start.vun"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message(), dir.file("start.hok") + " is a link to " + other.file("made.hok") +
                                    ", which leads to no file: nothing was written");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    EXPECT_TRUE(std::filesystem::is_empty(other.path()));
}

// Whatever path a name with a line break came by, neither the project file nor any script is
// written with it.
TEST(GenerateScripts, RefuseANameWithALineBreakAndWriteNothing) {
    TempDir dir;
    auto design = pumpPage();
    design->buttons[1].name = "pump\nbutton_key_2:77";
    const std::string project = dir.file("start.vun");
    const auto script_error = generateScripts(*design, project);
    ASSERT_TRUE(script_error);
    EXPECT_EQ(script_error->message(), project + ": button 1: its name holds a line break");
    const auto file_error = writeProjectFile(*design, project);
    ASSERT_TRUE(file_error);
    EXPECT_EQ(file_error->reason, "button 1: its name holds a line break");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// The inode of each file: a file left as it was keeps its own, a replaced one has another.
std::vector<ino_t> inodes(const std::vector<std::string>& files) {
    std::vector<ino_t> numbers;
    for (const std::string& f : files) {
        struct stat st {};
        numbers.push_back(::stat(f.c_str(), &st) == 0 ? st.st_ino : 0);
    }
    return numbers;
}

// A save replaces only the files whose bytes change, and syncs the folder once if it replaced any.
TEST(GenerateScripts, ReplacesOnlyTheFilesThatChangeAndSyncsTheFolderOnce) {
    const test::FolderSyncs synced;
    TempDir dir;
    const std::vector<std::string> files = outputFiles(dir);
    auto design = pumpPage();
    ASSERT_FALSE(generateScripts(*design, dir.file("start.vun")));
    EXPECT_EQ(synced.count(), 1);
    const std::vector<ino_t> first = inodes(files);

    ASSERT_FALSE(generateScripts(*design, dir.file("start.vun")));
    EXPECT_EQ(synced.count(), 1) << "an unchanged page touches nothing";
    EXPECT_EQ(inodes(files), first);

    design->buttons[1].pos_x += 10;
    ASSERT_FALSE(generateScripts(*design, dir.file("start.vun")));
    EXPECT_EQ(synced.count(), 2);
    const std::vector<ino_t> moved = inodes(files);
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(moved[i] == first[i], files[i] != dir.file("start.hok")) << files[i];
    EXPECT_EQ(readBytes(dir.file("start.hok")), pageScriptText(*design, "start"));
}

TEST(GenerateScripts, ReportsAMissingFolder) {
    TempDir dir;
    auto design = pumpPage();
    const auto error = generateScripts(*design, dir.file("missing/start.vun"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->path, dir.file("missing/vun__std__variable.hok"));
    EXPECT_NE(error->message().find("No such file"), std::string::npos) << error->message();
}

TEST(GenerateScripts, ChangesNothingButTheOtherPagesTable) {
    TempDir dir;
    writeBytes(dir.file(kDefinesFileName), "b.vun\nLamp\n5\n");
    auto design = pumpPage();
    const std::string before = projectFileText(*design);
    const auto copy = std::make_unique<Design>(*design);
    ASSERT_FALSE(generateScripts(*design, dir.file("start.vun")));
    EXPECT_EQ(projectFileText(*design), before);
    EXPECT_EQ(design->project_title, copy->project_title);
    EXPECT_EQ(design->project_path, copy->project_path);
    EXPECT_EQ(design->cur_button, copy->cur_button);
    EXPECT_EQ(design->foreign.defines_count, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.file("start.vun")));
}

}  // namespace
}  // namespace vun
