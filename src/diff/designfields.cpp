// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "diff/designfields.h"

#include <cstdio>

#include "files/windows1252.h"

namespace vun {

namespace {

using B = ButtonRecord;
using G = BargraphRecord;
using P = PageSettings;

const RecordField<B> kButtonFields[] = {
    {"key", &B::key},
    {"name", &B::name},
    {"pos_x", &B::pos_x},
    {"pos_y", &B::pos_y},
    {"size_x", &B::size_x},
    {"size_y", &B::size_y},
    {"style_status", &B::style_status},
    {"save_status", &B::save_status},
    {"style_form", &B::style_form},
    {"style_color1", &B::style_color1},
    {"style_color2", &B::style_color2},
    {"bitmap", &B::bitmap},
    {"bitmap_color", &B::bitmap_color},
    {"textstyle", &B::textstyle},
    {"textcolor", &B::textcolor},
    {"textlinedistance", &B::textlinedistance},
    {"text", &B::text},
};

const RecordField<G> kBargraphFields[] = {
    {"max", &G::max},
    {"min", &G::min},
    {"multi", &G::multi},
    {"pos_x", &G::pos_x},
    {"pos_y", &G::pos_y},
    {"size_set", &G::size_set},
    {"size_x", &G::size_x},
    {"size_y", &G::size_y},
    {"style_color1", &G::style_color1},
    {"style_color2", &G::style_color2},
    {"style_form", &G::style_form},
    {"test", &G::test},
    {"name", &G::name},
};

const RecordField<P> kPageFields[] = {
    {"grid_x", &P::grid_x},       {"grid_y", &P::grid_y},
    {"res_x", &P::res_x},         {"res_y", &P::res_y},
    {"backcolor", &P::backcolor}, {"subpage", &P::subpage},
    {"paneltyp", &P::paneltyp},   {"last_bmp_filename", &P::last_bmp_filename},
};

template <typename T, std::size_t N>
std::string listText(const std::array<T, N>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) out += ", ";
        out += valueText(FieldValue(values[i]));
    }
    return out + "]";
}

}  // namespace

std::span<const RecordField<ButtonRecord>> buttonFields() {
    return kButtonFields;
}
std::span<const RecordField<BargraphRecord>> bargraphFields() {
    return kBargraphFields;
}
std::span<const RecordField<PageSettings>> pageFields() {
    return kPageFields;
}

std::string quotedText(std::string_view windows1252) {
    return "\"" + escapedText(windows1252) + "\"";
}

std::string escapedText(std::string_view windows1252) {
    std::string out;
    for (const char c : windows1252ToUtf8(windows1252)) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                    out += escape;
                } else {
                    out += c;
                }
        }
    }
    return out;
}

std::string valueText(const FieldValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, int>) {
                return std::to_string(v);
            } else if constexpr (std::is_same_v<V, std::string>) {
                return quotedText(v);
            } else {
                return listText(v);
            }
        },
        value);
}

}  // namespace vun
