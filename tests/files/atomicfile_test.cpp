// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "files/atomicfile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <sys/wait.h>

#include <filesystem>
#include <functional>

#include "support/foldersyncs.h"
#include "support/notafile.h"
#include "support/testfiles.h"

namespace vun {
namespace {

TEST(AtomicFile, ReplacesTheFileAndKeepsItsMode) {
    test::TempDir dir;
    const std::string path = dir.file("a.txt");
    test::writeBytes(path, "old");
    ::chmod(path.c_str(), 0640);
    ASSERT_FALSE(writeFileAtomically(path, std::string("new\0bytes", 9)).has_value());
    EXPECT_EQ(test::readBytes(path), std::string("new\0bytes", 9));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(AtomicFile, MissingFolderIsReportedWithTheSystemsReason) {
    test::TempDir dir;
    const std::string path = dir.file("no/such/folder/a.txt");
    const auto error = writeFileAtomically(path, "x");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message(), path + ": No such file or directory");
}

TEST(AtomicFile, ReadingAFolderFails) {
    test::TempDir dir;
    std::string contents;
    const auto error = readWholeFile(dir.path().string(), contents);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->reason, "Is a directory");
}

// Devices, FIFOs without a writer, folders and sockets are refused at once, never read or waited
// for; so is a file past the bound, while one of exactly the bound is read whole.
TEST(AtomicFile, ReadsOnlyRegularFilesWithinTheBound) {
    test::TempDir dir;
    constexpr std::size_t kLimit = 1000;
    for (const test::NotAFile& c : test::notAFileCases(dir, "a", kLimit)) {
        std::string contents = "earlier";
        const auto error = readWholeFile(c.path, contents, kLimit);
        ASSERT_TRUE(error.has_value()) << c.what;
        EXPECT_EQ(error->message(), c.path + ": " + c.reason) << c.what;
        EXPECT_EQ(contents, "") << c.what;
    }
    const std::string full(kLimit, 'x');
    test::writeBytes(dir.file("full"), full);
    std::string contents;
    ASSERT_FALSE(readWholeFile(dir.file("full"), contents, kLimit).has_value());
    EXPECT_EQ(contents, full);
}

// Only a regular file is replaced; anything else at the path stays what it is.
TEST(AtomicFile, RefusesToReplaceWhatIsNotARegularFile) {
    test::TempDir dir;
    struct Target {
        std::string what;
        std::string path;
        std::string reason;
    };
    std::vector<Target> targets = {
        {"FIFO", dir.file("fifo"), "Is a FIFO, not a regular file"},
        {"socket", dir.file("socket"), "Is a socket, not a regular file"},
        {"folder", dir.file("folder"), "Is a directory"},
    };
    ::mkfifo(targets[0].path.c_str(), 0644);
    test::bindSocket(targets[1].path);
    ::mkdir(targets[2].path.c_str(), 0755);
    // A null device of the test's own, where the test may make one.
    const std::string device = dir.file("null");
    if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        targets.push_back({"device", device, "Is a character device, not a regular file"});
    for (const Target& t : targets) {
        struct stat before {};
        ASSERT_EQ(::lstat(t.path.c_str(), &before), 0) << t.what;
        const auto error = writeFileAtomically(t.path, "x");
        ASSERT_TRUE(error.has_value()) << t.what;
        EXPECT_EQ(error->message(), t.path + ": " + t.reason) << t.what;
        struct stat after {};
        ASSERT_EQ(::lstat(t.path.c_str(), &after), 0) << t.what;
        EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT) << t.what;
    }
    // Nothing else was made beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}),
              static_cast<std::ptrdiff_t>(targets.size()));
}

TEST(AtomicFile, FollowsASymbolicLinkAndKeepsIt) {
    test::TempDir dir;
    std::filesystem::create_directory(dir.path() / "real");
    test::writeBytes(dir.file("real/page.vun"), "old");
    std::filesystem::create_symlink("real/page.vun", dir.path() / "link.vun");
    ASSERT_FALSE(writeFileAtomically(dir.file("link.vun"), "new", nullptr, LinkRule::Anywhere).has_value());
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "link.vun"));
    EXPECT_EQ(test::readBytes(dir.file("real/page.vun")), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / "real"), {}), 1)
        << "no temporary file left in the target's folder";
}

