// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "project/foldergenerate.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "codegen/scriptgenerator.h"
#include "project/folderfixture.h"
#include "project/pagefolder.h"
#include "project/projectload.h"

namespace vun {
namespace {

using test::writePage;

// A folder of pages with shared keys, one whose scripts would replace a shared file, one that
// cannot be read, a file that is no page, and a defines file with entries of a page that is gone,
// stale entries of a page that is there and an incomplete last triple.
void fillFolder(const test::TempDir& dir) {
    writePage(dir, "b.vun", {{3, "pump"}, {4, ""}});
    writePage(dir, "a.vun", {{3, "fan"}});
    writePage(dir, "c.vun", {});
    writePage(dir, "\xe4.vun", {{9, "lamp"}});
    writePage(dir, "vun__std__object.vun", {{5, "x"}});
    std::filesystem::create_symlink("loop.vun", dir.file("loop.vun"));
    test::writeBytes(dir.file("notes.vun"), "shopping list\n");
    test::writeBytes(dir.file("vun__defines.txt"),
                     "gone.vun\nold\n7\nb.vun\nstale\n8\ngone.vun\n\n0\nb.vun\nhalf");
}

// What `vun-cli generate PAGE` does for each page in name order, failures left aside.
void generateOneAfterAnother(const test::TempDir& dir) {
    std::vector<std::string> names;
    ASSERT_FALSE(listPageFileNames(dir.path().string(), names));
    for (const std::string& name : names) {
        auto design = std::make_unique<Design>();
        initDesign(*design);
        const std::string path = dir.file(name);
        if (loadProject(*design, path).ok()) generateScripts(*design, path);
    }
}

TEST(FolderGenerate, GivesTheBytesOfGeneratingThePagesOneAfterAnother) {
    test::TempDir one_by_one;
    test::TempDir at_once;
    fillFolder(one_by_one);
    fillFolder(at_once);
    generateOneAfterAnother(one_by_one);
    FolderGenerateReport report;
    ASSERT_FALSE(generateFolder(at_once.path().string(), false, report));
    EXPECT_EQ(test::folderContents(at_once.path()), test::folderContents(one_by_one.path()));
    // The last page's entries first, the stale ones of b.vun and the incomplete triple gone.
    EXPECT_EQ(
        test::readBytes(at_once.file("vun__defines.txt")),
        "\xe4.vun\nlamp\n9\nb.vun\npump\n3\nb.vun\n\n4\na.vun\nfan\n3\ngone.vun\nold\n7\ngone.vun\n\n0\n");
    EXPECT_EQ(report.generated.size(), 4u);
    ASSERT_EQ(report.failed.size(), 2u);
    EXPECT_EQ(report.failed[0].path, at_once.file("loop.vun"));
    EXPECT_EQ(report.failed[1].path, at_once.file("vun__std__object.vun"));
    EXPECT_EQ(report.pruned_entries, 0);

    // Generated again, nothing changes; pruned, the entries of the page that is gone go.
    ASSERT_FALSE(generateFolder(at_once.path().string(), false, report));
    EXPECT_EQ(test::folderContents(at_once.path()), test::folderContents(one_by_one.path()));
    ASSERT_FALSE(generateFolder(at_once.path().string(), true, report));
    EXPECT_EQ(report.pruned_entries, 2);
    EXPECT_EQ(test::readBytes(at_once.file("vun__defines.txt")),
              "\xe4.vun\nlamp\n9\nb.vun\npump\n3\nb.vun\n\n4\na.vun\nfan\n3\n");
}

TEST(FolderGenerate, AFolderWithoutPagesKeepsItsDefinesFile) {
    test::TempDir dir;
    test::writeBytes(dir.file("vun__defines.txt"), "gone.vun\nold\n7\n");
    FolderGenerateReport report;
    ASSERT_FALSE(generateFolder(dir.path().string(), false, report));
    EXPECT_EQ(test::folderContents(dir.path()).size(), 1u);
    ASSERT_FALSE(generateFolder(dir.path().string(), true, report));
    EXPECT_EQ(test::readBytes(dir.file("vun__defines.txt")), "");
    EXPECT_EQ(report.pruned_entries, 1);

    const auto error = generateFolder(dir.file("missing"), false, report);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->reason, "No such file or directory");
}

}  // namespace
}  // namespace vun
