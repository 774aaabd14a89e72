// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace vun {

// One source file of the panel: its name as the panel's folder lists it, and its bytes.
struct ScriptFile {
    std::string name;
    std::string text;
};

// Why a script cannot be read or run, at one line of one file.
struct ScriptError {
    std::string file;
    int line = 0;  // from 1; 0 when no line is to blame
    std::string text;
    std::string reason;

    // "FILE line N: REASON: TEXT", the text without its leading blanks and tabs.
    std::string message() const;
};

// What a line of the script does.
enum class ScriptOp : std::uint8_t {
    Nothing,  // empty line or comment
    Label,
    Defvar,
    Defstr,
    Define,
    Assign,
    If,
    Endif,
    Retjump,
    Return,
    Touchclear,
    Clear,
    Linestyle,
    Drawmode,
    Align,
    Touch,
    Memread,
    Memwrite,
    Addvar,
    Subvar,
    Rectfill,
    Backcolor,
    Setrect,
    Srectclear,
    Srect,
    Bitmap,
    Textstyle,
    Linedistance,
    Text,
    EndOfFile,  // the place after a file's last line, where a routine must not run on to
};

// The number of a name that no line of the program holds.
inline constexpr std::uint32_t kNoScriptName = std::numeric_limits<std::uint32_t>::max();

// A number written in the line, or the number of the name of a variable whose value is taken.
struct ScriptOperand {
    std::int32_t number = 0;
    std::uint32_t id = kNoScriptName;  // kNoScriptName for a number

    bool isNumber() const { return id == kNoScriptName; }
};

enum class ScriptCompare : std::uint8_t { Less, Greater, Equal };
enum class ScriptArith : std::uint8_t { None, Minus, Times };

// A message quotes at most this many characters of a line or a word, then "…" (in Windows-1252, as
// the scripts' own texts), so that a huge line neither makes a huge message nor holds up its reader.
inline constexpr std::size_t kLongestQuote = 120;
std::string shortQuote(std::string_view text);
// `word` in double quotes, as short as `shortQuote` makes it.
std::string quotedWord(std::string_view word);

// One line of a script file as the panel reads it; its texts are views of the program's files.
struct ScriptLine {
    int file = 0;    // index into the program's files
    int number = 0;  // line number in its file, from 1
    ScriptOp op = ScriptOp::Nothing;
    ScriptCompare compare = ScriptCompare::Equal;
    ScriptArith arith = ScriptArith::None;
    std::uint8_t arg_count = 0;
    std::uint32_t name_id = kNoScriptName;  // the program's number for `name`, but a define's
    std::uint32_t first_arg = 0;            // where its operands start in the program's operands
    std::uint32_t endif = 0;                // for If: the index of its endif
    std::string_view name;                  // label, call target, assigned or declared variable, define name
    std::optional<std::string_view> literal;  // the text of a string assignment
};

// Why `name` cannot stand as a label in the panel's scripts ("a blank cannot stand in a panel
// label"), or nothing when it can: the reader takes a label as one word, and a double quote or "//"
// in it would begin a text or a comment.
std::optional<std::string> labelFault(std::string_view name);

// The panel's script files read into lines and labels, ready to run; the files stay in the
// program so that every message can quote its line. Every name of a label or a variable gets a
// number of its own, so that running looks names up in a table, not by their letters; the lines
// only view the files' text, so a program is moved and never copied.
class ScriptProgram {
public:
    ScriptProgram(ScriptProgram&&) noexcept = default;
    ScriptProgram& operator=(ScriptProgram&&) noexcept = default;
    ScriptProgram(const ScriptProgram&) = delete;
    ScriptProgram& operator=(const ScriptProgram&) = delete;

    // Reads `files` in order; the first line that the panel's language does not hold is the error.
    static std::variant<ScriptProgram, ScriptError> read(std::vector<ScriptFile> files);

    const std::vector<ScriptLine>& lines() const { return m_lines; }
    const std::vector<ScriptFile>& files() const { return m_files; }
    std::span<const ScriptOperand> args(const ScriptLine& line) const {
        return std::span<const ScriptOperand>(m_operands).subspan(line.first_arg, line.arg_count);
    }
    // How many names the lines hold; their numbers run from 0 to one less.
    std::size_t nameCount() const { return m_names.size(); }
    // The name of number `id`, empty for kNoScriptName.
    std::string_view name(std::uint32_t id) const {
        return id < m_names.size() ? m_names[id] : std::string_view();
    }
    // The number of `name`, or kNoScriptName.
    std::uint32_t nameId(std::string_view name) const;
    // The index of the line that holds label `name`.
    std::optional<std::size_t> label(std::string_view name) const;
    // The index of the line that holds the label of name number `id`.
    std::optional<std::size_t> labelOf(std::uint32_t id) const {
        if (id >= m_label_lines.size() || m_label_lines[id] == kNoLine) return std::nullopt;
        return m_label_lines[id];
    }
    // The line as it stands in its file, without its line feed.
    std::string_view sourceText(const ScriptLine& line) const;
    // The error of `reason` at `line`.
    ScriptError errorAt(const ScriptLine& line, std::string reason) const;

private:
    static constexpr std::uint32_t kNoLine = std::numeric_limits<std::uint32_t>::max();

    ScriptProgram() = default;

    std::vector<ScriptFile> m_files;
    // For every file, where each of its lines starts in its text.
    std::vector<std::vector<std::size_t>> m_starts;
    std::vector<ScriptLine> m_lines;
    std::vector<ScriptOperand> m_operands;
    // Every name that a line holds, by its number, and the numbers by name.
    std::vector<std::string_view> m_names;
    std::unordered_map<std::string_view, std::uint32_t> m_ids;
    // For every name number, the line of its label or kNoLine.
    std::vector<std::uint32_t> m_label_lines;
};

}  // namespace vun
