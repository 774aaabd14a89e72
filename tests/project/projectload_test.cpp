#include "project/projectload.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "files/bitmaplibrary.h"
#include "support/notafile.h"
#include "support/testfiles.h"

namespace vun {
namespace {

class ProjectLoadTest : public testing::Test {
protected:
    void SetUp() override { initDesign(*m_design); }
    Design& design() { return *m_design; }

    // A file with the header and `lines`, one per line.
    static std::string file(std::initializer_list<std::string> lines) {
        std::string text = "HoK-VUN-V1.00\n\n";
        for (const std::string& l : lines) text += l + "\n";
        return text;
    }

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
    design().saved = 0;
    const LoadResult result = loadProject(design(), path);
    ASSERT_TRUE(result.ok());
    EXPECT_FALSE(result.bitmap_library.has_value());
    EXPECT_EQ(design().project_path, path);
    EXPECT_EQ(design().project_title, "start.vun");
    EXPECT_EQ(design().cur_button, 0);
    EXPECT_EQ(design().cur_bargraph, 0);
    EXPECT_EQ(design().drag_bargraph, 0);
    EXPECT_EQ(design().saved, 1);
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
    design().saved = 0;
    ASSERT_FALSE(saveProject(design(), path).has_value());
    EXPECT_EQ(design().saved, 1);
    EXPECT_EQ(design().project_title, "page.vun");
    EXPECT_EQ(test::readBytes(path), projectFileText(design()));
}

TEST_F(ProjectLoadTest, FailedSaveKeepsTheOldFileAndTheSavedFlag) {
    test::TempDir dir;
    // A folder that stands where the file should go makes the final rename fail.
    const std::string path = dir.file("taken.vun");
    std::filesystem::create_directories(path);
    test::writeBytes(path + "/inside.txt", "keep");
    design().saved = 0;
    const auto error = saveProject(design(), path);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->path, path);
    EXPECT_EQ(error->reason, "Is a directory");
    EXPECT_EQ(design().saved, 0);
    EXPECT_EQ(test::readBytes(path + "/inside.txt"), "keep");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "no temporary file left";
}

// A library that is a device, a FIFO, a folder or too large is a library that cannot be read: the
// page loads without its bitmaps at once.
TEST_F(ProjectLoadTest, ALibraryThatIsNotAFileLoadsThePageWithoutBitmaps) {
    test::TempDir dir;
    const std::string path = dir.file("page.vun");
    for (const test::NotAFile& c : test::notAFileCases(dir, "lib.hob", kLargestBitmapLibrary)) {
        test::writeBytes(path, file({"last_bmp_filename:" + c.path, "lastbutton:2", "button_key_1:9"}));
        const LoadResult result = loadProject(design(), path);
        ASSERT_TRUE(result.ok()) << c.what;
        ASSERT_TRUE(result.bitmap_library.has_value()) << c.what;
        EXPECT_EQ(result.bitmap_library->message(), c.path + ": " + c.reason) << c.what;
        EXPECT_EQ(design().buttons[1].key, 9) << c.what;
    }
}

}  // namespace
}  // namespace vun
