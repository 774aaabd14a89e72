// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "codegen/pageoutputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "project/projectload.h"
#include "support/testfiles.h"

namespace vun {
namespace {

// Project names whose scripts would land on the project itself or on a file the folder shares.
// The save refuses them before anything is written, the project file included.
TEST(PageOutputs, NamesWhoseScriptsWouldReplaceWhatMustStayAreRefused) {
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"page.hok", "its script file page.hok would replace the project file"},
        {"page_.hok", "its script file page_.hok would replace the project file"},
        {"vun__defines.txt", "its script file vun__defines.txt would replace the project file"},
        {"vun__std__object.hok", "its script file vun__std__object.hok would replace the project file"},
        {"vun__std__object.vun",
         "its script file vun__std__object.hok would replace the folder's object library"},
        {"vun__std__variable.vun",
         "its script file vun__std__variable.hok would replace the folder's standard variable file"},
        {"line\nbreak.vun", "a file name with a line break cannot be saved"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        const std::string path = dir.file(c.name);
        test::writeBytes(path, "HoK-VUN-V1.00\n\nmine\n");
        auto design = std::make_unique<Design>();
        initDesign(*design);
        const auto error = saveProject(*design, path);
        ASSERT_TRUE(error.has_value()) << c.name;
        EXPECT_EQ(error->message(), path + ": " + c.reason) << c.name;
        EXPECT_EQ(test::readBytes(path), "HoK-VUN-V1.00\n\nmine\n") << c.name;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << c.name;
    }
}

TEST(PageOutputs, AScriptThatIsALinkToTheProjectIsTheProject) {
    test::TempDir dir;
    const std::string path = dir.file("page.vun");
    test::writeBytes(path, "HoK-VUN-V1.00\n");
    std::filesystem::create_symlink("page.vun", dir.path() / "page.hok");
    const auto error = checkPageOutputs(path, pageOutputs(path));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->reason, "its script file page.hok would replace the project file");
    EXPECT_FALSE(checkPageOutputs(dir.file("other.vun"), pageOutputs(dir.file("other.vun"))).has_value());
}

// A page named where names are UTF-8 speaks Windows-1252 to the panel and to the defines file, as
// the same page saved where names are Windows-1252 does; its files keep the file system's names.
TEST(PageOutputs, AnUmlautInThePageNameReachesThePanelInWindows1252) {
    test::TempDir dir;
    std::filesystem::create_directory(dir.path() / "Seite \xc3\xa4");
    const std::string folder = dir.file("Seite \xc3\xa4") + "/";
    const std::string path = folder +
                             "K\xc3\xbc"
                             "che.vun";
    auto design = std::make_unique<Design>();
    initDesign(*design);
    ButtonRecord b = design->buttons[0];
    b.key = 40;
    b.name = "Pumpe";
    insertButton(*design, b);
    // Another page of the folder, saved where names are Windows-1252, and this page's own entries.
    test::writeBytes(folder + kDefinesFileName,
                     "K\xfc"
                     "che.vun\nAlt\n41\nB\xe4r.vun\nLampe\n7\n");
    ASSERT_FALSE(saveProject(*design, path).has_value());

    const PageOutputs outputs = pageOutputs(path);
    EXPECT_EQ(outputs.page_name,
              "K\xfc"
              "che");
    EXPECT_FALSE(outputs.page_name_lossy);
    EXPECT_EQ(outputs.page_script, folder +
                                       "K\xc3\xbc"
                                       "che.hok");
    EXPECT_EQ(outputs.page_defines, folder +
                                        "K\xc3\xbc"
                                        "che_.hok");
    const std::string script = test::readBytes(outputs.page_script);
    EXPECT_NE(script.find("::K\xfc"
                          "che  // *** Seitenaufbau ***"),
              std::string::npos);
    EXPECT_EQ(script.find("\xc3\xbc"), std::string::npos) << "no UTF-8 byte reaches the panel";
    EXPECT_EQ(test::readBytes(folder + kDefinesFileName),
              "K\xfc"
              "che.vun\nPumpe\n40\nB\xe4r.vun\nLampe\n7\n");

    auto loaded = std::make_unique<Design>();
    initDesign(*loaded);
    ASSERT_TRUE(loadProject(*loaded, path).ok());
    EXPECT_EQ(loaded->foreign.defines_count, 1) << "the page's own entries are not another page's";
    EXPECT_EQ(loaded->foreign.entries[0].defines_page, "B\xe4r.vun");
}

TEST(PageOutputs, CharactersThatWindows1252LacksBecomeQuestionMarks) {
    const struct {
        const char* path;
        const char* page;
        bool lossy;
    } cases[] = {
        {"/p/start.vun", "start", false},
        {"/p/\xe2\x82\xac"
         "uro.vun",
         "\x80"
         "uro",
         false},                                 // the euro sign has a byte of its own
        {"/p/\xce\xa9mega.vun", "?mega", true},  // Greek has none
        {"/p/K\xfc"
         "che.vun",
         "K\xfc"
         "che",
         false},  // not UTF-8: taken as it is
    };
    for (const auto& c : cases) {
        const PageOutputs outputs = pageOutputs(c.path);
        EXPECT_EQ(outputs.page_name, c.page) << c.path;
        EXPECT_EQ(outputs.page_name_lossy, c.lossy) << c.path;
    }
}

}  // namespace
}  // namespace vun
