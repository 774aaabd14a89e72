// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "codegen/scriptformat.h"

#include <charconv>
#include <cstdint>

namespace vun {

namespace {

void appendNumber(std::string& out, int value, std::size_t width) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const auto length = static_cast<std::size_t>(result.ptr - buffer);
    if (length < width) out.append(width - length, ' ');
    out.append(buffer, length);
}

}  // namespace

void appendScriptLine(std::string& out, std::string_view format, std::initializer_list<ScriptArg> args) {
    const ScriptArg* next = args.begin();
    std::size_t done = 0;  // the part of `format` that is in `out`
    for (std::size_t i = format.find('%'); i != std::string_view::npos && next != args.end();
         i = format.find('%', i)) {
        const std::size_t length = placeholderLength(format, i);
        if (length == 0) {
            ++i;
            continue;
        }
        out.append(format.substr(done, i - done));
        const ScriptArg& arg = *next++;
        if (arg.isText()) {
            out += arg.text();
        } else {
            appendNumber(out, arg.number(), length == 3 ? 3 : 0);
        }
        i += length;
        done = i;
    }
    out.append(format.substr(done));
}

int panelInt(long long value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

}  // namespace vun
