// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "document/diskwatch.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <filesystem>

#include "codegen/definesfile.h"
#include "files/atomicfile.h"
#include "files/projectfile.h"
#include "support/testfiles.h"

namespace vun::test {
namespace {

namespace fs = std::filesystem;

// The example page open from the test's folder, watched as the designer watches it.
class DiskWatchTest : public ::testing::Test {
protected:
    DiskWatchTest() : page(dir.file("start.vun")) {
        writeBytes(page, readBytes(dataPath("../../examples/start.vun")));
        EXPECT_TRUE(document.load(page).project.ok());
    }

    // The page as another program leaves it: the example with its first button moved.
    static std::string changedText() {
        std::string text = readBytes(dataPath("../../examples/start.vun"));
        const std::string from = "button_pos_x_1:59", to = "button_pos_x_1:159";
        text.replace(text.find(from), from.size(), to);
        return text;
    }
    // Another program replaces the page as an editor that saves by a rename does.
    void replaceByRename(const std::string& text) {
        writeBytes(dir.file("start.vun.new"), text);
        fs::rename(dir.file("start.vun.new"), page);
    }
    // Waits past the time that a change waits for the writes that come with it.
    static void settle() { QTest::qWait(3 * DiskWatch::kSettleMs); }

    TempDir dir;
    std::string page;
    DesignDocument document;
    DiskWatch watch{document};
    QSignalSpy told{&watch, &DiskWatch::pageChangedOnDisk};
    QSignalSpy settled{&watch, &DiskWatch::pageChangeSettled};
};

TEST_F(DiskWatchTest, AChangeByAnotherProgramIsToldOnceAndOwnSavesNever) {
    document.insertButtonFrom(0);
    ASSERT_EQ(document.save(page), std::nullopt);
    ASSERT_EQ(document.save(page), std::nullopt) << "the watch follows the file that a save renames in";
    settle();
    EXPECT_EQ(told.count(), 0);

    const struct {
        const char* how;
        std::function<void()> write;
    } changes[] = {
        {"written in place", [&] { writeBytes(page, changedText()); }},
        {"replaced by a rename", [&] { replaceByRename(changedText() + "\n"); }},
    };
    for (const auto& change : changes) {
        told.clear();
        change.write();
        ASSERT_TRUE(QTest::qWaitFor([&] { return told.count() == 1; }, 3000)) << change.how;
        EXPECT_EQ(told.front().front().toString(), QStringLiteral("start.vun"));
        EXPECT_TRUE(watch.pageChanged());
        settle();
        EXPECT_EQ(told.count(), 1) << change.how << ": once for one state of the file";

        // Overwritten by a save of ours, the file is the design's again.
        ASSERT_EQ(document.save(page), std::nullopt);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !watch.pageChanged(); }, 3000)) << change.how;
        settle();
        EXPECT_EQ(told.count(), 1) << change.how;
    }
    EXPECT_EQ(settled.count(), 2);
}

TEST_F(DiskWatchTest, ReloadIsOneStepAwayFromTheDesignAsItWas) {
    document.insertButtonFrom(0);
    const std::string mine = projectFileText(document.design());
    writeBytes(page, changedText());
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.pageChanged(); }, 3000));

    ASSERT_TRUE(document.reload(QStringLiteral("Reload from Disk")).ok());
    EXPECT_EQ(projectFileText(document.design()), readBytes(page));
    EXPECT_EQ(document.design().buttons[1].pos_x, 159);
    EXPECT_TRUE(document.isSaved());
    EXPECT_EQ(document.undoStack().undoText(), QStringLiteral("Reload from Disk"));
    EXPECT_FALSE(changedOnDisk(document.design(), page)) << "the next save asks nothing";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watch.pageChanged(); }, 3000));

    document.undo();
    EXPECT_EQ(projectFileText(document.design()), mine);
    EXPECT_FALSE(document.isSaved());
    document.redo();
    EXPECT_TRUE(document.isSaved());

    // A file that no longer reads leaves the design as it is.
    writeBytes(page, "not a page\n");
    const std::string before = projectFileText(document.design());
    EXPECT_FALSE(document.reload(QStringLiteral("Reload from Disk")).ok());
    EXPECT_EQ(projectFileText(document.design()), before);
}

TEST_F(DiskWatchTest, KeepMineKeepsTheDesignUnsavedOverTheFile) {
    writeBytes(page, changedText());
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.pageChanged(); }, 3000));
    ASSERT_TRUE(document.isSaved());

    watch.keepMine();
    EXPECT_FALSE(watch.pageChanged());
    EXPECT_EQ(settled.count(), 1);
    EXPECT_FALSE(document.isSaved()) << "the file no longer holds the design";
    EXPECT_EQ(document.design().buttons[1].pos_x, 59);
    EXPECT_FALSE(changedOnDisk(document.design(), page)) << "answered: the next save asks nothing";

    // A later change of the file is news again.
    told.clear();
    replaceByRename(changedText() + "\n\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return told.count() == 1; }, 3000));
}

TEST_F(DiskWatchTest, KeysThatAnotherDesignerSavesInTheFolderAreReadAgain) {
    ASSERT_EQ(document.save(page), std::nullopt);
    ASSERT_EQ(document.design().foreign.withKey(77), nullptr);
    QSignalSpy changes(&document, &DesignDocument::changed);

    // The other designer saves its page, with a button of key 77, in the same folder.
    DesignDocument other;
    other.insertButtonFrom(0);
    auto keyed = std::make_unique<Design>(other.design());
    keyed->buttons[1].key = 77;
    other.adopt(std::move(keyed));
    ASSERT_EQ(other.save(dir.file("other.vun")), std::nullopt);

    ASSERT_TRUE(QTest::qWaitFor([&] { return document.design().foreign.withKey(77) != nullptr; }, 3000));
    EXPECT_EQ(document.design().foreign.withKey(77)->defines_page, "other.vun");
    bool announced = false;
    for (const QList<QVariant>& change : changes)
        announced |= change.front().value<DesignUpdate>().what.testFlag(DesignChange::Foreign);
    EXPECT_TRUE(announced) << "the Check window and the button window's labels look again";
    EXPECT_TRUE(document.isSaved()) << "the other pages' keys are no change of this design";
}

}  // namespace
}  // namespace vun::test
