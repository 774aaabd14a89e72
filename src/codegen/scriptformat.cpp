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

void appendArg(std::string& out, const ScriptArg& arg, std::size_t width) {
    if (arg.isText()) {
        out += arg.text();
    } else {
        appendNumber(out, arg.number(), width);
    }
}

}  // namespace

void appendScript(std::string& out, std::string_view format, std::initializer_list<ScriptArg> args) {
    const ScriptArg* next = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '%' || next == args.end()) {
            out += c;
            continue;
        }
        const std::string_view rest = format.substr(i + 1);
        if (rest.starts_with("d") || rest.starts_with("s")) {
            appendArg(out, *next++, 0);
            i += 1;
        } else if (rest.starts_with("3d")) {
            appendArg(out, *next++, 3);
            i += 2;
        } else {
            out += c;
        }
    }
}

int panelInt(long long value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

}  // namespace vun
