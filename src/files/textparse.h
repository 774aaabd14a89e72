// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vun {

// Reads a decimal number: leading blanks skipped, an optional sign, the digits up to the first
// other character, 0 when there are none. The whole value counts, however many digits it has, and
// values beyond the 32-bit range saturate to its ends, so that no hand-edited number wraps into
// another.
int parseNumber(std::string_view text);

// A line read without a bound: the whole line, however long.
inline constexpr std::size_t kWholeLine = std::string_view::npos;

// Reads the text of a file as the panel's files are laid out: lines, each up to a bound the format
// sets, and single bytes. The project file and the defines file read their lines whole, so that
// every line their writers write reads back as that line; the bitmap library keeps its format's
// bounds.
class LineReader {
public:
    explicit LineReader(std::string_view text) : m_text(text) {}

    // The text up to the next line feed, which is consumed, or its first `bound` characters, whose
    // rest the next read returns. A carriage return right before the line feed is dropped, so that
    // a file edited on Windows reads as it was written. A read that meets the end of the text
    // returns what is left of it, perhaps nothing, and `atEnd` turns true.
    std::string_view line(std::size_t bound = kWholeLine) {
        const std::size_t start = m_pos;
        const std::string_view room = m_text.substr(start, std::min(bound, m_text.size() - start));
        const std::size_t feed = room.find('\n');
        if (feed == std::string_view::npos) {
            m_pos = start + room.size();
            m_at_end = m_pos == m_text.size();
            return room;
        }
        m_pos = start + feed + 1;
        std::string_view l = room.substr(0, feed);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        return l;
    }

    // Whether a line read has met the end of the text.
    bool atEnd() const { return m_at_end; }

    // The next byte, or -1 at the end of the text.
    int byte() {
        if (m_pos >= m_text.size()) return -1;
        return static_cast<unsigned char>(m_text[m_pos++]);
    }

    // Skips `count` bytes, or to the end of the text.
    void skip(std::int64_t count) {
        const auto left = static_cast<std::int64_t>(m_text.size() - m_pos);
        m_pos += static_cast<std::size_t>(std::clamp<std::int64_t>(count, 0, left));
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
    bool m_at_end = false;
};

}  // namespace vun
