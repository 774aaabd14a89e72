// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "project/pageoperations.h"

#include <gtest/gtest.h>

#include <functional>

#include "codegen/scriptgenerator.h"
#include "project/folderfixture.h"
#include "project/pagefolder.h"
#include "project/projectload.h"

namespace vun {
namespace {

using test::folderContents;
using test::writePage;

void generate(const std::string& path) {
    auto design = std::make_unique<Design>();
    initDesign(*design);
    ASSERT_TRUE(loadProject(*design, path).ok());
    ASSERT_FALSE(generateScripts(*design, path));
}

// A folder of two generated pages, "a.vun" after "pump.vun" in its defines file.
class PageOperationsTest : public testing::Test {
protected:
    void SetUp() override {
        generate(writePage(m_dir, "pump.vun", {{3, "pump"}, {4, "pump2"}, {0, ""}}));
        generate(writePage(m_dir, "a.vun", {{1, "fan"}}));
    }
    std::string file(const std::string& name) const { return m_dir.file(name); }
    std::map<std::string, std::string> contents() const { return folderContents(m_dir.path()); }
    std::string read(const std::string& name) const { return test::readBytes(file(name)); }

    test::TempDir m_dir;
};

// The page script as generating the page `name` with the buttons of `page` gives it.
std::string scriptOf(const std::string& page_text, const std::string& name) {
    auto design = std::make_unique<Design>();
    initDesign(*design);
    readProjectText(*design, page_text);
    return pageScriptText(*design, name);
}

TEST_F(PageOperationsTest, RenameMovesThePageItsScriptsAndItsDefinesEntries) {
    const std::string page = read("pump.vun");
    PageChange change;
    ASSERT_FALSE(renamePage(file("pump.vun"), file("main.vun"), &change));
    EXPECT_EQ(read("main.vun"), page);
    EXPECT_EQ(read("main.hok"), scriptOf(page, "main"));
    EXPECT_NE(read("main.hok").find("::main  //"), std::string::npos);
    const auto now = contents();
    for (const char* gone : {"pump.vun", "pump.hok", "pump_.hok"}) EXPECT_EQ(now.count(gone), 0u) << gone;
    EXPECT_EQ(read("vun__defines.txt"),
              "a.vun\nfan\n1\nmain.vun\npump\n3\nmain.vun\npump2\n4\nmain.vun\n\n0\n");
    EXPECT_EQ(change.removed,
              (std::vector<std::string>{file("pump.vun"), file("pump.hok"), file("pump_.hok")}));
}

TEST_F(PageOperationsTest, RefusesNamesThatAreTakenNoPageNamesOrElsewhere) {
    std::filesystem::create_directory(file("sub"));
    writePage(m_dir, "b.vun", {});
    const struct {
        std::string name;
        std::string reason;
    } cases[] = {
        {"a.vun", "the name is taken"},
        {"notes.txt", "a page's name ends in .vun"},
        {".vun", "a page's name ends in .vun"},
        {"sub/x.vun", "the page would leave its folder " + m_dir.path().string()},
        {"missing/x.vun", "the page would leave its folder " + m_dir.path().string()},
        // Its page defines b_.hok would be the page script of b.vun.
        {"b_.vun", "its script file b_.hok belongs to page b.vun"},
        {"vun__std__object.vun",
         "its script file vun__std__object.hok would replace the folder's object library"},
    };
    const auto before = contents();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool rename : {true, false}) {
            const auto error = rename ? renamePage(file("pump.vun"), file(c.name))
                                      : duplicatePage(file("pump.vun"), file(c.name));
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->reason, c.reason);
        }
    }
    EXPECT_EQ(contents(), before);
}

TEST_F(PageOperationsTest, DeleteRefusesAFileThatIsNoPage) {
    test::writeBytes(file("notes.vun"), "shopping list\n");
    const auto before = contents();
    for (const auto& [name, reason] :
         {std::pair{"notes.vun", "not a page: its first line is not HoK-VUN-V1.00"},
          std::pair{"vun__defines.txt", "not a page: its name does not end in .vun"}}) {
        const auto error = deletePage(file(name));
        ASSERT_TRUE(error.has_value()) << name;
        EXPECT_EQ(error->reason, reason);
    }
    EXPECT_EQ(contents(), before);
}

