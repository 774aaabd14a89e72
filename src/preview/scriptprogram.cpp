// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "preview/scriptprogram.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace vun {

namespace {

// The commands with a fixed list of comma-separated operands, and how many each takes.
struct CommandRow {
    std::string_view keyword;
    ScriptOp op;
    int operands;
};

const CommandRow kCommands[] = {
    {"touchclear", ScriptOp::Touchclear, 0},
    {"clear", ScriptOp::Clear, 1},
    {"linestyle", ScriptOp::Linestyle, 1},
    {"drawmode", ScriptOp::Drawmode, 1},
    {"align", ScriptOp::Align, 1},
    {"touch", ScriptOp::Touch, 5},
    {"memread", ScriptOp::Memread, 2},
    {"memwrite", ScriptOp::Memwrite, 2},
    {"addvar", ScriptOp::Addvar, 2},
    {"subvar", ScriptOp::Subvar, 2},
    {"rectfill", ScriptOp::Rectfill, 5},
    {"backcolor", ScriptOp::Backcolor, 1},
    {"setrect", ScriptOp::Setrect, 2},
    {"srectclear", ScriptOp::Srectclear, 3},
    {"srect", ScriptOp::Srect, 3},
    {"bitmap", ScriptOp::Bitmap, 4},
    {"textstyle", ScriptOp::Textstyle, 1},
    {"linedistance", ScriptOp::Linedistance, 1},
    {"text", ScriptOp::Text, 4},
    {"endif", ScriptOp::Endif, 0},
    {"return", ScriptOp::Return, 0},
};

// The command of that keyword, or null: the commands are looked up among those of its length.
const CommandRow* commandNamed(std::string_view keyword) {
    static const auto kByLength = [] {
        std::vector<std::vector<const CommandRow*>> rows;
        for (const CommandRow& row : kCommands) {
            if (rows.size() <= row.keyword.size()) rows.resize(row.keyword.size() + 1);
            rows[row.keyword.size()].push_back(&row);
        }
        return rows;
    }();
    if (keyword.size() >= kByLength.size()) return nullptr;
    for (const CommandRow* row : kByLength[keyword.size()])
        if (row->keyword.front() == keyword.front() && row->keyword == keyword) return row;
    return nullptr;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The first few pieces of a line cut at blanks or at commas, and how many there are in all: the
// language's lines take five pieces at most, so nothing is kept beyond.
struct Pieces {
    static constexpr std::size_t kKept = 5;
    std::string_view piece[kKept];
    std::size_t count = 0;

    void add(std::string_view p) {
        if (count < kKept) piece[count] = p;
        ++count;
    }
    std::string_view operator[](std::size_t i) const { return piece[i]; }
    std::size_t size() const { return count; }
};

Pieces words(std::string_view s) {
    Pieces out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isBlank(s[i])) ++i;
        const std::size_t start = i;
        while (i < s.size() && !isBlank(s[i])) ++i;
        if (i > start) out.add(s.substr(start, i - start));
    }
    return out;
}

