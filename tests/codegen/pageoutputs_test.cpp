#include "codegen/pageoutputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "project/projectload.h"
#include "support/testfiles.h"

namespace vun {
namespace {

// Project names whose scripts would land on the project itself or on a file the folder shares.
// The save refuses them before anything is written, the project file included.
TEST(PageOutputs, NamesWhoseScriptsWouldReplaceWhatMustStayAreRefused) {
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"page.hok", "its script file page.hok would replace the project file"},
        {"page_.hok", "its script file page_.hok would replace the project file"},
        {"vun__defines.txt", "its script file vun__defines.txt would replace the project file"},
        {"vun__std__object.hok", "its script file vun__std__object.hok would replace the project file"},
        {"vun__std__object.vun",
         "its script file vun__std__object.hok would replace the folder's object library"},
        {"vun__std__variable.vun",
         "its script file vun__std__variable.hok would replace the folder's standard variable file"},
        {"line\nbreak.vun", "a file name with a line break cannot be saved"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        const std::string path = dir.file(c.name);
        test::writeBytes(path, "HoK-VUN-V1.00\n\nmine\n");
        auto design = std::make_unique<Design>();
        initDesign(*design);
        design->saved = 0;
        const auto error = saveProject(*design, path);
        ASSERT_TRUE(error.has_value()) << c.name;
        EXPECT_EQ(error->message(), path + ": " + c.reason) << c.name;
        EXPECT_EQ(test::readBytes(path), "HoK-VUN-V1.00\n\nmine\n") << c.name;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << c.name;
        EXPECT_EQ(design->saved, 0) << c.name;
    }
}

TEST(PageOutputs, AScriptThatIsALinkToTheProjectIsTheProject) {
    test::TempDir dir;
    const std::string path = dir.file("page.vun");
    test::writeBytes(path, "HoK-VUN-V1.00\n");
    std::filesystem::create_symlink("page.vun", dir.path() / "page.hok");
    const auto error = checkPageOutputs(path, pageOutputs(path));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->reason, "its script file page.hok would replace the project file");
    EXPECT_FALSE(checkPageOutputs(dir.file("other.vun"), pageOutputs(dir.file("other.vun"))).has_value());
}

}  // namespace
}  // namespace vun