// Each operation with a failure after each of its steps in turn: the folder is as it was before,
// byte for byte, until no step is left to fail and the operation succeeds.
TEST_F(PageOperationsTest, AFailureAfterAnyStepLeavesTheFolderAsItWas) {
    const std::function<std::optional<FileError>()> operations[] = {
        [&] { return renamePage(file("pump.vun"), file("main.vun")); },
        [&] { return duplicatePage(file("pump.vun"), file("copy.vun")); },
        [&] { return deletePage(file("pump.vun")); },
    };
    static int s_left = 0;
    const PageStepCheck previous = setPageStepCheck([](const std::string& path) -> std::optional<FileError> {
        if (--s_left != 0) return std::nullopt;
        return FileError{path, "No space left on device", ENOSPC};
    });
    for (std::size_t op = 0; op < std::size(operations); ++op) {
        const auto before = contents();
        for (int fail_after = 1;; ++fail_after) {
            SCOPED_TRACE("operation " + std::to_string(op) + ", failing after step " +
                         std::to_string(fail_after));
            s_left = fail_after;
            const auto error = operations[op]();
            if (!error) {
                EXPECT_GT(fail_after, 3);
                break;
            }
            EXPECT_EQ(error->reason, "No space left on device; the folder is as it was");
            EXPECT_EQ(contents(), before);
        }
        s_left = 0;
        // Back to the folder of the fixture for the next operation.
        for (const auto& [name, bytes] : before) test::writeBytes(file(name), bytes);
        for (const auto& [name, bytes] : contents())
            if (before.count(name) == 0) std::filesystem::remove(file(name));
    }
    setPageStepCheck(previous);
}

TEST(PageKeys, ACopyTakesTheLowestKeysAndFirstNamesFreeInTheFolder) {
    auto design = test::pageDesign({{3, "pump"}, {0, "lamp"}, {7, "pump2"}, {9, ""}, {300, "12"}});
    ASSERT_TRUE(assignFreeKeysAndNames(*design, {1, 3, 4, 7, 9}, {"pump", "pump1", "pump2", "lamp", "12"}));
    const std::vector<std::pair<int, std::string>> expected{
        {2, "pump3"}, {0, "lamp1"}, {5, "pump4"}, {6, ""}, {8, "121"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(design->buttons[i + 1].key, expected[i].first) << i;
        EXPECT_EQ(design->buttons[i + 1].name, expected[i].second) << i;
    }
    std::vector<int> all(255);
    for (int k = 0; k < 255; ++k) all[static_cast<std::size_t>(k)] = k + 1;
    auto full = test::pageDesign({{3, "pump"}});
    EXPECT_FALSE(assignFreeKeysAndNames(*full, all, {}));
    EXPECT_EQ(full->buttons[1].key, 3);
}

TEST_F(PageOperationsTest, DuplicateGeneratesTheCopyWithFreeKeys) {
    ASSERT_FALSE(duplicatePage(file("pump.vun"), file("copy.vun")));
    PageFolder folder;
    ASSERT_FALSE(readPageFolder(m_dir.path().string(), folder));
    const FolderPage& copy = *folder.find("copy.vun");
    EXPECT_EQ(copy.scripts, ScriptState::Generated);
    ASSERT_EQ(copy.keys.size(), 3u);
    EXPECT_EQ(copy.keys[0].key, 2);
    EXPECT_EQ(copy.keys[0].name, "pump1");
    EXPECT_EQ(copy.keys[1].key, 5);
    EXPECT_EQ(copy.keys[1].name, "pump3");
    EXPECT_EQ(copy.keys[2].key, 0);
    EXPECT_EQ(copy.counts.warnings, 0);
    EXPECT_EQ(read("vun__defines.txt").substr(0, 27), "copy.vun\npump1\n2\ncopy.vun\np");
}

TEST_F(PageOperationsTest, DeleteRemovesThePageItsScriptsAndItsEntries) {
    PageChange change;
    ASSERT_FALSE(deletePage(file("pump.vun"), &change));
    EXPECT_EQ(change.removed,
              (std::vector<std::string>{file("pump.hok"), file("pump_.hok"), file("pump.vun")}));
    const auto now = contents();
    std::vector<std::string> names;
    for (const auto& [name, bytes] : now) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"a.hok", "a.vun", "a_.hok", "vun__defines.txt",
                                               "vun__std__object.hok", "vun__std__variable.hok"}));
    EXPECT_EQ(read("vun__defines.txt"), "a.vun\nfan\n1\n");
}

}  // namespace
}  // namespace vun
