// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "preview/paneltest.h"

#include <charconv>
#include <cstdio>

#include "files/textparse.h"
#include "model/buttonorder.h"

namespace vun {

namespace {

using Kind = PanelTestStep::Kind;

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The line without its comment.
std::string_view withoutComment(std::string_view line) {
    line = trimmed(line);
    if (!line.empty() && line.front() == '#') return {};
    for (std::size_t i = 1; i < line.size(); ++i) {
        const bool after_blank = line[i - 1] == ' ' || line[i - 1] == '\t';
        const bool alone = i + 1 == line.size() || line[i + 1] == ' ' || line[i + 1] == '\t';
        if (line[i] == '#' && after_blank && alone) return trimmed(line.substr(0, i));
    }
    return line;
}

std::optional<std::int32_t> number(std::string_view text) {
    text = trimmed(text);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "A<sep>B" as two numbers.
bool numberPair(std::string_view text, char separator, std::int32_t& a, std::int32_t& b) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return false;
    const auto first = number(text.substr(0, at));
    const auto second = number(text.substr(at + 1));
    if (!first || !second) return false;
    a = *first;
    b = *second;
    return true;
}

std::optional<std::uint32_t> hexValue(std::string_view text) {
    text = trimmed(text);
    if (text.size() != 7 || text.front() != '#') return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
    if (error != std::errc() || end != text.data() + 7) return std::nullopt;
    return value;
}

// The word before the first blank, and the rest of the line.
std::pair<std::string_view, std::string_view> firstWord(std::string_view line) {
    const std::size_t blank = line.find_first_of(" \t");
    if (blank == std::string_view::npos) return {line, {}};
    return {line.substr(0, blank), trimmed(line.substr(blank))};
}

// How each step is written, for the message about a line that does not read.
struct StepSyntax {
    std::string_view words;
    Kind kind;
    std::string_view form;
};
constexpr StepSyntax kSyntax[] = {
    {"tap", Kind::Tap, "tap X,Y"},
    {"key", Kind::Key, "key N"},
    {"set", Kind::Set, "set NAME=VALUE"},
    {"memory", Kind::Memory, "memory CELL=VALUE"},
    {"power-cycle", Kind::PowerCycle, "power-cycle"},
    {"reset", Kind::Reset, "reset"},
    {"expect cell", Kind::ExpectCell, "expect cell CELL = VALUE"},
    {"expect variable", Kind::ExpectVariable, "expect variable NAME = VALUE"},
    {"expect pixel", Kind::ExpectPixel, "expect pixel X,Y = #RRGGBB"},
    {"expect picture", Kind::ExpectPicture, "expect picture FILE.png"},
};

// Reads the arguments of a step; false when they do not fit its form.
bool readArguments(PanelTestStep& step, std::string_view rest) {
    const std::size_t equals = rest.find('=');
    const std::string_view left = trimmed(rest.substr(0, equals));
    const std::string_view right =
        equals == std::string_view::npos ? std::string_view() : trimmed(rest.substr(equals + 1));
    switch (step.kind) {
        case Kind::Tap:
            return numberPair(rest, ',', step.a, step.b);
        case Kind::Key:
            if (const auto n = number(rest)) step.a = *n;
            return number(rest).has_value();
        case Kind::PowerCycle:
        case Kind::Reset:
            return rest.empty();
        case Kind::ExpectPicture:
            step.name = std::string(rest);
            return !rest.empty();
        case Kind::Set:
        case Kind::ExpectVariable:
            step.name = std::string(left);
            step.value = std::string(right);
            if (step.kind == Kind::Set) {
                const auto n = number(right);
                step.a = n.value_or(0);
                return !left.empty() && n.has_value();
            }
            return !left.empty() && equals != std::string_view::npos;
        case Kind::Memory:
        case Kind::ExpectCell:
            return equals != std::string_view::npos && numberPair(rest, '=', step.a, step.b);
        case Kind::ExpectPixel: {
            const auto color = hexValue(right);
            step.color = color.value_or(0);
            return equals != std::string_view::npos && numberPair(left, ',', step.a, step.b) && color;
        }
    }
    return false;
}

std::variant<PanelTestStep, std::string> readStep(std::string_view line, int number) {
    auto [word, rest] = firstWord(line);
    std::string words(word);
    if (word == "expect") {
        const auto [what, more] = firstWord(rest);
        words += " " + std::string(what);
        rest = more;
    }
    for (const StepSyntax& s : kSyntax) {
        if (s.words != words) continue;
        PanelTestStep step;
        step.kind = s.kind;
        step.line = number;
        if (!readArguments(step, rest))
            return "line " + std::to_string(number) + ": write " + std::string(s.form);
        if (step.kind == Kind::Memory &&
            (step.a < stateCell(kLowestDrawnKey) || step.a > stateCell(kHighestDrawnKey)))
            return "line " + std::to_string(number) + ": the panel's cells are " +
                   std::to_string(stateCell(kLowestDrawnKey)) + " to " +
                   std::to_string(stateCell(kHighestDrawnKey));
        return step;
    }
    return "line " + std::to_string(number) + ": no step \"" + std::string(line) + "\"";
}

// A text value may stand in double quotes.
std::string_view unquoted(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

// Checks one expectation: what was found instead, or nothing when it holds.
std::optional<std::string> check(const PanelTestStep& step, PanelPreview& preview, PanelTestScreen& screen,
                                 bool update, std::string& expected) {
    switch (step.kind) {
        case Kind::ExpectCell: {
            expected = "cell " + std::to_string(step.a) + " = " + std::to_string(step.b);
            const std::int32_t got = preview.machine()->memory(step.a);
            if (got == step.b) return std::nullopt;
            return std::to_string(got);
        }
        case Kind::ExpectVariable: {
            expected = "variable " + step.name + " = " + step.value;
            const auto& variables = preview.machine()->variables();
            const auto found = variables.find(step.name);
            if (found == variables.end()) return "no such variable";
            const ScriptValue& v = found->second;
            if (v.is_text) {
                if (v.text == unquoted(step.value)) return std::nullopt;
                return v.text;
            }
            if (number(step.value) == v.number) return std::nullopt;
            return std::to_string(v.number);
        }
        case Kind::ExpectPixel: {
            expected = "pixel " + std::to_string(step.a) + "," + std::to_string(step.b) + " = " +
                       hexColor(step.color);
            const auto got = screen.pixel(step.a, step.b);
            if (!got) return "a point off the page";
            if (*got == step.color) return std::nullopt;
            return hexColor(*got);
        }
        default:
            expected = "picture " + step.name;
            return screen.comparePicture(step.name, update);
    }
}

std::string lineOf(const PanelTestStep& step) {
    return "line " + std::to_string(step.line) + ": ";
}

}  // namespace

std::string hexColor(std::uint32_t color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(color & 0xFFFFFFu));
    return text;
}

std::variant<std::vector<PanelTestStep>, std::string> readPanelTest(std::string_view text) {
    std::vector<PanelTestStep> steps;
    LineReader lines(text);
    int number = 0;
    while (!lines.atEnd()) {
        ++number;
        const std::string_view line = withoutComment(lines.line());
        if (line.empty()) continue;
        auto step = readStep(line, number);
        if (auto* error = std::get_if<std::string>(&step)) return std::move(*error);
        steps.push_back(std::move(std::get<PanelTestStep>(step)));
    }
    return steps;
}

PanelTestReport runPanelTest(const Design& design, PanelPreview& preview,
                             const std::vector<PanelTestStep>& steps, PanelTestScreen& screen, bool update) {
    PanelTestReport report;
    for (const PanelTestStep& step : steps) {
        std::optional<ScriptError> error;
        switch (step.kind) {
            case Kind::Tap: {
                const TapResult tapped = preview.tap(step.a, step.b);
                if (!tapped.key)
                    report.notes.push_back(lineOf(step) + "no touch area at " + std::to_string(step.a) + "," +
                                           std::to_string(step.b));
                error = tapped.error;
                break;
            }
            case Kind::Key:
                if (!hasButtonWithKey(design, step.a)) {
                    report.stopped =
                        lineOf(step) + "the page has no button with key " + std::to_string(step.a);
                    return report;
                }
                error = preview.pressKey(step.a).error;
                break;
            case Kind::Set:
                error = preview.setValue(step.name, step.a);
                break;
            case Kind::Memory:
                preview.setMemory(step.a, step.b);
                break;
            case Kind::Reset:
                preview.resetMemory();
                [[fallthrough]];
            case Kind::PowerCycle:
                error = preview.powerCycle();
                break;
            default: {
                ++report.expectations;
                std::string expected;
                if (auto got = check(step, preview, screen, update, expected))
                    report.failures.push_back(lineOf(step) + "expected " + expected + ", got " + *got);
            }
        }
        if (error) {
            report.stopped = lineOf(step) + error->message();
            return report;
        }
    }
    return report;
}

}  // namespace vun