Pieces commaParts(std::string_view s) {
    Pieces out;
    for (std::size_t start = 0;;) {
        const std::size_t comma = s.find(',', start);
        out.add(trimmed(
            s.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos) return out;
        start = comma + 1;
    }
}

// A line that cannot be read, with the reason.
struct Refusal {
    std::string reason;
};

std::optional<std::int32_t> integer(std::string_view word) {
    std::int32_t value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// What a word holds that a number or a name may not.
struct WordShape {
    bool one_word = false;  // not empty, and neither a blank nor a comma in it
    bool quote = false;
};

WordShape shapeOf(std::string_view s) {
    WordShape shape{!s.empty(), false};
    for (const char c : s) {
        if (isBlank(c) || c == ',') shape.one_word = false;
        if (c == '"') shape.quote = true;
    }
    return shape;
}

bool startsAsNumber(char first) {
    return first == '-' || first == '+' || (first >= '0' && first <= '9');
}

// The characters that end a word of the reader, or begin a text or a comment, as labels name them.
const struct {
    std::string_view part;
    const char* name;
} kLabelBreakers[] = {
    {" ", "a blank"}, {"\t", "a tab"}, {",", "a comma"}, {"\"", "a double quote"}, {"//", "\"//\""}};

// A variable's name: one word that does not start as a number does and holds no quote.
bool isName(std::string_view s) {
    const WordShape shape = shapeOf(s);
    return shape.one_word && !shape.quote && !startsAsNumber(s.front());
}

std::string plural(int n, const char* word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

// Reads lines into the program's operands and gives every name its number; a line's texts stay
// views of the file.
class LineReader {
public:
    LineReader(std::vector<ScriptOperand>& operands, std::vector<std::string_view>& names,
               std::unordered_map<std::string_view, std::uint32_t>& ids)
        : m_operands(operands), m_names(names), m_ids(ids) {}

    // Reads one line without its line feed into `line`.
    std::optional<Refusal> read(ScriptLine& line, std::string_view raw);

    std::uint32_t intern(std::string_view name) {
        const auto [at, added] = m_ids.try_emplace(name, static_cast<std::uint32_t>(m_names.size()));
        if (added) m_names.push_back(name);
        return at->second;
    }

private:
    void push(ScriptLine& line, const ScriptOperand& operand) {
        m_operands.push_back(operand);
        ++line.arg_count;
    }
    void pushNumber(ScriptLine& line, std::int32_t number) {
        push(line, ScriptOperand{number, kNoScriptName});
    }
    void setName(ScriptLine& line, std::string_view name) {
        line.name = name;
        line.name_id = intern(name);
    }
    // A number (an optional minus sign and digits) or a variable name (a word that starts otherwise).
    std::optional<Refusal> takeOperand(ScriptLine& line, std::string_view word);
    std::optional<Refusal> takeOperands(ScriptLine& line, const Pieces& parts);
    std::optional<Refusal> readDefine(ScriptLine& line, std::string_view rest);
    std::optional<Refusal> readDeclaration(ScriptLine& line, std::string_view keyword, std::string_view rest);
    std::optional<Refusal> readIf(ScriptLine& line, std::string_view rest);
    std::optional<Refusal> readAssignment(ScriptLine& line, std::string_view name, std::string_view value,
                                          std::string_view literal);

    std::vector<ScriptOperand>& m_operands;
    std::vector<std::string_view>& m_names;
    std::unordered_map<std::string_view, std::uint32_t>& m_ids;
};

std::optional<Refusal> LineReader::takeOperand(ScriptLine& line, std::string_view word) {
    const WordShape shape = shapeOf(word);
    if (!shape.one_word) return Refusal{quotedWord(word) + " is not one number or name"};
    const char first = word.front();
    if (startsAsNumber(first)) {
        if (first == '+') return Refusal{quotedWord(word) + " is not a number"};
        const auto n = integer(word);
        if (!n) return Refusal{quotedWord(word) + " is not a number of the panel"};
        pushNumber(line, *n);
        return std::nullopt;
    }
    if (shape.quote) return Refusal{quotedWord(word) + " is not a name"};
    push(line, ScriptOperand{0, intern(word)});
    return std::nullopt;
}

std::optional<Refusal> LineReader::takeOperands(ScriptLine& line, const Pieces& parts) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (auto refusal = takeOperand(line, parts[i])) return refusal;
    }
    return std::nullopt;
}

// "#define = ;NAME \t(;KEY)": the page's name for a button key. The name may hold anything, a
// comment mark included, so this line is read before comments are cut.
std::optional<Refusal> LineReader::readDefine(ScriptLine& line, std::string_view rest) {
    constexpr std::string_view kOpen = " = ;";
    constexpr std::string_view kKey = " \t(;";
    const std::size_t key = rest.rfind(kKey);
    const std::string_view tail =
        key == std::string_view::npos ? std::string_view{} : trimmed(rest.substr(key + kKey.size()));
    const auto number = tail.ends_with(')') ? integer(tail.substr(0, tail.size() - 1)) : std::nullopt;
    if (!rest.starts_with(kOpen) || key == std::string_view::npos || key < kOpen.size() || !number)
        return Refusal{"a define is written \"#define = ;NAME \\t(;KEY)\""};
    line.op = ScriptOp::Define;
    line.name = rest.substr(kOpen.size(), key - kOpen.size());
    pushNumber(line, *number);
    return std::nullopt;
}

std::optional<Refusal> LineReader::readDeclaration(ScriptLine& line, std::string_view keyword,
                                                   std::string_view rest) {
    if (keyword == "defvar") {
        const Pieces w = words(rest);
        const auto value = w.size() == 3 ? integer(w[2]) : std::nullopt;
        if (w.size() != 3 || w[1] != "=" || !value || !isName(w[0]))
            return Refusal{"a variable is declared \"defvar NAME = NUMBER\""};
        line.op = ScriptOp::Defvar;
        setName(line, w[0]);
        pushNumber(line, *value);
        return std::nullopt;
    }
    const Pieces parts = commaParts(rest);
    const auto length = parts.size() == 2 ? integer(parts[1]) : std::nullopt;
    if (parts.size() != 2 || !isName(parts[0]) || !length || *length < 0)
        return Refusal{"a text variable is declared \"defstr NAME,LENGTH\""};
    line.op = ScriptOp::Defstr;
    setName(line, parts[0]);
    pushNumber(line, *length);
    return std::nullopt;
}

std::optional<Refusal> LineReader::readIf(ScriptLine& line, std::string_view rest) {
    const Pieces w = words(rest);
    if (w.size() != 3 || (w[1] != "<" && w[1] != ">" && w[1] != "="))
        return Refusal{"a condition is \"if A < B\", \"if A > B\" or \"if A = B\""};
    line.op = ScriptOp::If;
    line.compare = w[1] == "<"   ? ScriptCompare::Less
                   : w[1] == ">" ? ScriptCompare::Greater
                                 : ScriptCompare::Equal;
    if (auto refusal = takeOperand(line, w[0])) return refusal;
    return takeOperand(line, w[2]);
}

// "NAME = VALUE", "NAME = A - B", "NAME = A * B" or "NAME = \"TEXT\"".
std::optional<Refusal> LineReader::readAssignment(ScriptLine& line, std::string_view name,
                                                  std::string_view value, std::string_view literal) {
    line.op = ScriptOp::Assign;
    setName(line, name);
    if (!literal.empty()) {
        if (value != literal) return Refusal{"a text is assigned alone: NAME = \"TEXT\""};
        line.literal = literal.substr(1, literal.size() - 2);
        return std::nullopt;
    }
    const Pieces w = words(value);
    if (w.size() == 1) return takeOperand(line, w[0]);
    if (w.size() == 3 && (w[1] == "-" || w[1] == "*")) {
        line.arith = w[1] == "-" ? ScriptArith::Minus : ScriptArith::Times;
        if (auto refusal = takeOperand(line, w[0])) return refusal;
        return takeOperand(line, w[2]);
    }
    return Refusal{"a value is assigned as NAME = A, NAME = A - B or NAME = A * B"};
}

std::optional<Refusal> LineReader::read(ScriptLine& line, std::string_view raw) {
    line.first_arg = static_cast<std::uint32_t>(m_operands.size());
    const std::string_view whole = trimmed(raw);
    if (whole.starts_with("#define")) return readDefine(line, whole.substr(7));
    std::string_view text = whole;
    // A text runs from the first double quote to the last, so that a quote inside it stays text.
    const std::size_t open = text.find('"');
    const std::size_t close = open == std::string_view::npos ? open : text.rfind('"');
    if (open != std::string_view::npos && open == close) return Refusal{"a text without its closing quote"};
    std::size_t comment = text.find("//");
    if (open != std::string_view::npos && comment != std::string_view::npos && comment > open)
        comment = text.find("//", close);
    text = trimmed(text.substr(0, comment));
    if (text.empty()) return std::nullopt;

    if (text.starts_with("::")) {
        const std::string_view name = trimmed(text.substr(2));
        if (labelFault(name)) return Refusal{"a label is one word after \"::\""};
        line.op = ScriptOp::Label;
        setName(line, name);
        return std::nullopt;
    }
    std::size_t end = 0;
    while (end < text.size() && !isBlank(text[end])) ++end;
    const std::string_view keyword = text.substr(0, end);
    const std::string_view rest = trimmed(text.substr(end));
    if (keyword == "defvar" || keyword == "defstr") return readDeclaration(line, keyword, rest);
    if (keyword == "if") return readIf(line, rest);
    if (keyword == "retjump") {
        if (labelFault(rest)) return Refusal{"retjump takes one label"};
        line.op = ScriptOp::Retjump;
        setName(line, rest);
        return std::nullopt;
    }
    if (const CommandRow* row = commandNamed(keyword)) {
        line.op = row->op;
        const Pieces parts = rest.empty() ? Pieces{} : commaParts(rest);
        if (static_cast<int>(parts.size()) != row->operands)
            return Refusal{std::string(keyword) + " takes " + plural(row->operands, "operand") + ", not " +
                           std::to_string(parts.size())};
        return takeOperands(line, parts);
    }
    // The line's second word is "=".
    if (rest.starts_with('=') && (rest.size() == 1 || isBlank(rest[1]))) {
        const std::size_t equals = text.find('=');
        const std::string_view value = trimmed(text.substr(equals + 1));
        const std::string_view literal =
            open == std::string_view::npos ? std::string_view{} : whole.substr(open, close - open + 1);
        if (!isName(keyword)) return Refusal{quotedWord(keyword) + " is not a name"};
        return readAssignment(line, keyword, value, literal);
    }
    return Refusal{"unknown command " + quotedWord(keyword)};
}

}  // namespace

