// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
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
enum class ScriptOp {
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

// A number written in the line, or the name of a variable whose value is taken.
struct ScriptOperand {
    std::string name;  // empty for a number
    std::int32_t number = 0;
};

enum class ScriptCompare { Less, Greater, Equal };
enum class ScriptArith { None, Minus, Times };

// A message quotes at most this many characters of a line or a word, then "…" (in Windows-1252, as
// the scripts' own texts), so that a huge line neither makes a huge message nor holds up its reader.
inline constexpr std::size_t kLongestQuote = 120;
std::string shortQuote(std::string_view text);
// `word` in double quotes, as short as `shortQuote` makes it.
std::string quotedWord(std::string_view word);

// One line of a script file as the panel reads it.
struct ScriptLine {
    int file = 0;    // index into the program's files
    int number = 0;  // line number in its file, from 1
    ScriptOp op = ScriptOp::Nothing;
    std::string name;  // label, call target, assigned or declared variable, define name
    std::vector<ScriptOperand> args;
    std::optional<std::string> literal;  // the text of a string assignment
    ScriptCompare compare = ScriptCompare::Equal;
    ScriptArith arith = ScriptArith::None;
    std::size_t endif = 0;  // for If: the index of its endif
};

// Why `name` cannot stand as a label in the panel's scripts ("a blank cannot stand in a panel
// label"), or nothing when it can: the reader takes a label as one word, and a double quote or "//"
// in it would begin a text or a comment.
std::optional<std::string> labelFault(std::string_view name);

// The panel's script files read into lines and labels, ready to run; the files stay in the
// program so that every message can quote its line.
class ScriptProgram {
public:
    // Reads `files` in order; the first line that the panel's language does not hold is the error.
    static std::variant<ScriptProgram, ScriptError> read(std::vector<ScriptFile> files);

    const std::vector<ScriptLine>& lines() const { return m_lines; }
    const std::vector<ScriptFile>& files() const { return m_files; }
    // The index of the line that holds label `name`.
    std::optional<std::size_t> label(std::string_view name) const;
    // The line as it stands in its file, without its line feed.
    std::string_view sourceText(const ScriptLine& line) const;
    // The error of `reason` at `line`.
    ScriptError errorAt(const ScriptLine& line, std::string reason) const;

private:
    std::vector<ScriptFile> m_files;
    // For every file, where each of its lines starts in its text.
    std::vector<std::vector<std::size_t>> m_starts;
    std::vector<ScriptLine> m_lines;
    std::unordered_map<std::string, std::size_t> m_labels;
};

}  // namespace vun