// An output goes through a link only to a file beside the link; a link elsewhere, or to nothing,
// is refused before anything is written, and its target is neither replaced nor made.
TEST(AtomicFile, AnOutputGoesThroughALinkOnlyWithinItsFolder) {
    const struct {
        const char* what;
        const char* link;  // "@" stands for the other folder
        bool written;
        const char* why;
    } kCases[] = {
        {"beside", "real.hok", true, nullptr},
        {"beside, by a path through the folder", "../page/real.hok", true, nullptr},
        {"elsewhere", "@/real.hok", false, "outside the page's folder"},
        {"to a file elsewhere that is not there", "@/made.hok", false, "which leads to no file"},
        {"to a file beside that is not there", "made.hok", false, "which leads to no file"},
        {"to a link elsewhere", "@/link.hok", false, "outside the page's folder"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        std::filesystem::create_directory(dir.path() / "page");
        std::filesystem::create_directory(dir.path() / "other");
        test::writeBytes(dir.file("page/real.hok"), "old");
        test::writeBytes(dir.file("other/real.hok"), "old");
        std::filesystem::create_symlink("real.hok", dir.path() / "other/link.hok");
        std::string link = c.link;
        if (link.front() == '@') link = dir.file("other") + link.substr(1);
        const std::string path = dir.file("page/start.hok");
        std::filesystem::create_symlink(link, path);

        const auto error = writeFileAtomically(path, "new");
        EXPECT_EQ(error.has_value(), !c.written);
        if (error) {
            EXPECT_EQ(error->message(),
                      path + " is a link to " + link + ", " + c.why + ": nothing was written");
        }
        EXPECT_TRUE(std::filesystem::is_symlink(path));
        EXPECT_EQ(test::readBytes(dir.file("page/real.hok")), c.written ? "new" : "old");
        EXPECT_EQ(test::readBytes(dir.file("other/real.hok")), "old");
        EXPECT_FALSE(std::filesystem::exists(dir.file("other/made.hok")));
        EXPECT_FALSE(std::filesystem::exists(dir.file("page/made.hok")));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / "page"), {}), 2);
        EXPECT_EQ(FolderSave::check(path).has_value(), !c.written);
        EXPECT_EQ(outsideLink(path).has_value(), !c.written);
    }
}

