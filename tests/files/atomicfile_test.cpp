#include "files/atomicfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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

}  // namespace
}  // namespace vun
