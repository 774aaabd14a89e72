// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "cli/statejson.h"

#include <nlohmann/json.hpp>

#include <map>

#include "files/windows1252.h"

namespace vun::cli {

namespace {

using Json = nlohmann::ordered_json;

// An object of members whose names are distinct and in order already: appended, where an insert
// of the ordered object would search every member before it.
template <typename Map, typename Name, typename Value>
Json orderedObject(const Map& members, Name name, Value value) {
    Json object = Json::object();
    auto& list = object.get_ref<Json::object_t&>();
    list.reserve(members.size());
    for (const auto& member : members)
        static_cast<Json::object_t::Container&>(list).emplace_back(name(member), value(member));
    return object;
}

}  // namespace

std::string stateJson(const PanelPreview& preview) {
    const ScriptMachine& machine = *preview.machine();
    std::map<std::int32_t, std::int32_t> cells = machine.memoryCells();
    for (const std::int32_t key : preview.savedKeys()) cells.emplace(stateCell(key), 0);
    Json memory = orderedObject(
        cells, [](const auto& c) { return std::to_string(c.first); },
        [](const auto& c) { return Json(c.second); });
    Json variables = orderedObject(
        machine.variables(), [](const auto& v) { return windows1252ToUtf8(v.first); },
        [](const auto& v) {
            return v.second.is_text ? Json(windows1252ToUtf8(v.second.text)) : Json(v.second.number);
        });
    Json touch = Json::array();
    for (const TouchArea& a : machine.touchAreas())
        touch.push_back(Json{{"key", a.key},
                             {"x1", a.area.left},
                             {"y1", a.area.top},
                             {"x2", a.area.right},
                             {"y2", a.area.bottom}});
    Json json{
        {"memory", std::move(memory)}, {"variables", std::move(variables)}, {"touch", std::move(touch)}};
    return json.dump(2) + "\n";
}

}  // namespace vun::cli
