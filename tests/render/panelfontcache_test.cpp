// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/panelfontcache.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QProcess>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <string>

#include "files/projectfile.h"
#include "render/buttonstyle.h"
#include "render/fontfile.h"
#include "render/imagesurface.h"
#include "render/panelfont.h"
#include "render/renderfixture.h"
#include "support/testfiles.h"

namespace vun {
namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// The stored page and its picture, and a page whose buttons use plain, bold and struck-out text
// styles of several sizes, each drawn by vun-cli with the user's cache folder where a case puts it.
class PanelFontCache : public ::testing::Test {
protected:
    PanelFontCache() {
        for (const char* name : {"page.vun", "lib.hob"})
            test::writeBytes(dir.file(name), test::readBytes(data(name)));
        writeStylesPage(styles_page, {0, 1, 2, 3, 4});
    }

    // The page of the buttons `which` of five in plain, bold and struck-out text styles.
    static void writeStylesPage(const std::string& path, const std::vector<int>& which) {
        auto design = test::startupDesign();
        const int styles[] = {1, 6, 103, 105, 0};
        for (const int i : which) {
            const int slot = test::addButton(*design, 40 + 60 * i, 40 + 35 * i);
            ButtonRecord& b = design->buttons[static_cast<std::size_t>(slot)];
            b.key = i + 1;
            b.name = "b" + std::to_string(i);
            b.size_x = 110;
            b.textstyle = {styles[i], styles[i]};
            b.text = {"Pump " + std::to_string(i) + "\r\nOff", "On"};
        }
        EXPECT_FALSE(writeProjectFile(*design, path));
    }

    static std::string data(const std::string& name) {
        return std::string(VUN_TEST_DATA) + "/render/" + name;
    }

    // The picture that `program` draws of `project` with the cache folder under `cache_home`;
    // null when the run fails or says anything.
    QImage render(const std::string& project, const std::string& cache_home,
                  const std::string& program = VUN_CLI_PATH) const {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CACHE_HOME"), q(cache_home));
        for (const auto& [name, value] : extra_env) env.insert(q(name), q(value));
        process.setProcessEnvironment(env);
        const std::string out = dir.file("out.png");
        std::filesystem::remove(out);
        process.start(q(program), {QStringLiteral("render"), q(project), QStringLiteral("-o"), q(out)});
        process.waitForFinished(60000);
        const QByteArray err = process.readAllStandardError();
        EXPECT_EQ(process.exitCode(), 0) << err.toStdString();
        EXPECT_EQ(err.toStdString(), "");
        return QImage(q(out)).convertToFormat(QImage::Format_RGB32);
    }
    // The pictures of both pages, with the cache under `cache_home`.
    std::pair<QImage, QImage> renderBoth(const std::string& cache_home,
                                         const std::string& program = VUN_CLI_PATH) const {
        return {render(stored_page, cache_home, program), render(styles_page, cache_home, program)};
    }
    // What one run of `program` with `args` and the cache folder under `cache_home` gives: its exit
    // code, the bytes of the picture written to `out`, and whether it set up the system's font
    // configuration (fontconfig, asked to, names every configuration file that it reads).
    struct Run {
        int exit_code = -1;
        std::string picture;
        bool configured = false;
    };
    Run run(QStringList args, const std::string& cache_home,
            const std::string& program = VUN_CLI_PATH) const {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CACHE_HOME"), q(cache_home));
        env.insert(QStringLiteral("FC_DEBUG"), QStringLiteral("1024"));
        for (const auto& [name, value] : extra_env) env.insert(q(name), q(value));
        process.setProcessEnvironment(env);
        const std::string out = dir.file("run.png");
        std::filesystem::remove(out);
        process.start(q(program), args << QStringLiteral("-o") << q(out));
        process.waitForFinished(60000);
        return {process.exitCode(), std::filesystem::exists(out) ? test::readBytes(out) : "",
                process.readAllStandardOutput().contains("Loading config file")};
    }
    // A build of the program other than this one: its cache lists the font files, and its fonts
    // are of no use to this one.
    std::string otherBuild() const {
        const std::string other = dir.file("other/vun-cli");
        if (!std::filesystem::exists(other)) {
            std::filesystem::create_directories(dir.file("other"));
            std::filesystem::copy_file(VUN_CLI_PATH, other);
            std::filesystem::permissions(other, std::filesystem::perms::owner_all);
        }
        return other;
    }
    // The cache file that another build writes for the stored page.
    std::string cacheOfAnotherBuild() const {
        const std::string home = dir.file("other-cache");
        std::filesystem::remove_all(home);
        EXPECT_EQ(run({QStringLiteral("render"), q(stored_page)}, home, otherBuild()).exit_code, 0);
        return test::readBytes(home + "/vun-cli/panelfonts");
    }
    // A font configuration that adds `rule` to the system's.
    void configureBesideTheSystem(const std::string& rule) {
        test::writeBytes(dir.file("beside.conf"),
                         "<?xml version=\"1.0\"?>\n<fontconfig>\n<include>/etc/fonts/fonts.conf</include>\n" +
                             rule + "\n</fontconfig>\n");
        extra_env = {{"FONTCONFIG_FILE", dir.file("beside.conf")}};
    }

