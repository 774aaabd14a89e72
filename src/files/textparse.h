#pragma once

#include <string_view>

namespace vun {

// Reads a decimal number as the panel tools always have: leading blanks skipped, an optional
// sign, the digits up to the first other character, 0 when there are none. Values beyond the
// 32-bit range saturate to its ends.
int parseNumber(std::string_view text);

// Splits `text` at line feeds and drops a carriage return that stands right before one, so that a
// file edited on Windows reads like the original. Calls `line` for every line; a last line that
// has no line feed is a line too.
template <typename Fn>
void forEachLine(std::string_view text, Fn&& line) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last) end = text.size();
        std::string_view l = text.substr(start, end - start);
        if (!last && !l.empty() && l.back() == '\r') l.remove_suffix(1);
        line(l);
        if (last) break;
        start = end + 1;
    }
}

}  // namespace vun
