// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "project/pagefolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "check/checkrules.h"
#include "codegen/scriptgenerator.h"
#include "project/folderfixture.h"
#include "project/projectload.h"
#include "support/notafile.h"

namespace vun {
namespace {

using test::writePage;

std::vector<std::string> namesOf(const PageFolder& folder) {
    std::vector<std::string> names;
    for (const FolderPage& p : folder.pages) names.push_back(p.file_name);
    return names;
}

void generate(const std::string& path) {
    auto design = std::make_unique<Design>();
    initDesign(*design);
    ASSERT_TRUE(loadProject(*design, path).ok());
    ASSERT_FALSE(generateScripts(*design, path));
}

// The pages come in byte order of their names, with what each holds; what is not a page is
// counted, a page that cannot be read is listed with the reason.
TEST(PageFolder, ListsThePagesInNameOrderWithWhatTheyHold) {
    test::TempDir dir;
    writePage(dir, "b.vun", {{3, "pump"}, {4, ""}});
    writePage(dir, "B.vun", {});
    writePage(dir, "\xe4.vun", {{9, "x"}});
    test::writeBytes(dir.file("notes.vun"), "shopping list\n");
    std::filesystem::create_directory(dir.file("folder.vun"));
    test::writeBytes(dir.file("readme.txt"), "not even named as a page\n");
    test::makeSparseFile(dir.file("huge.vun"), kLargestTextFile + 1);

    PageFolder folder;
    ASSERT_FALSE(readPageFolder(dir.path().string() + "/", folder));
    EXPECT_EQ(folder.folder, dir.path().string());
    EXPECT_EQ(namesOf(folder), (std::vector<std::string>{"B.vun", "b.vun", "huge.vun", "\xe4.vun"}));
    EXPECT_EQ(folder.skipped, 2);

    const FolderPage& b = *folder.find("b.vun");
    EXPECT_EQ(b.path, dir.file("b.vun"));
    EXPECT_EQ(b.width, 320);
    EXPECT_EQ(b.height, 240);
    EXPECT_EQ(b.buttons, 2);
    EXPECT_EQ(b.bargraphs, 0);
    ASSERT_EQ(b.keys.size(), 2u);
    EXPECT_EQ(b.keys[0].slot, 1);
    EXPECT_EQ(b.keys[0].key, 3);
    EXPECT_EQ(b.keys[0].name, "pump");
    EXPECT_EQ(b.counts.warnings, 1) << "key 4 without a name";
    EXPECT_TRUE(b.notGenerated());

    const FolderPage& huge = *folder.find("huge.vun");
    ASSERT_TRUE(huge.unreadable.has_value());
    EXPECT_EQ(huge.unreadable->reason,
              "File too large: more than " + std::to_string(kLargestTextFile) + " bytes");
    EXPECT_FALSE(huge.notGenerated());

    PageFolder none;
    const auto error = readPageFolder(dir.file("missing"), none);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->reason, "No such file or directory");
}

// Scripts that are missing, generated, or not what the page generates now after a change.
TEST(PageFolder, TellsWhetherAPagesScriptsAreGenerated) {
    test::TempDir dir;
    const std::string path = writePage(dir, "p.vun", {{3, "pump"}});
    PageFolder folder;
    ASSERT_FALSE(readPageFolder(dir.path().string(), folder));
    EXPECT_EQ(folder.pages[0].scripts, ScriptState::Missing);
    EXPECT_EQ(folder.pages[0].scripts_off, (std::vector<std::string>{"p.hok", "p_.hok"}));

    generate(path);
    ASSERT_FALSE(readPageFolder(dir.path().string(), folder));
    EXPECT_EQ(folder.pages[0].scripts, ScriptState::Generated);
    EXPECT_FALSE(folder.pages[0].notGenerated());

    // A save of the same page leaves its scripts as they are; a changed page makes them stale.
    writePage(dir, "p.vun", {{3, "pump"}});
    ASSERT_FALSE(readPageFolder(dir.path().string(), folder));
    EXPECT_EQ(folder.pages[0].scripts, ScriptState::Generated);
    writePage(dir, "p.vun", {{3, "pumps"}});
    ASSERT_FALSE(readPageFolder(dir.path().string(), folder));
    EXPECT_EQ(folder.pages[0].scripts, ScriptState::Stale);
    EXPECT_EQ(folder.pages[0].scripts_off, (std::vector<std::string>{"p.hok", "p_.hok"}));
}

std::vector<std::string> messagesOf(const std::vector<CheckFinding>& findings, std::string_view rule) {
    std::vector<std::string> messages;
    for (const CheckFinding& f : findings)
        if (f.rule == rule) messages.push_back(f.message);
    return messages;
}

// Keys and names used on other pages come from the pages themselves: a defines file that still
// lists a page that is gone does not count, and is reported itself.
TEST(PageFolder, ChecksKeysAndNamesAgainstTheOtherPagesThemselves) {
    test::TempDir dir;
    generate(writePage(dir, "a.vun", {{3, "pump"}, {5, "fan"}}));
    generate(writePage(dir, "gone.vun", {{7, "old"}, {8, ""}}));
    std::filesystem::remove(dir.file("gone.vun"));
    writePage(dir, "b.vun", {{3, "valve"}, {7, "fan"}});
    writePage(dir, "c.vun", {{3, "lamp"}});

    PageFolder folder;
    ASSERT_FALSE(readPageFolder(dir.path().string(), folder));
    const FolderPage& b = *folder.find("b.vun");
    EXPECT_EQ(
        messagesOf(b.findings, check::kKeyOtherPage),
        (std::vector<std::string>{"button 1 (key 3, valve): key 3 is also used on page a.vun by pump"}));
    EXPECT_EQ(messagesOf(b.findings, check::kNameOtherPage),
              (std::vector<std::string>{
                  "button 2 (key 7, fan): name fan is also used on page a.vun by the button with key 5"}));
    EXPECT_EQ(
        messagesOf(folder.find("a.vun")->findings, check::kKeyOtherPage),
        (std::vector<std::string>{"button 1 (key 3, pump): key 3 is also used on page b.vun by valve"}));
    EXPECT_EQ(b.counts.warnings, 2);

    const std::vector<FolderFinding> rules = folderFindings(folder);
    std::vector<std::string> lines;
    for (const FolderFinding& f : rules)
        lines.push_back(std::filesystem::path(f.path).filename().string() + " " +
                        std::string(f.finding.rule) + " " + f.finding.message);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "b.vun scripts-missing page: not generated: b.hok, b_.hok are missing",
                         "c.vun scripts-missing page: not generated: c.hok, c_.hok are missing",
                         "vun__defines.txt defines-stale 2 entries of page gone.vun, which the folder no "
                         "longer holds",
                     }));

    // The open page as it is being edited, against the others.
    const std::vector<PageButton> edited{{1, 5, "lamp"}, {2, 0, ""}};
    EXPECT_EQ(messagesOf(checkAgainstOtherPages(edited, "b.vun", folder), check::kNameOtherPage),
              (std::vector<std::string>{
                  "button 1 (key 5, lamp): name lamp is also used on page c.vun by the button with key 3"}));
}

}  // namespace
}  // namespace vun
