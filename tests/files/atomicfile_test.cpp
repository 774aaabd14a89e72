#include "files/atomicfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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

}  // namespace
}  // namespace vun