std::string shortQuote(std::string_view text) {
    if (text.size() <= kLongestQuote) return std::string(text);
    return std::string(text.substr(0, kLongestQuote)) + "\x85";
}

std::string quotedWord(std::string_view word) {
    return '"' + shortQuote(word) + '"';
}

std::string ScriptError::message() const {
    std::string out = file;
    if (line > 0) out += " line " + std::to_string(line);
    out += (out.empty() ? "" : ": ") + reason;
    const std::string_view shown = trimmed(text);
    if (!shown.empty()) out += ": " + shortQuote(shown);
    return out;
}

namespace {

// The lines of `text`: one for each line feed, and one for the text after the last.
std::size_t lineCount(std::string_view text) {
    std::size_t lines = 0;
    for (std::size_t at = 0; at < text.size(); ++lines) {
        const std::size_t feed = text.find('\n', at);
        if (feed == std::string_view::npos) return lines + 1;
        at = feed + 1;
    }
    return lines;
}

}  // namespace

std::variant<ScriptProgram, ScriptError> ScriptProgram::read(std::vector<ScriptFile> files) {
    ScriptProgram program;
    program.m_files = std::move(files);
    program.m_starts.resize(program.m_files.size());
    std::size_t lines = 0;
    for (std::size_t f = 0; f < program.m_files.size(); ++f) {
        const std::size_t count = lineCount(program.m_files[f].text);
        program.m_starts[f].reserve(count);
        lines += count + 1;  // and its end
    }
    // Lines and operands are numbered in 32 bits; no page comes near.
    if (lines >= kNoLine / 8)
        return ScriptError{
            {}, 0, {}, "the scripts hold " + std::to_string(lines) + " lines, too many to read"};
    program.m_lines.reserve(lines);
    program.m_operands.reserve(lines);
    LineReader reader(program.m_operands, program.m_names, program.m_ids);
    for (std::size_t f = 0; f < program.m_files.size(); ++f) {
        const std::string_view text = program.m_files[f].text;
        std::vector<std::size_t>& starts = program.m_starts[f];
        std::vector<std::uint32_t> open_ifs;
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t feed = text.find('\n', start);
            const std::size_t end = feed == std::string_view::npos ? text.size() : feed;
            starts.push_back(start);
            ScriptLine line;
            line.file = static_cast<int>(f);
            line.number = static_cast<int>(starts.size());
            if (auto refusal = reader.read(line, text.substr(start, end - start)))
                return program.errorAt(line, refusal->reason);
            const auto index = static_cast<std::uint32_t>(program.m_lines.size());
            if (line.op == ScriptOp::If) open_ifs.push_back(index);
            if (line.op == ScriptOp::Endif) {
                if (open_ifs.empty()) return program.errorAt(line, "endif without if");
                program.m_lines[open_ifs.back()].endif = index;
                open_ifs.pop_back();
            }
            if (line.op == ScriptOp::Label) {
                if (line.name_id >= program.m_label_lines.size())
                    program.m_label_lines.resize(program.m_names.size(), kNoLine);
                std::uint32_t& at = program.m_label_lines[line.name_id];
                if (at != kNoLine)
                    return program.errorAt(line, "label " + quotedWord(line.name) + " is defined twice");
                at = index;
            }
            program.m_lines.push_back(line);
            start = end + 1;
        }
        ScriptLine end_of_file;
        end_of_file.file = static_cast<int>(f);
        end_of_file.number = static_cast<int>(starts.size()) + 1;
        end_of_file.op = ScriptOp::EndOfFile;
        end_of_file.first_arg = static_cast<std::uint32_t>(program.m_operands.size());
        if (!open_ifs.empty()) return program.errorAt(program.m_lines[open_ifs.back()], "if without endif");
        program.m_lines.push_back(end_of_file);
    }
    program.m_label_lines.resize(program.m_names.size(), kNoLine);
    return program;
}

