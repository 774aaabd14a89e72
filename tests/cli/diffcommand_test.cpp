// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <QImage>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <regex>
#include <string>

#include "support/runcli.h"
#include "support/testfiles.h"

namespace vun {
namespace {

using test::shellQuote;

// The example page (pump, valve, alarm and the bargraph level) as a.vun, and b.vun from it with
// lines replaced.
class DiffCommand : public ::testing::Test {
protected:
    DiffCommand() : original(test::readBytes(test::dataPath("../../examples/start.vun"))) {
        test::writeBytes(dir.file("a.vun"), original);
    }

    void writeB(const std::vector<std::pair<std::string, std::string>>& replacements) {
        std::string text = original;
        for (const auto& [line, by] : replacements)
            text = std::regex_replace(text, std::regex("(^|\n)" + line + "\n"), "$1" + by + "\n");
        test::writeBytes(dir.file("b.vun"), text);
    }
    test::CliRun diff(const std::string& args) {
        return test::runCli(
            dir, "diff " + shellQuote(dir.file("a.vun")) + " " + shellQuote(dir.file("b.vun")) + " " + args);
    }

    test::TempDir dir;
    std::string original;
};

TEST_F(DiffCommand, AnswersAsDiffDoesAndNamesAFileItCannotRead) {
    std::string crlf;
    for (const char c : original) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    test::writeBytes(dir.file("b.vun"), crlf);
    const test::CliRun same = diff("-o " + shellQuote(dir.file("d.png")));
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(same.out, "");
    EXPECT_FALSE(std::filesystem::exists(dir.file("d.png")));

    writeB({{"button_pos_x_1:59", "button_pos_x_1:79"},
            {"button_text_off_1:Pump\x02\x03off", "button_text_off_1:Go"}});
    const test::CliRun changed = diff("");
    EXPECT_EQ(changed.status, 1) << changed.err;
    EXPECT_EQ(changed.out,
              "button 1 (key 40 \"pump\"): pos 59,39 → 79,39; text off \"Pump\\r\\noff\" → \"Go\"\n"
              "1 changed, 0 added, 0 removed\n");

    test::writeBytes(dir.file("b.vun"), "not a project\n");
    const test::CliRun wrong = diff("--json");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.out, "");
    EXPECT_EQ(wrong.err, "vun-cli: " + dir.file("b.vun") + ": falsche Dateiversion\n");

    std::filesystem::remove(dir.file("b.vun"));
    const test::CliRun missing = diff("");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find(dir.file("b.vun") + ": "), std::string::npos) << missing.err;

    const test::CliRun usage = test::runCli(dir, "diff " + shellQuote(dir.file("a.vun")));
    EXPECT_EQ(usage.status, 2);
    EXPECT_NE(usage.err.find("Usage: vun-cli diff A.vun B.vun"), std::string::npos) << usage.err;
}

TEST_F(DiffCommand, JsonCarriesTheFieldsOfTheDumpOldAndNew) {
    // Slot 2 takes the alarm's key and name, so the alarm is matched there and the valve is gone;
    // slot 3 holds a new stop button.
    writeB({{"lastbutton:4", "lastbutton:4"},
            {"button_key_2:41", "button_key_2:42"},
            {"button_name_2:valve", "button_name_2:alarm"},
            {"button_pos_x_2:159", "button_pos_x_2:259"},
            {"button_text_off_2:Valve\x02\x03"
             "closed",
             "button_text_off_2:Alarm\x02\x03reset"},
            {"button_key_3:42", "button_key_3:60"},
            {"button_name_3:alarm", "button_name_3:st\xf6p"},
            {"button_textstyle_on_1:2", "button_textstyle_on_1:3"},
            {"bar_name_1:level", "bar_name_1:tank"},
            {"grid_x:20", "grid_x:10"}});
    const test::CliRun run = diff("--json");
    ASSERT_EQ(run.status, 1) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    // The alarm's other fields in b.vun are the valve's: only the ones the replacements touched differ.
    const auto expected = nlohmann::json::parse(R"({
      "same": false,
      "page": {"grid_x": [20, 10]},
      "buttons": {
        "changed": [{"a": 1, "b": 1, "key": 40, "name": "pump", "fields": {"textstyle": [[2, 2], [2, 3]]}}],
        "added": [{"b": 3, "key": 60, "name": "stöp"}],
        "removed": [{"a": 2, "key": 41, "name": "valve"}]
      },
      "bargraphs": {
        "changed": [{"a": 1, "b": 1, "name": "level", "fields": {"name": ["level", "tank"]}}],
        "added": [],
        "removed": []
      }
    })");
    EXPECT_EQ(json["page"], expected["page"]);
    EXPECT_EQ(json["buttons"]["added"], expected["buttons"]["added"]);
    EXPECT_EQ(json["buttons"]["removed"], expected["buttons"]["removed"]);
    EXPECT_EQ(json["buttons"]["changed"][0], expected["buttons"]["changed"][0]);
    EXPECT_EQ(json["bargraphs"], expected["bargraphs"]);
    EXPECT_EQ(json["same"], false);
}

TEST_F(DiffCommand, ThePictureShowsBothPagesWithTheChangedObjectsOutlined) {
    writeB({{"res_x:320", "res_x:400"}, {"button_pos_x_1:59", "button_pos_x_1:79"}});
    const test::CliRun run = diff("-o " + shellQuote(dir.file("d.png")));
    ASSERT_EQ(run.status, 1) << run.err;
    const QImage picture =
        QImage(QString::fromStdString(dir.file("d.png"))).convertToFormat(QImage::Format_RGB32);
    // 320 + 16 + 400 wide; the page settings' line under the pages.
    ASSERT_EQ(picture.size(), QSize(736, 240 + 24));
    auto at = [&](int x, int y) { return picture.pixel(x, y) & 0xFFFFFFu; };
    // The pump covers page columns 19 … 99, rows 19 … 59 in a.vun, 20 columns further right in b.vun.
    for (const int x : {17, 18, 100, 101}) EXPECT_EQ(at(x, 39), 0xFF0000u) << x;
    for (const int y : {17, 18, 60, 61}) EXPECT_EQ(at(59, y), 0xFF0000u) << y;
    EXPECT_NE(at(16, 39), 0xFF0000u);
    EXPECT_NE(at(59, 62), 0xFF0000u);
    const int b = 320 + 16;
    for (const int x : {37, 38, 120, 121}) EXPECT_EQ(at(b + x, 39), 0x00C000u) << x;
    EXPECT_NE(at(b + 36, 39), 0x00C000u);
    // The valve did not change: no outline around it on either side.
    EXPECT_NE(at(117, 39), 0xFF0000u);
    EXPECT_NE(at(b + 117, 39), 0x00C000u);
}

TEST_F(DiffCommand, DumpTextGivesOneBlockAnObject) {
    const test::CliRun run = test::runCli(dir, "dump --text " + shellQuote(dir.file("a.vun")));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("page\n  grid_x = 20\n", 0), 0u);
    EXPECT_NE(run.out.find("\n\nbutton (key 41 \"valve\")\n  key = 41\n  name = \"valve\"\n"),
              std::string::npos);
    EXPECT_NE(run.out.find("\n\nbargraph (level)\n  max = "), std::string::npos);
}

}  // namespace
}  // namespace vun
