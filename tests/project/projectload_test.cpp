// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "project/projectload.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "codegen/scriptgenerator.h"
#include "files/bitmaplibrary.h"
#include "support/notafile.h"
#include "support/testfiles.h"

namespace vun {
namespace {

class ProjectLoadTest : public testing::Test {
protected:
    void SetUp() override { initDesign(*m_design); }
    Design& design() { return *m_design; }

    static std::string file(std::initializer_list<std::string> lines) { return test::projectText(lines); }

private:
    std::unique_ptr<Design> m_design = std::make_unique<Design>();
};

TEST_F(ProjectLoadTest, LoadProjectLeavesTheDesignReadyToEdit) {
    test::TempDir dir;
    const std::string path = dir.file("start.vun");
    test::writeBytes(path, test::readBytes(test::dataPath("../../examples/start.vun")));
    design().cur_button = 2;
    design().cur_bargraph = 1;
    design().drag_bargraph = 1;
    const LoadResult result = loadProject(design(), path);
    ASSERT_TRUE(result.ok());
    EXPECT_FALSE(result.bitmap_library.has_value());
    EXPECT_EQ(design().project_path, path);
    EXPECT_EQ(design().project_title, "start.vun");
    EXPECT_EQ(design().cur_button, 0);
    EXPECT_EQ(design().cur_bargraph, 0);
    EXPECT_EQ(design().drag_bargraph, 0);
    EXPECT_EQ(design().snap_x[158], 159);
}

TEST_F(ProjectLoadTest, LoadReportsAMissingBitmapLibraryAndGoesOn) {
    test::TempDir dir;
    const std::string path = dir.file("page.vun");
    test::writeBytes(path, file({"last_bmp_filename:lib/none.hob", "lastbutton:2", "button_key_1:9"}));
    const LoadResult result = loadProject(design(), path);
    ASSERT_TRUE(result.ok());
    ASSERT_TRUE(result.bitmap_library.has_value());
    EXPECT_EQ(result.bitmap_library->path, dir.file("lib/none.hob"));
    EXPECT_EQ(design().buttons[1].key, 9);
}

TEST_F(ProjectLoadTest, SaveWritesTheFileAndNamesTheProject) {
    test::TempDir dir;
    const std::string path = dir.file("page.vun");
    ASSERT_FALSE(saveProject(design(), path).has_value());
    EXPECT_EQ(design().project_title, "page.vun");
    EXPECT_EQ(test::readBytes(path), projectFileText(design()));
}

TEST_F(ProjectLoadTest, FailedSaveKeepsTheOldFileAndTheSavedFlag) {
    test::TempDir dir;
    // A folder that stands where the file should go makes the final rename fail.
    const std::string path = dir.file("taken.vun");
    std::filesystem::create_directories(path);
    test::writeBytes(path + "/inside.txt", "keep");
    design().project_path = dir.file("page.vun");
    design().project_title = "page.vun";
    const FileStamp stamp = design().project_stamp;
    const auto error = saveProject(design(), path);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(design().project_path, dir.file("page.vun")) << "the design keeps its name and stamp";
    EXPECT_EQ(design().project_title, "page.vun");
    EXPECT_EQ(design().project_stamp, stamp);
    EXPECT_EQ(error->path, path);
    EXPECT_EQ(error->reason, "Is a directory");
    EXPECT_EQ(test::readBytes(path + "/inside.txt"), "keep");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "no temporary file left";
}

// Every file of a folder with its bytes, to see that a save changed nothing there.
std::map<std::string, std::string> folderContents(const test::TempDir& dir) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        contents[entry.path().filename().string()] = test::readBytes(entry.path().string());
    return contents;
}

// While another program holds the folder's lock, a save and a generation wait for the lock's
// bound, then fail naming the folder and leave every file as it was.
TEST_F(ProjectLoadTest, ASaveWaitsForAnotherProgramsSaveThenChangesNothing) {
    test::TempDir dir;
    const std::string path = dir.file("page.vun");
    ASSERT_FALSE(saveProject(design(), path));
    insertButton(design(), design().buttons[0]);
    const auto before = folderContents(dir);

    // A lock taken through a descriptor of its own is another save's lock, as another process's.
    const int other = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    const auto wait = std::chrono::milliseconds(300);
    const auto previous = setFolderLockWait(wait);
    for (const bool whole_save : {true, false}) {
        SCOPED_TRACE(whole_save ? "save" : "generation");
        const auto start = std::chrono::steady_clock::now();
        const auto error = whole_save ? saveProject(design(), path) : generateScripts(design(), path);
        EXPECT_GE(std::chrono::steady_clock::now() - start, wait) << "the save waited";
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->message(), dir.path().string() + ": " + kFolderBusy);
        EXPECT_EQ(folderContents(dir), before);
    }
    setFolderLockWait(previous);