// A save replaces its files only when every one was written: a file that cannot be replaced,
// wherever it comes, leaves all as they were, and a save that ends without committing renames none.
TEST(AtomicFile, ASaveReplacesItsFilesAsOneSet) {
    for (int blocked = 0; blocked <= 3; ++blocked) {
        SCOPED_TRACE(blocked);
        test::TempDir dir;
        const std::vector<std::string> files = {dir.file("a"), dir.file("b"), dir.file("c")};
        for (const std::string& f : files) test::writeBytes(f, "old");
        if (blocked < 3) ::chmod(files[static_cast<std::size_t>(blocked)].c_str(), 0444);
        {
            FolderSave save;
            bool failed = false;
            for (const std::string& f : files) failed = save.write(f, "new").has_value() || failed;
            EXPECT_EQ(failed, blocked < 3);
            if (blocked < 3) {
                EXPECT_FALSE(save.finish().has_value());
            }
        }
        for (const std::string& f : files) EXPECT_EQ(test::readBytes(f), "old") << f;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3)
            << "no temporary file left";
    }
    test::TempDir dir;
    const test::FolderSyncs synced;
    FolderSave save;
    ASSERT_FALSE(save.write(dir.file("a"), "1").has_value());
    ASSERT_FALSE(save.write(dir.file("a"), "2").has_value());
    ASSERT_FALSE(save.commit().has_value());
    EXPECT_EQ(test::readBytes(dir.file("a")), "2");
    EXPECT_EQ(synced.count(), 0) << "synced at the save's end";
    EXPECT_FALSE(save.finish().has_value());
    EXPECT_EQ(synced.count(), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

    // A write that need not outlive a power loss still replaces the file whole, and syncs nothing.
    ASSERT_FALSE(writeFileAtomically(dir.file("a"), "3", nullptr, LinkRule::InFolder, Durability::Unsynced));
    EXPECT_EQ(test::readBytes(dir.file("a")), "3");
    EXPECT_EQ(synced.count(), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(AtomicFile, AReadOnlyFileIsRefusedAndKept) {
    test::TempDir dir;
    const std::string path = dir.file("page.vun");
    test::writeBytes(path, "old");
    ::chmod(path.c_str(), 0444);
    const auto error = writeFileAtomically(path, "new");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message(), path + ": Permission denied");
    EXPECT_EQ(test::readBytes(path), "old");
}

// Runs `check` as an ordinary user: in a child that gives up root when the test runs as root.
// The child's exit status is what `check` returns.
int runAsOrdinaryUser(const std::function<int()>& check) {
    if (::geteuid() != 0) return check();
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(99);
        ::_exit(check());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

TEST(AtomicFile, AFolderThatCannotBeWrittenIsNamed) {
    test::TempDir dir;
    ::chmod(dir.path().c_str(), 0755);
    std::filesystem::create_directory(dir.path() / "locked");
    ::chmod(dir.file("locked").c_str(), 0555);
    const std::string folder = dir.file("locked");
    const int result = runAsOrdinaryUser([&] {
        const auto error = writeFileAtomically(folder + "/page.vun", "new");
        if (!error) return 1;
        return error->message() == folder + ": Permission denied" ? 0 : 2;
    });
    EXPECT_EQ(result, 0) << "1: written anyway, 2: another message";
    EXPECT_FALSE(std::filesystem::exists(folder + "/page.vun"));
}

TEST(AtomicFile, KeepsTheOwnerAndGroupOfAReplacedFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another owner";
    test::TempDir dir;
    const std::string path = dir.file("page.vun");
    test::writeBytes(path, "old");
    ASSERT_EQ(::chown(path.c_str(), 4321, 4322), 0);
    ASSERT_FALSE(writeFileAtomically(path, "new").has_value());
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
}

TEST(AtomicFile, NewFilesTakeTheDefaultModeUnderTheUmask) {
    test::TempDir dir;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ASSERT_FALSE(writeFileAtomically(dir.file("new.txt"), "x").has_value());
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("new.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u & ~mask);
}

// Any name the file system takes can be saved, and what a killed save left is cleared.
TEST(AtomicFile, LongNamesAndLeftoversOfAKilledSave) {
    test::TempDir dir;
    const std::string name(251, 'n');
    const std::string path = dir.file(name);
    ASSERT_FALSE(writeFileAtomically(path, "first").has_value());
    // Temporary files as saves killed before their rename leave them: one of this target, which
    // the next save clears, and one of another target, which stays.
    const std::string ours = dir.file(temporaryNamePrefix(name) + "AbC123");
    const std::string theirs = dir.file(temporaryNamePrefix("other.vun") + "AbC123");
    test::writeBytes(ours, "torn");
    test::writeBytes(theirs, "torn");
    ASSERT_FALSE(writeFileAtomically(path, "second").has_value());
    EXPECT_EQ(test::readBytes(path), "second");
    EXPECT_FALSE(std::filesystem::exists(ours));
    EXPECT_TRUE(std::filesystem::exists(theirs));
    EXPECT_LT(temporaryNamePrefix(name).size(), 20u);
}

// In a save of several files, a file that holds its bytes already is left as it is, with its
// stamp, only when asked; the folder is synced once at the end, and only when a rename changed it.
TEST(AtomicFile, ASaveLeavesEqualFilesAndSyncsItsFolderOnce) {
    test::TempDir dir;
    const std::string same = dir.file("same");
    const std::string other = dir.file("other");
    ASSERT_FALSE(writeFileAtomically(same, "kept").has_value());
    ASSERT_FALSE(writeFileAtomically(other, "old!").has_value());
    // An old time, which no write now gives, tells a file left alone from one written anew.
    const timespec long_ago[2] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, same.c_str(), long_ago, 0), 0);
    const FileStamp kept = fileStamp(same);
    const test::FolderSyncs synced;
    FileStamp other_stamp;
    {
        FolderSave save;
        FileStamp stamp;
        ASSERT_FALSE(save.write(same, "kept", true, &stamp).has_value());
        EXPECT_EQ(stamp, kept);
        ASSERT_FALSE(save.write(other, "new!", true, &other_stamp).has_value());
        ASSERT_FALSE(save.write(dir.file("third"), "3", true).has_value());
        EXPECT_EQ(test::readBytes(other), "old!") << "replaced only when the save commits";
        EXPECT_EQ(synced.count(), 0) << "not before the save's end";
        EXPECT_FALSE(save.finish().has_value());
    }
    EXPECT_EQ(other_stamp, fileStamp(other));
    EXPECT_EQ(synced.count(), 1);
    EXPECT_EQ(fileStamp(same), kept);
    EXPECT_EQ(test::readBytes(other), "new!");
    {
        FolderSave save;
        ASSERT_FALSE(save.write(same, "kept", true).has_value());
    }
    EXPECT_EQ(synced.count(), 1) << "nothing renamed, nothing to sync";
    FileStamp stamp;
    ASSERT_FALSE(writeFileAtomically(same, "kept", &stamp).has_value());
    EXPECT_EQ(synced.count(), 2) << "a single write replaces the file whatever it holds";
    EXPECT_EQ(stamp, fileStamp(same));
    EXPECT_NE(stamp, kept);
}

TEST(AtomicFile, EveryWriteSyncsItsFolder) {
    const test::FolderSyncs synced;
    test::TempDir dir;
    EXPECT_FALSE(writeFileAtomically(dir.file("a"), "x").has_value());
    EXPECT_FALSE(writeFileAtomically(dir.file("a"), "y").has_value());
    EXPECT_EQ(synced.count(), 2);
}

}  // namespace
}  // namespace vun
