// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <QCommandLineParser>

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "diff/difftext.h"
#include "files/projectfile.h"
#include "render/textcodec.h"

namespace vun::cli {

namespace {

using Json = nlohmann::ordered_json;

std::string utf8(const std::string& text) {
    return fromWindows1252(text).toStdString();
}

template <typename T>
Json pair(const OnOffPair<T>& p) {
    return Json::array({p[0], p[1]});
}

Json textPair(const OnOffPair<std::string>& p) {
    return Json::array({utf8(p[0]), utf8(p[1])});
}

Json buttonJson(const ButtonRecord& b, int slot) {
    return Json{{"slot", slot},
                {"key", b.key},
                {"name", utf8(b.name)},
                {"pos_x", b.pos_x},
                {"pos_y", b.pos_y},
                {"size_x", b.size_x},
                {"size_y", b.size_y},
                {"style_status", b.style_status},
                {"save_status", b.save_status},
                {"style_form", pair(b.style_form)},
                {"style_color1", pair(b.style_color1)},
                {"style_color2", pair(b.style_color2)},
                {"bitmap", pair(b.bitmap)},
                {"bitmap_color", pair(b.bitmap_color)},
                {"textstyle", pair(b.textstyle)},
                {"textcolor", pair(b.textcolor)},
                {"textlinedistance", pair(b.textlinedistance)},
                {"text", textPair(b.text)}};
}

Json bargraphJson(const BargraphRecord& g, int slot) {
    return Json{{"slot", slot},
                {"max", g.max},
                {"min", g.min},
                {"multi", g.multi},
                {"pos_x", g.pos_x},
                {"pos_y", g.pos_y},
                {"size_set", g.size_set},
                {"size_x", g.size_x},
                {"size_y", g.size_y},
                {"style_color1", g.style_color1},
                {"style_color2", g.style_color2},
                {"style_form", g.style_form},
                {"test", g.test},
                {"name", utf8(g.name)}};
}

// The design of a project file as JSON, texts in UTF-8.
Json designJson(const Design& d) {
    const PageSettings& p = d.page;
    Json json{{"page",
               {{"grid_x", p.grid_x},
                {"grid_y", p.grid_y},
                {"res_x", p.res_x},
                {"res_y", p.res_y},
                {"backcolor", p.backcolor},
                {"subpage", p.subpage},
                {"paneltyp", p.paneltyp},
                {"last_bmp_filename", utf8(p.last_bmp_filename)}}},
              {"lastbutton", d.lastbutton},
              {"lastbargraph", d.lastbargraph}};
    Json buttons = Json::array();
    for (const int s : usedButtonSlots(d)) buttons.push_back(buttonJson(d.buttons[s], s));
    Json bargraphs = Json::array();
    for (const int s : usedBargraphSlots(d)) bargraphs.push_back(bargraphJson(d.bargraphs[s], s));
    json["buttons"] = std::move(buttons);
    json["bargraphs"] = std::move(bargraphs);
    json["user_colors"] = d.user_color;
    return json;
}

}  // namespace

int runDump(Invocation& call) {
    static const Syntax kSyntax{"dump", "dump PROJECT.vun [--text]", 1, "dump takes one project file"};
    QCommandLineParser parser;
    const QCommandLineOption text(
        QStringLiteral("text"),
        QStringLiteral("the design as stable text, one block an object in the order of their keys and names, "
                       "for comparing versions line by line"));
    parser.addOption(text);
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("the project file"));
    if (const auto status = parseArguments(parser, call, kSyntax)) return *status;

    const std::string path = localPath(parser.positionalArguments().front());
    auto design = std::make_unique<Design>();
    initDesign(*design);
    const ProjectReadResult result = readProjectFile(*design, path);
    if (!result.ok()) return fail(path + ": " + result.reason);
    warnOfUnreadObjects(path, result);
    if (parser.isSet(text)) return printOut(designText(*design));
    return printOut(designJson(*design).dump(2) + "\n");
}

}  // namespace vun::cli
