// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "document/recovery.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "document/designdocument.h"
#include "document/filenames.h"
#include "files/projectfile.h"
#include "support/endedprocess.h"
#include "support/foldersyncs.h"
#include "support/otherdesigner.h"
#include "support/testfiles.h"

namespace vun::test {
namespace {

namespace fs = std::filesystem;

// A document with the example page open from the test's folder, and its keeper writing into a
// recovery folder of the test's own, after short delays.
class RecoveryTest : public ::testing::Test {
protected:
    RecoveryTest() : page(dir.file("start.vun")), store(dir.file("recovery")) {
        writeBytes(page, readBytes(dataPath("../../examples/start.vun")));
        EXPECT_TRUE(document.load(page).project.ok());
    }

    // The files of the recovery folder, by name, without the temporary file of a write that is
    // still under way on the keeper's thread: the next run skips those too.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        if (!fs::exists(store.folder())) return names;
        for (const auto& entry : fs::directory_iterator(store.folder()))
            if (!entry.path().filename().string().starts_with('.')) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The copy that this process keeps of the page, as the next run would find it.
    std::string ownCopy() const {
        for (const std::string& name : files())
            if (name.ends_with(".vun")) return readBytes(store.folder() + "/" + name);
        return {};
    }
    static bool settles(const std::function<bool()>& done) { return QTest::qWaitFor(done, 3000); }

