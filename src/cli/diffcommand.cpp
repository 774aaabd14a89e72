// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <QCommandLineParser>

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "diff/difftext.h"
#include "files/windows1252.h"
#include "render/diffpicture.h"

namespace vun::cli {

namespace {

using Json = nlohmann::ordered_json;

const char kUsage[] = "diff A.vun B.vun [--json] [-o OUT.png]";
const Syntax kSyntax{"diff", kUsage, 2, "diff takes two project files"};

// As diff(1) answers: the same, different, or trouble.
constexpr int kExitDifferent = 1;
constexpr int kExitTrouble = 2;

Json valueJson(const FieldValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, int>) {
                return v;
            } else if constexpr (std::is_same_v<V, std::string>) {
                return windows1252ToUtf8(v);
            } else {
                Json list = Json::array();
                for (const auto& element : v) list.push_back(valueJson(FieldValue(element)));
                return list;
            }
        },
        value);
}

Json fieldsJson(const std::vector<FieldChange>& changes) {
    Json fields = Json::object();
    for (const FieldChange& c : changes)
        fields[std::string(c.field)] = Json::array({valueJson(c.from), valueJson(c.to)});
    return fields;
}

// One table's changes; `identity` adds what names an object of it.
template <typename Record, typename Identity>
Json tableJson(const TableDiff& diff, const std::array<Record, kSlots>& a,
               const std::array<Record, kSlots>& b, Identity identity) {
    auto entry = [&](const ObjectChange& c) {
        Json json = Json::object();
        if (c.a != 0) json["a"] = c.a;
        if (c.b != 0) json["b"] = c.b;
        identity(c.a != 0 ? a[static_cast<std::size_t>(c.a)] : b[static_cast<std::size_t>(c.b)], json);
        return json;
    };
    Json changed = Json::array(), added = Json::array(), removed = Json::array();
    for (const ObjectChange& c : diff.changed) {
        Json json = entry(c);
        json["fields"] = fieldsJson(c.fields);
        changed.push_back(std::move(json));
    }
    for (const ObjectChange& c : diff.added) added.push_back(entry(c));
    for (const ObjectChange& c : diff.removed) removed.push_back(entry(c));
    return Json{
        {"changed", std::move(changed)}, {"added", std::move(added)}, {"removed", std::move(removed)}};
}

Json diffJson(const DesignDiff& diff, const Design& a, const Design& b) {
    return Json{{"same", diff.same},
                {"page", fieldsJson(diff.page)},
                {"buttons", tableJson(diff.buttons, a.buttons, b.buttons,
                                      [](const ButtonRecord& r, Json& json) {
                                          json["key"] = r.key;
                                          json["name"] = windows1252ToUtf8(r.name);
                                      })},
                {"bargraphs",
                 tableJson(diff.bargraphs, a.bargraphs, b.bargraphs, [](const BargraphRecord& r, Json& json) {
                     json["name"] = windows1252ToUtf8(r.name);
                 })}};
}

// Reads one side, as the designer loads it when its picture is wanted; null after the message.
std::unique_ptr<Design> readSide(const std::string& path, bool for_picture) {
    auto design = std::make_unique<Design>();
    initDesign(*design);
    LoadResult loaded;
    if (for_picture)
        loaded = loadProject(*design, path);
    else
        loaded.project = readProjectFile(*design, path);
    if (!loaded.ok()) {
        fail(path + ": " + loaded.project.reason);
        return nullptr;
    }
    warnOfUnreadObjects(path, loaded.project);
    if (loaded.bitmap_library)
        std::fprintf(stderr, "vun-cli: warning: %s (drawn without bitmaps)\n",
                     loaded.bitmap_library->message().c_str());
    return design;
}

}  // namespace

// Compares two projects as designs: objects matched by key, name or slot, one line a change.
int runDiff(Invocation& call) {
    QCommandLineParser parser;
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("print the changes as JSON"));
    const QCommandLineOption output(
        QStringList{QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("draw both pages side by side with the changed objects outlined (.png or .ppm)"),
        QStringLiteral("file"));
    parser.addOptions({json, output});
    parser.addPositionalArgument(QStringLiteral("a"), QStringLiteral("the project file to compare from"));
    parser.addPositionalArgument(QStringLiteral("b"), QStringLiteral("the project file to compare with"));
    if (const auto status = parseArguments(parser, call, kSyntax)) return *status;
    const bool picture = parser.isSet(output);
    const char* format = picture ? pictureFormatFor(parser.value(output)) : nullptr;
    if (picture && format == nullptr)
        return usageError(QStringLiteral("the output file must end in .png or .ppm"), kUsage);
    if (picture && parser.value(output).isEmpty())
        return usageError(QStringLiteral("a file's path is empty"), kUsage);

    const std::string path_a = localPath(parser.positionalArguments()[0]);
    const std::string path_b = localPath(parser.positionalArguments()[1]);
    const std::unique_ptr<Design> a = readSide(path_a, picture);
    if (!a) return kExitTrouble;
    const std::unique_ptr<Design> b = readSide(path_b, picture);
    if (!b) return kExitTrouble;

    const DesignDiff diff = diffDesigns(*a, *b);
    std::string text;
    if (parser.isSet(json)) {
        text = diffJson(diff, *a, *b).dump(2) + "\n";
    } else if (!diff.same) {
        for (const DiffLine& line : diffLines(diff, *a, *b)) text += line.text + "\n";
        text += diffSummary(diff) + "\n";
    }
    if (printOut(text) != 0) return kExitTrouble;
    if (diff.same) return 0;
    if (picture) {
        const Drawing drawing = startDrawing(call);
        const QImage drawn = diffPicture(*a, *b, diff);
        if (auto error = writePicture(drawn, drawn.rect(), localPath(parser.value(output)), format)) {
            fail(error->message());
            return kExitTrouble;
        }
    }
    return kExitDifferent;
}

}  // namespace vun::cli
