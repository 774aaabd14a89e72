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

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isBlank(s[i])) ++i;
        const std::size_t start = i;
        while (i < s.size() && !isBlank(s[i])) ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

std::vector<std::string_view> commaParts(std::string_view s) {
    std::vector<std::string_view> out;
    for (std::size_t start = 0;;) {
        const std::size_t comma = s.find(',', start);
        out.push_back(trimmed(
            s.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos) return out;
        start = comma + 1;
    }
}

// `word` between double quotes, for messages.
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

bool isOneWord(std::string_view s) {
    return !s.empty() && std::none_of(s.begin(), s.end(), [](char c) { return isBlank(c) || c == ','; });
}

// The characters that end a word of the reader, or begin a text or a comment, as labels name them.
const struct {
    std::string_view part;
    const char* name;
} kLabelBreakers[] = {
    {" ", "a blank"}, {"\t", "a tab"}, {",", "a comma"}, {"\"", "a double quote"}, {"//", "\"//\""}};

// A variable's name: one word that does not start as a number does and holds no quote.
bool isName(std::string_view s) {
    return isOneWord(s) && s.find('"') == std::string_view::npos && s.front() != '-' && s.front() != '+' &&
           !(s.front() >= '0' && s.front() <= '9');
}

// A number (an optional minus sign and digits) or a variable name (a word that starts otherwise).
std::variant<ScriptOperand, Refusal> operand(std::string_view word) {
    if (!isOneWord(word)) return Refusal{quotedWord(word) + " is not one number or name"};
    const char first = word.front();
    if (first == '-' || first == '+' || (first >= '0' && first <= '9')) {
        if (first == '+') return Refusal{quotedWord(word) + " is not a number"};
        if (auto n = integer(word)) return ScriptOperand{{}, *n};
        return Refusal{quotedWord(word) + " is not a number of the panel"};
    }
    if (!isName(word)) return Refusal{quotedWord(word) + " is not a name"};
    return ScriptOperand{std::string(word), 0};
}

std::optional<Refusal> takeOperands(ScriptLine& line, const std::vector<std::string_view>& parts) {
    for (const std::string_view part : parts) {
        auto value = operand(part);
        if (auto* refusal = std::get_if<Refusal>(&value)) return *refusal;
        line.args.push_back(std::get<ScriptOperand>(value));
    }
    return std::nullopt;
}

std::string plural(int n, const char* word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

// "#define = ;NAME \t(;KEY)": the page's name for a button key. The name may hold anything, a
// comment mark included, so this line is read before comments are cut.
std::optional<Refusal> readDefine(ScriptLine& line, std::string_view rest) {
    constexpr std::string_view kOpen = " = ;";
    constexpr std::string_view kKey = " \t(;";
    const std::size_t key = rest.rfind(kKey);
    const std::string_view tail =
        key == std::string_view::npos ? std::string_view{} : trimmed(rest.substr(key + kKey.size()));
    if (!rest.starts_with(kOpen) || key == std::string_view::npos || key < kOpen.size() ||
        !tail.ends_with(')') || !integer(tail.substr(0, tail.size() - 1)))
        return Refusal{"a define is written \"#define = ;NAME \\t(;KEY)\""};
    line.op = ScriptOp::Define;
    line.name = std::string(rest.substr(kOpen.size(), key - kOpen.size()));
    line.args.push_back(ScriptOperand{{}, *integer(tail.substr(0, tail.size() - 1))});
    return std::nullopt;
}

std::optional<Refusal> readDeclaration(ScriptLine& line, std::string_view keyword, std::string_view rest) {
    if (keyword == "defvar") {
        const std::vector<std::string_view> w = words(rest);
        if (w.size() != 3 || w[1] != "=" || !integer(w[2]) || !isName(w[0]))
            return Refusal{"a variable is declared \"defvar NAME = NUMBER\""};
        line.op = ScriptOp::Defvar;
        line.name = std::string(w[0]);
        line.args.push_back(ScriptOperand{{}, *integer(w[2])});
        return std::nullopt;
    }
    const std::vector<std::string_view> parts = commaParts(rest);
    const auto length = parts.size() == 2 ? integer(parts[1]) : std::nullopt;
    if (parts.size() != 2 || !isName(parts[0]) || !length || *length < 0)
        return Refusal{"a text variable is declared \"defstr NAME,LENGTH\""};
    line.op = ScriptOp::Defstr;
    line.name = std::string(parts[0]);
    line.args.push_back(ScriptOperand{{}, *length});
    return std::nullopt;
}

std::optional<Refusal> readIf(ScriptLine& line, std::string_view rest) {
    const std::vector<std::string_view> w = words(rest);
    if (w.size() != 3 || (w[1] != "<" && w[1] != ">" && w[1] != "="))
        return Refusal{"a condition is \"if A < B\", \"if A > B\" or \"if A = B\""};
    line.op = ScriptOp::If;
    line.compare = w[1] == "<"   ? ScriptCompare::Less
                   : w[1] == ">" ? ScriptCompare::Greater
                                 : ScriptCompare::Equal;
    return takeOperands(line, {w[0], w[2]});
}

// "NAME = VALUE", "NAME = A - B", "NAME = A * B" or "NAME = \"TEXT\"".
std::optional<Refusal> readAssignment(ScriptLine& line, std::string_view name, std::string_view value,
                                      std::string_view literal) {
    line.op = ScriptOp::Assign;
    line.name = std::string(name);
    if (!literal.empty()) {
        if (value != literal) return Refusal{"a text is assigned alone: NAME = \"TEXT\""};
        line.literal = std::string(literal.substr(1, literal.size() - 2));
        return std::nullopt;
    }
    const std::vector<std::string_view> w = words(value);
    if (w.size() == 1) return takeOperands(line, {w[0]});
    if (w.size() == 3 && (w[1] == "-" || w[1] == "*")) {
        line.arith = w[1] == "-" ? ScriptArith::Minus : ScriptArith::Times;
        return takeOperands(line, {w[0], w[2]});
    }
    return Refusal{"a value is assigned as NAME = A, NAME = A - B or NAME = A * B"};
}

// Reads one line without its line feed into `line`.
std::optional<Refusal> readLine(ScriptLine& line, std::string_view raw) {
    const std::string_view whole = trimmed(raw);
    if (whole.starts_with("#define")) return readDefine(line, whole.substr(7));
    std::string_view text = whole;
    // A text runs from the first double quote to the last, so that a quote inside it stays text.
    const std::size_t open = text.find('"');
    const std::size_t close = text.rfind('"');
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
        line.name = std::string(name);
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
        line.name = std::string(rest);
        return std::nullopt;
    }
    const auto* row = std::find_if(std::begin(kCommands), std::end(kCommands),
                                   [&](const CommandRow& r) { return r.keyword == keyword; });
    if (row != std::end(kCommands)) {
        line.op = row->op;
        const std::vector<std::string_view> parts =
            rest.empty() ? std::vector<std::string_view>{} : commaParts(rest);
        if (static_cast<int>(parts.size()) != row->operands)
            return Refusal{std::string(keyword) + " takes " + plural(row->operands, "operand") + ", not " +
                           std::to_string(parts.size())};
        return takeOperands(line, parts);
    }
    const std::vector<std::string_view> w = words(text);
    if (w.size() >= 2 && w[1] == "=") {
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

std::variant<ScriptProgram, ScriptError> ScriptProgram::read(std::vector<ScriptFile> files) {
    ScriptProgram program;
    program.m_files = std::move(files);
    program.m_starts.resize(program.m_files.size());
    for (std::size_t f = 0; f < program.m_files.size(); ++f) {
        const std::string& text = program.m_files[f].text;
        std::vector<std::size_t>& starts = program.m_starts[f];
        std::vector<std::size_t> open_ifs;
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t feed = text.find('\n', start);
            const std::size_t end = feed == std::string::npos ? text.size() : feed;
            starts.push_back(start);
            ScriptLine line;
            line.file = static_cast<int>(f);
            line.number = static_cast<int>(starts.size());
            if (auto refusal = readLine(line, std::string_view(text).substr(start, end - start)))
                return program.errorAt(line, refusal->reason);
            const std::size_t index = program.m_lines.size();
            if (line.op == ScriptOp::If) open_ifs.push_back(index);
            if (line.op == ScriptOp::Endif) {
                if (open_ifs.empty()) return program.errorAt(line, "endif without if");
                program.m_lines[open_ifs.back()].endif = index;
                open_ifs.pop_back();
            }
            if (line.op == ScriptOp::Label && !program.m_labels.emplace(line.name, index).second)
                return program.errorAt(line, "label " + quotedWord(line.name) + " is defined twice");
            program.m_lines.push_back(std::move(line));
            start = end + 1;
        }
        ScriptLine end_of_file;
        end_of_file.file = static_cast<int>(f);
        end_of_file.number = static_cast<int>(starts.size()) + 1;
        end_of_file.op = ScriptOp::EndOfFile;
        if (!open_ifs.empty()) return program.errorAt(program.m_lines[open_ifs.back()], "if without endif");
        program.m_lines.push_back(std::move(end_of_file));
    }
    return program;
}

std::optional<std::string> labelFault(std::string_view name) {
    if (name.empty()) return std::string("an empty name cannot stand as a panel label");
    for (const auto& breaker : kLabelBreakers) {
        if (name.find(breaker.part) != std::string_view::npos)
            return std::string(breaker.name) + " cannot stand in a panel label";
    }
    return std::nullopt;
}

std::optional<std::size_t> ScriptProgram::label(std::string_view name) const {
    const auto found = m_labels.find(std::string(name));
    if (found == m_labels.end()) return std::nullopt;
    return found->second;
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