    TempDir dir;
    std::string page;
    RecoveryStore store;
    DesignDocument document;
};

TEST_F(RecoveryTest, TheCopyFollowsTheUnsavedChanges) {
    RecoveryKeeper keeper(document, store);
    keeper.setDelays(100, 1000);
    QTest::qWait(150);
    EXPECT_TRUE(files().empty()) << "nothing while the design is saved";

    document.insertButtonFrom(0);
    keeper.waitForDisk();
    EXPECT_TRUE(files().empty()) << "not at once";
    ASSERT_TRUE(settles([&] { return files().size() == 2; }));
    EXPECT_EQ(ownCopy(), projectFileText(document.design()));
    EXPECT_FALSE(document.isSaved()) << "the copy does not count as a save";
    const nlohmann::json info = nlohmann::json::parse(readBytes(store.folder() + "/" + files().front()));
    EXPECT_EQ(info["page"], fs::canonical(page).string());
    EXPECT_EQ(info["pid"], QCoreApplication::applicationPid());
    EXPECT_TRUE(info["stamp"]["exists"].get<bool>());

    // Every way back to a design without unsaved changes takes the copy away.
    ASSERT_EQ(document.save(page), std::nullopt);
    const struct {
        const char* what;
        std::function<void()> back;
    } ways[] = {
        {"undo to the saved state", [&] { document.undo(); }},
        {"a save", [&] { ASSERT_EQ(document.save(page), std::nullopt); }},
        {"the user lets the changes go", [&] { keeper.discard(); }},
        {"a load of another page", [&] { document.load(page); }},
        {"a new page",
         [&] {
             auto fresh = std::make_unique<Design>();
             initDesign(*fresh);
             document.adopt(std::move(fresh));
         }},
    };
    for (const auto& way : ways) {
        document.insertButtonFrom(0);
        keeper.flush();
        ASSERT_EQ(files().size(), 2u) << way.what;
        way.back();
        keeper.waitForDisk();
        EXPECT_TRUE(files().empty()) << way.what;
    }
}

TEST_F(RecoveryTest, ALongRunOfChangesIsCopiedOnTheWay) {
    RecoveryKeeper keeper(document, store);
    keeper.setDelays(200, 400);
    QElapsedTimer run;
    run.start();
    while (files().empty() && run.elapsed() < 2000) {
        document.insertButtonFrom(0);
        QTest::qWait(50);
    }
    EXPECT_FALSE(files().empty()) << "written although the changes never paused";
    EXPECT_LT(run.elapsed(), 1500);
}

TEST_F(RecoveryTest, AFolderThatCannotBeWrittenIsToldOnceAndTriedAgain) {
    writeBytes(dir.file("blocked"), "a file where the folder should be");
    RecoveryStore blocked(dir.file("blocked") + "/recovery");
    RecoveryKeeper keeper(document, blocked);
    keeper.setDelays(50, 1000);
    QSignalSpy notices(&keeper, &RecoveryKeeper::notice);
    document.insertButtonFrom(0);
    ASSERT_TRUE(settles([&] { return notices.count() == 1; }));
    EXPECT_TRUE(notices.front().front().toString().contains(QStringLiteral("blocked")));
    QTest::qWait(300);  // a few attempts more
    EXPECT_EQ(notices.count(), 1) << "said once";
    fs::remove(dir.file("blocked"));
    EXPECT_TRUE(settles([&] { return fs::exists(blocked.folder()) && !fs::is_empty(blocked.folder()); }))
        << "written once the folder can be made";
}

TEST_F(RecoveryTest, CopiesOfProcessesThatStoppedAreFoundNewestFirst) {
    const std::string canonical = canonicalPath(page);
    const RecoveryInfo older{canonical, {true, 5, 100}, 1000, endedProcess(), RecoveryStore::hostName()};
    const RecoveryInfo newer{canonical, {true, 5, 100}, 2000, 4242, "another-host"};
    const RecoveryInfo running{
        canonical, {true, 5, 100}, 3000, RecoveryStore::processId(), RecoveryStore::hostName()};
    // Each of them as the process it names wrote it.
    for (const RecoveryInfo* info : {&older, &newer, &running}) {
        ASSERT_EQ(store.write("text " + std::to_string(info->time_ms), *info), std::nullopt);
        const std::string own = store.folder() + "/" + files().front().substr(0, 17);
        fs::rename(own + std::to_string(RecoveryStore::processId()) + ".vun",
                   own + std::to_string(info->time_ms) + ".vun");
        fs::rename(own + std::to_string(RecoveryStore::processId()) + ".json",
                   own + std::to_string(info->time_ms) + ".json");
    }
    RecoveryStore::Found found = store.leftBehind(canonical);
    ASSERT_EQ(found.copies.size(), 2u) << "not the copy of the process that runs";
    EXPECT_EQ(found.copies[0].info.time_ms, 2000) << "a process of another host does not run here";
    EXPECT_EQ(found.copies[1].info.time_ms, 1000);
    EXPECT_EQ(found.copies[1].info.stamp, (FileStamp{true, 5, 100}));
    std::string text;
    ASSERT_EQ(store.readDesign(found.copies[1], text), std::nullopt);
    EXPECT_EQ(text, "text 1000");
    EXPECT_TRUE(store.leftBehind(canonicalPath(dir.file("other.vun"))).copies.empty());

    store.discard(found.copies[0]);
    EXPECT_EQ(store.leftBehind(canonical).copies.size(), 1u);

    // A damaged info is named and kept.
    const std::string damaged = found.copies[1].info_path;
    writeBytes(damaged, "{\"page\": ");
    found = store.leftBehind(canonical);
    EXPECT_TRUE(found.copies.empty());
    ASSERT_EQ(found.unreadable.size(), 1u);
    EXPECT_EQ(found.unreadable.front().path, damaged);
    EXPECT_TRUE(fs::exists(damaged));
}

TEST_F(RecoveryTest, ALockTellsOfAnotherDesignerOnThePageWhileItRuns) {
    const std::string canonical = canonicalPath(page);
    {
        // A lock means nothing once its designer is gone, so opening a page waits for no disk.
        const FolderSyncs synced;
        ASSERT_EQ(store.lock(canonical), std::nullopt);
        EXPECT_EQ(synced.count(), 0);
    }
    EXPECT_EQ(store.otherHolder(canonical), std::nullopt) << "this process's own lock";

    QProcess other;
    other.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(other.waitForStarted());
    const std::string own = store.folder() + "/" + files().front();
    const std::string theirs =
        own.substr(0, own.rfind('-') + 1) + std::to_string(other.processId()) + ".lock";
    const std::string text = readBytes(own);
    writeBytes(theirs, asLockOf(text, other.processId()));
    const std::optional<PageHolder> holder = store.otherHolder(canonical);
    ASSERT_TRUE(holder.has_value());
    EXPECT_EQ(holder->pid, other.processId());
    EXPECT_EQ(store.otherHolder(canonicalPath(dir.file("other.vun"))), std::nullopt);

    // The lock tells when its designer started: a process that has its id but started at another
    // time is some other program, which took the id of a designer that was killed.
    const std::int64_t started = RecoveryStore::processStart(other.processId());
    ASSERT_GT(started, 0);
    writeBytes(theirs, asLockOf(text, other.processId(), started + 1));
    EXPECT_EQ(store.otherHolder(canonical), std::nullopt) << "the id went to another program";
    writeBytes(theirs, asLockOf(text, other.processId(), 0));
    EXPECT_TRUE(store.otherHolder(canonical).has_value()) << "a lock that does not tell its start";
    writeBytes(theirs, asLockOf(text, other.processId()));

    other.kill();
    other.waitForFinished();
    EXPECT_EQ(store.otherHolder(canonical), std::nullopt) << "a lock that its designer left behind";
    store.unlock(canonical);
    EXPECT_EQ(files(), std::vector<std::string>{fs::path(theirs).filename()});
}

}  // namespace
}  // namespace vun::test