    // Where a cache folder that cannot be made leaves every font to be worked out anew.
    std::string noCache() const {
        test::writeBytes(dir.file("not-a-folder"), "");
        return dir.file("not-a-folder");
    }

    test::TempDir dir;
    const std::string stored_page = dir.file("page.vun");
    const std::string styles_page = dir.file("styles.vun");
    const std::string cache = dir.file("cache");
    const std::string cache_file = dir.file("cache/vun-cli/panelfonts");
    std::vector<std::pair<std::string, std::string>> extra_env;
};

// Missing, damaged or written by another build of the program: each gives the pictures drawn
// without any cache, and the cache is written again whole, as a first run writes it.
TEST_F(PanelFontCache, EveryStateOfTheFileGivesTheSamePictures) {
    const auto [stored, styles] = renderBoth(noCache());
    EXPECT_EQ(stored, QImage(q(data("expected/page.png"))).convertToFormat(QImage::Format_RGB32));
    ASSERT_FALSE(styles.isNull());
    ASSERT_FALSE(std::filesystem::exists(cache_file));

    EXPECT_EQ(renderBoth(cache), std::make_pair(stored, styles));
    const std::string first = test::readBytes(cache_file);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(renderBoth(cache), std::make_pair(stored, styles)) << "drawn from the cache";
    EXPECT_EQ(test::readBytes(cache_file), first) << "a run that adds nothing leaves the file";

    const std::string other_build = otherBuild();
    const struct {
        const char* name;
        std::function<void()> damage;
    } cases[] = {
        {"missing", [&] { std::filesystem::remove(cache_file); }},
        {"empty", [&] { test::writeBytes(cache_file, ""); }},
        {"truncated", [&] { test::writeBytes(cache_file, first.substr(0, first.size() / 2)); }},
        {"a byte changed",
         [&] {
             std::string bytes = first;
             bytes[bytes.size() / 3] ^= 0x20;
             test::writeBytes(cache_file, bytes);
         }},
        {"written by another build", [&] { EXPECT_EQ(renderBoth(cache, other_build).second, styles); }},
        {"a folder in its place",
         [&] {
             std::filesystem::remove(cache_file);
             std::filesystem::create_directory(cache_file);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::writeBytes(cache_file, first);
        c.damage();
        EXPECT_EQ(renderBoth(cache), std::make_pair(stored, styles));
        if (std::filesystem::is_directory(cache_file)) {
            std::filesystem::remove(cache_file);
        } else {
            EXPECT_EQ(test::readBytes(cache_file), first) << "rebuilt";
        }
    }
}

// A run that has to load its fonts, with the font files listed by another build, loads them from
// those files without setting up the font configuration, and draws every project, rendered and
// previewed, as a run without any cache does; so does the run after it, from the cache.
TEST_F(PanelFontCache, FontsLoadedFromTheirFilesDrawAsTheConfiguredOnes) {
    const std::string listed = cacheOfAnotherBuild();
    ASSERT_FALSE(listed.empty());
    std::filesystem::create_directories(dir.file("cache/vun-cli"));
    std::vector<std::string> projects{styles_page};
    for (const std::string& folder :
         {std::string(VUN_TEST_DATA), std::string(VUN_TEST_DATA) + "/../../examples"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.path().extension() == ".vun") projects.push_back(entry.path().string());
    for (const std::string& project : projects) {
        for (const char* command : {"render", "preview"}) {
            SCOPED_TRACE(std::string(command) + " " + project);
            const QStringList args{QString::fromLatin1(command), q(project)};
            const Run configured = run(args, noCache());
            if (project == styles_page) {
                EXPECT_TRUE(configured.configured);
            }
            test::writeBytes(cache_file, listed);
            const Run from_files = run(args, cache);
            EXPECT_FALSE(from_files.configured);
            EXPECT_EQ(from_files.exit_code, configured.exit_code);
            EXPECT_EQ(from_files.picture, configured.picture);
            const Run warm = run(args, cache);
            EXPECT_FALSE(warm.configured);
            EXPECT_EQ(warm.picture, configured.picture);
        }
    }
}

// A font configuration that sets, for the panel's faces, anything that the fonts are drawn by, at
// any size that working them out tries, keeps the run with it: the same pictures as without any
// cache. A setting for other faces changes nothing of the kind.
TEST_F(PanelFontCache, AConfigurationThatSetsAnythingForTheFacesIsKept) {
    const struct {
        const char* name;
        std::string rule;
        bool configured;
    } cases[] = {
        {"autohinting", "<match target=\"font\"><edit name=\"autohint\"><bool>true</bool></edit></match>",
         true},
        {"emboldening", "<match target=\"font\"><edit name=\"embolden\"><bool>true</bool></edit></match>",
         true},
        {"autohinting the small sizes that the size search tries",
         "<match target=\"font\"><test name=\"pixelsize\" compare=\"less\"><double>9</double></test>"
         "<edit name=\"autohint\"><bool>true</bool></edit></match>",
         true},
        {"autohinting another face",
         "<match target=\"font\"><test name=\"family\"><string>DejaVu Sans</string></test>"
         "<edit name=\"autohint\"><bool>true</bool></edit></match>",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        configureBesideTheSystem(c.rule);
        const std::string listed = cacheOfAnotherBuild();
        ASSERT_FALSE(listed.empty());
        std::filesystem::create_directories(dir.file("cache/vun-cli"));
        const Run configured = run({QStringLiteral("render"), q(styles_page)}, noCache());
        ASSERT_EQ(configured.exit_code, 0);
        test::writeBytes(cache_file, listed);
        const Run with_list = run({QStringLiteral("render"), q(styles_page)}, cache);
        EXPECT_EQ(with_list.configured, c.configured);
        EXPECT_EQ(with_list.picture, configured.picture);
    }
}

// A font that another file gives now is measured again: the font configuration here names copies
// of the panel's faces, and then either the plain face's file is replaced by the bold one, or the
// configuration names another folder that holds only the bold one.
TEST_F(PanelFontCache, AFontThatAnotherFileGivesNowIsMeasuredAgain) {
    const auto plain = fontFileOf(buttonFont(1));
    const auto bold = fontFileOf(buttonFont(101));
    if (!plain || !bold || plain->path == bold->path) GTEST_SKIP() << "no font configuration to copy from";
    const std::string family = QFontInfo(QFont(q(kButtonFace))).family().toStdString();
    const auto configure = [&](const std::string& fonts) {
        test::writeBytes(dir.file("fonts.conf"), "<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>" + fonts +
                                                     "</dir>\n<cachedir>" + dir.file("fontcache") +
                                                     "</cachedir>\n<alias><family>" + kButtonFace +
                                                     "</family><prefer><family>" + family +
                                                     "</family></prefer></alias>\n</fontconfig>\n");
    };
    extra_env = {{"FONTCONFIG_FILE", dir.file("fonts.conf")}};
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        // Replaced as a package update replaces it: a new file renamed over the old one.
        {"the file replaced",
         [&] {
             std::filesystem::copy_file(bold->path, dir.file("fonts/plain.new"));
             std::filesystem::rename(dir.file("fonts/plain.new"), dir.file("fonts/plain.ttf"));
         }},
        {"another folder configured",
         [&] {
             std::filesystem::create_directory(dir.file("other"));
             std::filesystem::copy_file(bold->path, dir.file("other/bold.ttf"));
             configure(dir.file("other"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* folder : {"fonts", "other", "fontcache", "cache"})
            std::filesystem::remove_all(dir.file(folder));
        std::filesystem::create_directory(dir.file("fonts"));
        std::filesystem::copy_file(plain->path, dir.file("fonts/plain.ttf"));
        std::filesystem::copy_file(bold->path, dir.file("fonts/bold.ttf"));
        configure(dir.file("fonts"));
        const QImage before = render(styles_page, cache);
        EXPECT_EQ(render(styles_page, noCache()), before);
        EXPECT_EQ(render(styles_page, cache), before);

        c.change();
        const Run measured_again = run({QStringLiteral("render"), q(styles_page)}, cache);
        EXPECT_TRUE(measured_again.configured) << "a listed file that changed is not drawn from";
        const QImage after = QImage::fromData(QByteArray::fromStdString(measured_again.picture))
                                 .convertToFormat(QImage::Format_RGB32);
        EXPECT_NE(after, before);
        EXPECT_EQ(after, render(styles_page, noCache()));
    }
}

// Entries that no longer apply are dropped when the file is written again: after the plain face's
// file changed, a run that draws only the bold buttons leaves the file as a first run of that page
// writes it, without the plain fonts.
TEST_F(PanelFontCache, AFontWhoseFileChangedIsDroppedWhenTheFileIsWrittenAgain) {
    const auto plain = fontFileOf(buttonFont(1));
    const auto bold = fontFileOf(buttonFont(101));
    if (!plain || !bold || plain->path == bold->path) GTEST_SKIP() << "no font configuration to copy from";
    const std::string family = QFontInfo(QFont(q(kButtonFace))).family().toStdString();
    std::filesystem::create_directory(dir.file("fonts"));
    std::filesystem::copy_file(plain->path, dir.file("fonts/plain.ttf"));
    std::filesystem::copy_file(bold->path, dir.file("fonts/bold.ttf"));
    test::writeBytes(dir.file("fonts.conf"), "<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>" +
                                                 dir.file("fonts") + "</dir>\n<cachedir>" +
                                                 dir.file("fontcache") + "</cachedir>\n<alias><family>" +
                                                 kButtonFace + "</family><prefer><family>" + family +
                                                 "</family></prefer></alias>\n</fontconfig>\n");
    extra_env = {{"FONTCONFIG_FILE", dir.file("fonts.conf")}};
    // The styles page without its plain and struck-out buttons: the same bold texts in the same places.
    const std::string bold_page = dir.file("bold.vun");
    writeStylesPage(bold_page, {2, 3});

    const std::string alone = dir.file("alone");
    render(bold_page, alone);
    const std::string bold_alone = test::readBytes(alone + "/vun-cli/panelfonts");
    ASSERT_FALSE(bold_alone.empty());
    render(styles_page, cache);
    ASSERT_NE(test::readBytes(cache_file), bold_alone);

    std::filesystem::copy_file(bold->path, dir.file("fonts/plain.new"));
    std::filesystem::rename(dir.file("fonts/plain.new"), dir.file("fonts/plain.ttf"));
    const QImage picture = render(bold_page, cache);
    EXPECT_EQ(test::readBytes(cache_file), bold_alone);
    EXPECT_EQ(picture, render(bold_page, noCache()));
}

// A file past its bound keeps the fonts and only the glyphs that the run drew: byte for byte the
// file that the run alone writes, and it draws every text as a run without any file does.
TEST_F(PanelFontCache, AFilePastItsBoundKeepsOnlyTheGlyphsOfTheRun) {
    const auto draw = [](const std::string& text) {
        ImageSurface surface(300, 40, ColorRef{0});
        surface.textLine(text, CanvasRect{0, 0, 300, 40}, buttonFont(3), ColorRef{0xFFFFFF});
        return surface.image().copy();
    };
    // One run of the program: the fonts worked out anew, drawing with the cache file at `path`.
    const auto run = [&](const std::string& path, const std::string& text,
                         std::size_t most_bytes = PanelFontCacheFile::kMostBytes) {
        forgetPanelFonts();
        PanelFontCacheFile file(path, most_bytes);
        return draw(text);
    };
    const std::string first = "Pump 1 On", second = "Valve 22 Off";
    const std::string file = dir.file("bounded"), alone = dir.file("alone");
    const QImage first_picture = run(file, first);
    const std::string first_only = test::readBytes(file);
    const QImage second_picture = run(alone, second);
    const std::string second_only = test::readBytes(alone);
    EXPECT_EQ(run(file, second), second_picture);
    const std::string both = test::readBytes(file);
    EXPECT_GT(both.size(), std::max(first_only.size(), second_only.size())) << "within its bound";

    test::writeBytes(file, first_only);
    EXPECT_EQ(run(file, second, both.size() - 1), second_picture);
    EXPECT_EQ(test::readBytes(file), second_only);
    EXPECT_EQ(run(file, first), first_picture);
    EXPECT_EQ(run(file, second), second_picture);
    forgetPanelFonts();
}

}  // namespace
}  // namespace vun
