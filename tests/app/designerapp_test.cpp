#include "app/designerapp.h"

#include <gtest/gtest.h>

namespace vun {
namespace {

using Action = DesignerCommandLine::Action;

struct CommandLineCase {
    std::vector<std::string> args;
    Action action;
    std::optional<std::string> path;
};

TEST(DesignerCommandLineTest, OptionsAndTheProjectPath) {
    const CommandLineCase cases[] = {
        {{"vun-design"}, Action::Run, std::nullopt},
        {{"vun-design", "/home/u/page1.vun"}, Action::Run, "/home/u/page1.vun"},
        {{"vun-design", "--", "-odd.vun"}, Action::Run, "-odd.vun"},
        {{"vun-design", "--help"}, Action::Help, std::nullopt},
        {{"vun-design", "--version"}, Action::Version, std::nullopt},
        {{"vun-design", "--verbose"}, Action::UsageError, std::nullopt},
        {{"vun-design", "a.vun", "b.vun"}, Action::UsageError, std::nullopt},
        {{"vun-design", ""}, Action::UsageError, std::nullopt},
        // Bytes that are not UTF-8 reach the file system unchanged.
        {{"vun-design",
          "K\xfc"
          "che.vun"},
         Action::Run,
         "K\xfc"
         "che.vun"},
    };
    for (const CommandLineCase& c : cases) {
        QStringList args;
        for (const std::string& a : c.args) args.append(QString::fromLocal8Bit(a));
        const DesignerCommandLine parsed = parseDesignerCommandLine(args, c.args);
        const std::string shown = c.args.size() > 1 ? c.args[1] : "(none)";
        EXPECT_EQ(parsed.action, c.action) << shown;
        EXPECT_EQ(parsed.project_path, c.path) << shown;
        if (c.action == Action::UsageError) {
            EXPECT_FALSE(parsed.text.isEmpty()) << shown;
        }
    }
}

TEST(DesignerCommandLineTest, VersionAndHelpNameTheProgram) {
    const std::vector<std::string> version = {"vun-design", "--version"};
    EXPECT_EQ(
        parseDesignerCommandLine({QStringLiteral("vun-design"), QStringLiteral("--version")}, version).text,
        QStringLiteral("vun-design VUN-Design V1.77\n"));
    const std::vector<std::string> help = {"vun-design", "--help"};
    const QString text =
        parseDesignerCommandLine({QStringLiteral("vun-design"), QStringLiteral("--help")}, help).text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Usage: vun-design [options] [PROJECT.vun]")))
        << text.toStdString();
}

}  // namespace
}  // namespace vun
