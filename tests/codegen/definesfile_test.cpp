// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "codegen/definesfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "project/projectload.h"
#include "support/notafile.h"
#include "support/testfiles.h"

namespace vun {
namespace {

using test::readBytes;
using test::TempDir;
using test::writeBytes;

struct Triple {
    std::string page;
    std::string name;
    int key;
};

std::vector<Triple> triplesOf(const ForeignDefines& foreign) {
    std::vector<Triple> out;
    for (const DefineEntry& e : foreign.entries)
        out.push_back({e.defines_page, e.defines_name, e.defines_key});
    return out;
}

void expectTriples(const ForeignDefines& foreign, int count, const std::vector<Triple>& entries) {
    EXPECT_EQ(foreign.defines_count, count);
    const std::vector<Triple> got = triplesOf(foreign);
    ASSERT_EQ(got.size(), entries.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].page, entries[i].page) << i;
        EXPECT_EQ(got[i].name, entries[i].name) << i;
        EXPECT_EQ(got[i].key, entries[i].key) << i;
    }
}

TEST(ParseDefinesText, KeepsOtherPagesAndStoresTheLastTripleUncounted) {
    struct Case {
        const char* what;
        std::string text;
        int count;
        std::vector<Triple> entries;
    };
    const Case cases[] = {
        {"empty file", "", 0, {{"", "", 0}}},
        {"one triple", "a.vun\nPump\n3\n", 1, {{"a.vun", "Pump", 3}, {"", "", 0}}},
        {"own page skipped", "start.vun\nPump\n3\nstart.vun\n\n0\n", 0, {{"", "", 0}}},
        {"no final line feed", "a.vun\nPump\n3", 0, {{"a.vun", "Pump", 3}}},
        // The triple that meets the end of the file is left out only when it was stored.
        {"own page last, no final line feed", "b.vun\nX\n1\nstart.vun\nY\n2", 1, {{"b.vun", "X", 1}}},
        {"only the own page, no final line feed", "start.vun\nY\n2", 0, {}},
        {"incomplete last triple", "a.vun\nPump\n3\nb.vun\n", 1, {{"a.vun", "Pump", 3}, {"b.vun", "", 0}}},
        {"carriage returns", "a.vun\r\nPump\r\n3\r\n", 1, {{"a.vun", "Pump", 3}, {"", "", 0}}},
        {"key text",
         "a.vun\n\n  -12x\nb.vun\n \nkey\n",
         2,
         {{"a.vun", "", -12}, {"b.vun", " ", 0}, {"", "", 0}}},
        // Lines read whole: a name of any length, and one of 299 characters before CR LF.
        {"long line", std::string(300, 'p') + "\nN\n5\n", 1, {{std::string(300, 'p'), "N", 5}, {"", "", 0}}},
        {"299 characters and CR LF",
         "a.vun\r\n" + std::string(299, 'n') + "\r\n7\r\n",
         1,
         {{"a.vun", std::string(299, 'n'), 7}, {"", "", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectTriples(parseDefinesText(c.text, "start.vun"), c.count, c.entries);
    }
}

// An unsaved page with one button per (name, key).
std::unique_ptr<Design> page(const std::vector<std::pair<std::string, int>>& buttons) {
    auto design = std::make_unique<Design>();
    initDesign(*design);
    for (const auto& [name, key] : buttons) {
        ButtonRecord b = design->buttons[0];
        b.name = name;
        b.key = key;
        insertButton(*design, b);
    }
    return design;
}

TEST(DefinesFile, ALongNameSurvivesTheSavesOfTwoPages) {
    TempDir dir;
    const std::string name(400, 'L');
    ASSERT_FALSE(saveProject(*page({{name, 3}}), dir.file("a.vun")));
    ASSERT_FALSE(saveProject(*page({{"Lamp", 5}}), dir.file("b.vun")));
    ASSERT_FALSE(saveProject(*page({{"Fan", 6}}), dir.file("c.vun")));
    EXPECT_EQ(readBytes(dir.file(kDefinesFileName)),
              "c.vun\nFan\n6\nb.vun\nLamp\n5\na.vun\n" + name + "\n3\n");
}

TEST(DefinesFile, PagesOfOneFolderSeeEachOther) {
    TempDir dir;
    ASSERT_FALSE(saveProject(*page({{"Pump", 3}, {"Fan", 4}}), dir.file("a.vun")));
    ASSERT_FALSE(saveProject(*page({{"Lamp", 5}}), dir.file("b.vun")));
    EXPECT_EQ(readBytes(dir.file(kDefinesFileName)), "b.vun\nLamp\n5\na.vun\nPump\n3\na.vun\nFan\n4\n");

    auto design = std::make_unique<Design>();
    initDesign(*design);
    ASSERT_TRUE(loadProject(*design, dir.file("a.vun")).ok());
    expectTriples(design->foreign, 1, {{"b.vun", "Lamp", 5}, {"", "", 0}});
    ASSERT_TRUE(loadProject(*design, dir.file("b.vun")).ok());
    expectTriples(design->foreign, 2, {{"a.vun", "Pump", 3}, {"a.vun", "Fan", 4}, {"", "", 0}});

    // A save keeps the other pages' entries and leaves them in the table for the duplicate check.
    design->buttons[1].key = 6;
    ASSERT_FALSE(saveProject(*design, dir.file("b.vun")));
    EXPECT_EQ(readBytes(dir.file(kDefinesFileName)), "b.vun\nLamp\n6\na.vun\nPump\n3\na.vun\nFan\n4\n");
    expectTriples(design->foreign, 2, {{"a.vun", "Pump", 3}, {"a.vun", "Fan", 4}, {"", "", 0}});
}

TEST(DefinesFile, SavingIntoAnotherFolderKeepsThatFoldersPages) {
    TempDir first, second;
    ASSERT_FALSE(saveProject(*page({{"Pump", 3}}), first.file("a.vun")));
    ASSERT_FALSE(saveProject(*page({{"Lamp", 5}}), second.file("c.vun")));
    auto design = std::make_unique<Design>();
    initDesign(*design);
    ASSERT_TRUE(loadProject(*design, first.file("a.vun")).ok());

    ASSERT_FALSE(saveProject(*design, second.file("a.vun")));
    EXPECT_EQ(readBytes(second.file(kDefinesFileName)), "a.vun\nPump\n3\nc.vun\nLamp\n5\n");
    expectTriples(design->foreign, 1, {{"c.vun", "Lamp", 5}, {"", "", 0}});
    EXPECT_EQ(readBytes(first.file(kDefinesFileName)), "a.vun\nPump\n3\n");
}

// Runs the rest of a test in another current folder and returns to the old one at its end.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::filesystem::path& path) : m_old(std::filesystem::current_path()) {
        std::filesystem::current_path(path);
    }
    ~CurrentFolder() { std::filesystem::current_path(m_old); }

private:
    std::filesystem::path m_old;
};

TEST(DefinesFile, LivesBesideTheProjectNotInTheCurrentFolder) {
    TempDir project, elsewhere;
    const std::string decoy = "x.vun\nDecoy\n9\n";
    writeBytes(elsewhere.file(kDefinesFileName), decoy);
    writeBytes(project.file(kDefinesFileName), "b.vun\nLamp\n5\n");
    ASSERT_FALSE(writeProjectFile(*page({{"Pump", 3}}), project.file("a.vun")));
    CurrentFolder cwd(elsewhere.path());

    auto design = std::make_unique<Design>();
    initDesign(*design);
    ASSERT_TRUE(loadProject(*design, project.file("a.vun")).ok());
    expectTriples(design->foreign, 1, {{"b.vun", "Lamp", 5}, {"", "", 0}});
    ASSERT_FALSE(saveProject(*design, project.file("a.vun")));

    EXPECT_EQ(readBytes(elsewhere.file(kDefinesFileName)), decoy);
    EXPECT_EQ(readBytes(project.file(kDefinesFileName)), "a.vun\nPump\n3\nb.vun\nLamp\n5\n");
}

TEST(DefinesFile, NoTripleOfAnotherPageIsDropped) {
    TempDir dir;
    std::string many;
    for (int i = 0; i < 700; ++i)
        many += "other.vun\nb" + std::to_string(i) + "\n" + std::to_string(i) + "\n";
    writeBytes(dir.file(kDefinesFileName), many);
    ASSERT_FALSE(writeProjectFile(*page({{"Pump", 3}}), dir.file("a.vun")));

    auto design = std::make_unique<Design>();
    initDesign(*design);
    ASSERT_TRUE(loadProject(*design, dir.file("a.vun")).ok());
    EXPECT_EQ(design->foreign.defines_count, 700);
    EXPECT_EQ(design->foreign.entries[699].defines_name, "b699");
    ASSERT_FALSE(saveProject(*design, dir.file("a.vun")));
    EXPECT_EQ(readBytes(dir.file(kDefinesFileName)), "a.vun\nPump\n3\n" + many);
}

TEST(DefinesFile, AMissingFileResetsTheTable) {
    TempDir with, without;
    writeBytes(with.file(kDefinesFileName), "b.vun\nLamp\n5\n");
    ASSERT_FALSE(writeProjectFile(*page({}), with.file("a.vun")));
    ASSERT_FALSE(writeProjectFile(*page({}), without.file("a.vun")));
    auto design = std::make_unique<Design>();
    initDesign(*design);
    ASSERT_TRUE(loadProject(*design, with.file("a.vun")).ok());
    ASSERT_EQ(design->foreign.defines_count, 1);
    ASSERT_TRUE(loadProject(*design, without.file("a.vun")).ok());
    expectTriples(design->foreign, 0, {});
}

// A defines file that is there but cannot be read holds other pages' entries that a save must not
// throw away: the save stops at it instead. A link that points at itself cannot be read even by root.
TEST(DefinesFile, AnUnreadableFileIsNotReplaced) {
    TempDir dir;
    const std::string path = dir.file(kDefinesFileName);
    std::filesystem::create_symlink(kDefinesFileName, path);
    auto design = page({{"Pump", 3}});
    const auto error = saveProject(*design, dir.file("a.vun"));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message(),
              path + " is a link to vun__defines.txt, which leads to no file: nothing was written");
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_FALSE(std::filesystem::exists(dir.file("a.hok"))) << "the generation stops at the defines file";

    // Loading goes on without the entries, as with a missing file.
    ASSERT_FALSE(writeProjectFile(*design, dir.file("a.vun")));
    ASSERT_TRUE(loadProject(*design, dir.file("a.vun")).ok());
    expectTriples(design->foreign, 0, {});
}