std::optional<std::string> labelFault(std::string_view name) {
    if (name.empty()) return std::string("an empty name cannot stand as a panel label");
    if (std::none_of(name.begin(), name.end(),
                     [](char c) { return isBlank(c) || c == ',' || c == '"' || c == '/'; }))
        return std::nullopt;
    for (const auto& breaker : kLabelBreakers) {
        if (name.find(breaker.part) != std::string_view::npos)
            return std::string(breaker.name) + " cannot stand in a panel label";
    }
    return std::nullopt;
}

std::uint32_t ScriptProgram::nameId(std::string_view name) const {
    const auto found = m_ids.find(name);
    return found == m_ids.end() ? kNoScriptName : found->second;
}

std::optional<std::size_t> ScriptProgram::label(std::string_view name) const {
    return labelOf(nameId(name));
}

std::string_view ScriptProgram::sourceText(const ScriptLine& line) const {
    const auto f = static_cast<std::size_t>(line.file);
    const std::vector<std::size_t>& starts = m_starts[f];
    const auto n = static_cast<std::size_t>(line.number);
    if (n < 1 || n > starts.size()) return {};
    const std::string& text = m_files[f].text;
    const std::size_t start = starts[n - 1];
    const std::size_t feed = text.find('\n', start);
    return std::string_view(text).substr(start, (feed == std::string::npos ? text.size() : feed) - start);
}

ScriptError ScriptProgram::errorAt(const ScriptLine& line, std::string reason) const {
    return ScriptError{m_files[static_cast<std::size_t>(line.file)].name, line.number,
                       std::string(sourceText(line)), std::move(reason)};
}

}  // namespace vun