    // Once the other save is done, this one goes through.
    ::close(other);
    ASSERT_FALSE(saveProject(design(), path));
    EXPECT_EQ(test::readBytes(path), projectFileText(design()));
}

// A file system without locks does not stop a save: it is warned of once, and what looks like a
// killed save's leftover may be a save in flight there, so it stays.
TEST_F(ProjectLoadTest, AFileSystemWithoutLocksSavesWithOneWarning) {
    takeFolderLockWarnings();
    const LockCall previous = setLockCall([](int, int) {
        errno = ENOLCK;
        return -1;
    });
    test::TempDir dir;
    const std::string path = dir.file("page.vun");
    const std::string in_flight = dir.file(temporaryNamePrefix("page.hok") + "Ab12Cd");
    test::writeBytes(in_flight, "half");
    ASSERT_FALSE(saveProject(design(), path));
    insertButton(design(), design().buttons[0]);
    ASSERT_FALSE(saveProject(design(), path));
    setLockCall(previous);

    EXPECT_EQ(test::readBytes(dir.file("page.hok")), pageScriptText(design(), "page"));
    const std::vector<std::string> warnings = takeFolderLockWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind(dir.path().string() + ": the file system does not lock files", 0), 0u)
        << warnings[0];
    EXPECT_TRUE(std::filesystem::exists(in_flight));
}

// The project file as the design last read or wrote it is the one that a save compares with: a
// change by another program, or a file created where the design's new page is named, counts.
TEST_F(ProjectLoadTest, AProjectChangedOnDiskIsToldApart) {
    test::TempDir dir;
    const std::string path = dir.file("page.vun");
    EXPECT_FALSE(changedOnDisk(design(), path)) << "no file there";
    ASSERT_FALSE(saveProject(design(), path));
    EXPECT_FALSE(changedOnDisk(design(), path));
    EXPECT_FALSE(changedOnDisk(design(), dir.file("./page.vun"))) << "one file however spelt";
    test::writeBytes(path, "changed\n");
    EXPECT_TRUE(changedOnDisk(design(), path));
    EXPECT_TRUE(changedOnDisk(design(), dir.file("./page.vun")));
    test::writeBytes(dir.file("other.vun"), "x");
    EXPECT_FALSE(changedOnDisk(design(), dir.file("other.vun")))
        << "another file is the save dialog's to ask about";

    test::writeBytes(path, projectFileText(design()));
    loadProject(design(), path);
    EXPECT_FALSE(changedOnDisk(design(), path));
    std::filesystem::remove(path);
    EXPECT_FALSE(changedOnDisk(design(), path)) << "a removed file loses nothing";

    design().project_path = dir.file("new.vun");
    test::writeBytes(dir.file("new.vun"), "made elsewhere");
    EXPECT_TRUE(changedOnDisk(design(), dir.file("new.vun")));
}