// A defines file that links to a device, a FIFO, a folder or a file past the bound neither holds
// up a load nor is replaced by a save: the load goes on without other pages, the save stops there.
TEST(DefinesFile, ALinkToWhatIsNotAFileStopsOnlyTheSave) {
    for (std::size_t i = 0;; ++i) {
        TempDir dir;
        const std::vector<test::NotAFile> cases = test::notAFileCases(dir, "defines", kLargestTextFile);
        if (i == cases.size()) break;
        const test::NotAFile& c = cases[i];
        const std::string path = dir.file(kDefinesFileName);
        std::filesystem::create_symlink(c.path, path);
        auto design = page({{"Pump", 3}});
        ASSERT_FALSE(writeProjectFile(*design, dir.file("a.vun")));
        ASSERT_TRUE(loadProject(*design, dir.file("a.vun")).ok()) << c.what;
        expectTriples(design->foreign, 0, {});

        const auto error = saveProject(*design, dir.file("a.vun"));
        ASSERT_TRUE(error.has_value()) << c.what;
        EXPECT_EQ(error->message(), path + ": " + c.reason) << c.what;
        EXPECT_TRUE(std::filesystem::is_symlink(path)) << c.what;
        EXPECT_FALSE(std::filesystem::exists(dir.file("a.hok"))) << c.what;
    }
}

}  // namespace
}  // namespace vun