// A library that is a device, a FIFO, a folder or too large is a library that cannot be read: the
// page loads without its bitmaps at once.
TEST_F(ProjectLoadTest, ALibraryThatIsNotAFileLoadsThePageWithoutBitmaps) {
    test::TempDir dir;
    const std::string path = dir.file("page.vun");
    for (const test::NotAFile& c : test::notAFileCases(dir, "lib.hob", kLargestBitmapLibraryFile)) {
        test::writeBytes(path, file({"last_bmp_filename:" + c.path, "lastbutton:2", "button_key_1:9"}));
        const LoadResult result = loadProject(design(), path);
        ASSERT_TRUE(result.ok()) << c.what;
        ASSERT_TRUE(result.bitmap_library.has_value()) << c.what;
        EXPECT_EQ(result.bitmap_library->message(), c.path + ": " + c.reason) << c.what;
        EXPECT_EQ(design().buttons[1].key, 9) << c.what;
    }
}

// The files of a folder by name, and their bytes.
std::map<std::string, std::string> folderFiles(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] =
            entry.is_regular_file() ? test::readBytes(entry.path()) : "<folder>";
    return files;
}

// A page of `buttons` buttons with texts, so that its files take several pages of a file system.
std::unique_ptr<Design> pageOf(int buttons) {
    auto design = std::make_unique<Design>();
    initDesign(*design);
    for (int i = 0; i < buttons; ++i) {
        ButtonRecord b = design->buttons[0];
        b.key = i;
        b.name = "button" + std::to_string(i);
        b.text = {std::string(200, static_cast<char>('a' + i % 26)), "on"};
        insertButton(*design, b);
    }
    return design;
}

// A tmpfs of a few pages mounted for one test; the test skips where it cannot mount one.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const std::string& where) : m_where(where) {
        std::filesystem::create_directories(where);
        m_mounted = ::mount("tmpfs", where.c_str(), "tmpfs", 0, "size=256k") == 0;
        if (!m_mounted) m_reason = std::strerror(errno);
    }
    ~SmallFileSystem() {
        if (m_mounted) ::umount2(m_where.c_str(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    const std::string& reason() const { return m_reason; }

    // Fills the file system, then gives `pages` pages of 4 KB back.
    void fillLeaving(int pages) {
        const std::string filler = m_where + "/filler";
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const std::string block(4096, 'x');
        off_t size = 0;
        while (::write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size())) size += 4096;
        ASSERT_EQ(errno, ENOSPC);
        ASSERT_EQ(::ftruncate(fd, std::max<off_t>(0, size - off_t{pages} * 4096)), 0);
        ::close(fd);
    }

private:
    std::string m_where;
    bool m_mounted = false;
    std::string m_reason;
};

// A save into a full file system fails at one of its files, naming it and the system's reason;
// every file is then its earlier self or what the save writes, and no temporary file is left.
// With more room the save gets further, until it succeeds.
TEST_F(ProjectLoadTest, ASaveOnAFullFileSystemKeepsEveryEarlierFileWhole) {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
    test::TempDir reference;
    ASSERT_FALSE(saveProject(*pageOf(40), reference.file("start.vun")));
    const auto saved_files = folderFiles(reference.path());

    test::TempDir dir;
    std::set<std::string> failed_at;
    for (int pages = 0;; ++pages) {
        ASSERT_LT(pages, 64) << "the save never succeeds";
        SmallFileSystem fs(dir.file("fs"));
        if (!fs.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << fs.reason();
        const std::string path = dir.file("fs/start.vun");
        ASSERT_FALSE(saveProject(*pageOf(2), path));
        auto earlier = folderFiles(dir.file("fs"));
        fs.fillLeaving(pages);
        earlier["filler"] = test::readBytes(dir.file("fs/filler"));

        auto design = pageOf(40);
        const auto error = saveProject(*design, path);
        for (const auto& [name, bytes] : folderFiles(dir.file("fs"))) {
            const bool was = earlier.count(name) != 0 && earlier[name] == bytes;
            const bool now = saved_files.count(name) != 0 && saved_files.at(name) == bytes;
            EXPECT_TRUE(was || now) << name << " is torn or left behind, with " << pages << " pages free";
        }
        if (!error) break;
        EXPECT_EQ(error->reason, "No space left on device");
        EXPECT_EQ(error->path.rfind(dir.file("fs/"), 0), 0u) << error->path;
        if (error->path == path) {
        }
        failed_at.insert(error->path);
    }
    EXPECT_TRUE(failed_at.count(dir.file("fs/start.vun")));
    EXPECT_GT(failed_at.size(), 1u) << "a script failed too, after the project file was written";
}

// Between load and save the folder can go away, or a folder can take the project file's place: the
// save names the file and the reason, and neither makes a folder nor touches the scripts.
TEST_F(ProjectLoadTest, ASaveWhoseFolderOrFileWentAwayChangesNothingElse) {
    const struct {
        const char* what;
        void (*change)(const std::string& folder, const std::string& path);
        const char* reason;
    } kCases[] = {
        {"folder removed",
         [](const std::string& folder, const std::string&) { std::filesystem::remove_all(folder); },
         "No such file or directory"},
        {"file replaced by a folder",
         [](const std::string&, const std::string& path) {
             std::filesystem::remove(path);
             std::filesystem::create_directory(path);
         },
         "Is a directory"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const std::string folder = dir.file("page");
        const std::string path = folder + "/start.vun";
        std::filesystem::create_directories(folder);
        ASSERT_FALSE(saveProject(*pageOf(2), path));
        ASSERT_TRUE(loadProject(design(), path).ok());
        c.change(folder, path);
        const auto before = folderFiles(dir.path());
        const auto inside =
            std::filesystem::exists(folder) ? folderFiles(folder) : std::map<std::string, std::string>();

        const auto error = saveProject(design(), path);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->message(), path + ": " + c.reason);
        EXPECT_EQ(folderFiles(dir.path()), before);
        if (std::filesystem::exists(folder)) {
            EXPECT_EQ(folderFiles(folder), inside);
        }
    }
}

// Libraries named where folders are '\\', paths have drive letters and names are Windows-1252 are
// found beside the project or in its folders; the project keeps the name as it was written.
TEST_F(ProjectLoadTest, BitmapLibrariesNamedElsewhereAreFound) {
    const struct {
        const char* named;
        const char* on_disk;
    } cases[] = {
        {"C:\\Projekte\\lib.hob", "lib.hob"},
        {"bmp\\lib.hob", "bmp/lib.hob"},
        {"Bild\xe4.hob", "Bild\xc3\xa4.hob"},
        {"bmp\\Bild\xe4.hob", "bmp/Bild\xc3\xa4.hob"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        std::filesystem::create_directory(dir.path() / "bmp");
        test::writeBytes(dir.file(c.on_disk), "1\nbox\n1\n8\n1\n#\x0F\n");
        const std::string path = dir.file("page.vun");
        test::writeBytes(path, file({std::string("last_bmp_filename:") + c.named}));
        const LoadResult result = loadProject(design(), path);
        ASSERT_TRUE(result.ok()) << c.named;
        EXPECT_FALSE(result.bitmap_library.has_value())
            << c.named << ": " << result.bitmap_library->message();
        EXPECT_EQ(design().bitmaps.entries[0].name, "box") << c.named;
        EXPECT_EQ(design().page.last_bmp_filename, c.named);
    }
}

TEST_F(ProjectLoadTest, ALibraryFoundNowhereNamesThePlacesLookedAt) {
    test::TempDir dir;
    const std::string path = dir.file("page.vun");
    test::writeBytes(path, file({"last_bmp_filename:bmp\\lib.hob"}));
    const LoadResult result = loadProject(design(), path);
    ASSERT_TRUE(result.bitmap_library.has_value());
    EXPECT_EQ(result.bitmap_library->message(), dir.file("bmp\\lib.hob") +
                                                    ": No such file or directory; also looked for " +
                                                    dir.file("bmp/lib.hob") + ", " + dir.file("lib.hob"));
}

}  // namespace
}  // namespace vun
