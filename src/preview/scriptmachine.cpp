// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "preview/scriptmachine.h"

#include <algorithm>

#include "model/design.h"
#include "model/geometry.h"
#include "preview/panelpalette.h"

namespace vun {

namespace {

// The panel's integers are 32 bits and wrap.
std::int32_t wrapped(std::int64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

bool holds(ScriptCompare compare, std::int32_t a, std::int32_t b) {
    switch (compare) {
        case ScriptCompare::Less:
            return a < b;
        case ScriptCompare::Greater:
            return a > b;
        case ScriptCompare::Equal:
            break;
    }
    return a == b;
}

// The control codes of a button text, written in a text as [0D] and [0B]: a line break, and a move
// of the whole text up by half a line distance.
constexpr char kLineBreak = '\x0D';
constexpr char kHalfLineUp = '\x0B';

// A text as written between its quotes, with its control codes as the bytes they stand for, into
// `out`.
void textBytes(std::string_view written, std::string& out) {
    out.clear();
    for (std::size_t at = 0;;) {
        const std::size_t code = written.find('[', at);
        out.append(written.substr(at, code == std::string_view::npos ? code : code - at));
        if (code == std::string_view::npos) return;
        const std::string_view rest = written.substr(code);
        if (rest.starts_with("[0D]") || rest.starts_with("[0B]")) {
            out += rest[2] == 'D' ? kLineBreak : kHalfLineUp;
            at = code + 4;
        } else {
            out += '[';
            at = code + 1;
        }
    }
}

// The fixed drawing modes of the pages, the only ones the preview draws.
struct FixedMode {
    ScriptOp op;
    std::int32_t value;
    const char* name;
};
constexpr FixedMode kFixedModes[] = {
    {ScriptOp::Linestyle, 0, "linestyle"},
    {ScriptOp::Drawmode, 1, "drawmode"},
    {ScriptOp::Align, 3, "align"},
};

}  // namespace

ScriptMachine::ScriptMachine(const ScriptProgram& program, PanelDisplay& display, int paneltyp)
    : m_program(program),
      m_display(display),
      m_colors(panelColorCount(paneltyp)),
      m_slots(program.nameCount(), nullptr) {}

std::optional<ScriptError> ScriptMachine::powerOn() {
    m_variables.clear();
    std::fill(m_slots.begin(), m_slots.end(), nullptr);
    m_defines.clear();
    m_touch.clear();
    m_backcolor = m_rect_w = m_rect_h = m_textstyle = m_linedistance = 0;
    m_display.clear(0);
    for (const ScriptLine& line : m_program.lines()) {
        if (line.op == ScriptOp::Define)
            m_defines.emplace_back(std::string(line.name), m_program.args(line)[0].number);
        if (line.op != ScriptOp::Defvar && line.op != ScriptOp::Defstr) continue;
        ScriptValue v;
        v.is_text = line.op == ScriptOp::Defstr;
        (v.is_text ? v.capacity : v.number) = m_program.args(line)[0].number;
        const auto [at, added] = m_variables.emplace(std::string(line.name), std::move(v));
        if (!added)
            return m_program.errorAt(line, "variable " + quotedWord(line.name) + " is declared twice");
        m_slots[line.name_id] = &at->second;
    }
    return std::nullopt;
}

std::int32_t ScriptMachine::memory(std::int32_t cell) const {
    const auto found = m_memory.find(cell);
    return found == m_memory.end() ? 0 : found->second;
}

void ScriptMachine::setMemory(std::int32_t cell, std::int32_t value) {
    if (value == 0) {
        m_memory.erase(cell);
    } else {
        m_memory[cell] = value;
    }
}

const ScriptValue* ScriptMachine::variable(std::string_view name) const {
    const auto found = m_variables.find(std::string(name));
    return found == m_variables.end() ? nullptr : &found->second;
}

bool ScriptMachine::setNumber(std::string_view name, std::int32_t value) {
    const auto found = m_variables.find(std::string(name));
    if (found == m_variables.end() || found->second.is_text) return false;
    found->second.number = value;
    return true;
}

std::optional<std::int32_t> ScriptMachine::keyAt(std::int32_t x, std::int32_t y) const {
    for (auto area = m_touch.rbegin(); area != m_touch.rend(); ++area) {
        if (area->area.contains(x, y)) return area->key;
    }
    return std::nullopt;
}

std::optional<ScriptError> ScriptMachine::call(std::string_view label) {
    const std::optional<std::size_t> start = m_program.label(label);
    if (!start) return ScriptError{{}, 0, {}, "label " + quotedWord(label) + " is not defined"};
    const std::vector<ScriptLine>& lines = m_program.lines();
    std::vector<std::size_t> calls;
    std::size_t at = *start;
    m_pixels = 0;
    for (std::int64_t steps = 1;; ++steps) {
        const ScriptLine& line = lines[at];
        if (steps > m_bounds.lines)
            return m_program.errorAt(
                line, "the run does not end within " + std::to_string(m_bounds.lines) + " lines");
        if (m_stop != nullptr && m_stop->load(std::memory_order_relaxed))
            return m_program.errorAt(line, "the run was stopped");
        if (m_trace) m_trace(line);
        std::size_t next = at + 1;
        if (line.op == ScriptOp::Return) {
            if (calls.empty()) return std::nullopt;
            next = calls.back();
            calls.pop_back();
        } else if (auto failure = runLine(line, next, calls)) {
            return m_program.errorAt(line, failure->reason);
        }
        at = next;
    }
}

std::optional<ScriptMachine::Failure> ScriptMachine::runLine(const ScriptLine& line, std::size_t& next,
                                                             std::vector<std::size_t>& calls) {
    switch (line.op) {
        case ScriptOp::Nothing:
        case ScriptOp::Label:
        case ScriptOp::Endif:
            return std::nullopt;
        case ScriptOp::Defvar:
        case ScriptOp::Defstr:
        case ScriptOp::Define:
            return Failure{"a declaration is read at power-on and cannot run in a routine"};
        case ScriptOp::EndOfFile:
            return Failure{"the routine runs on past the last line of its file"};
        case ScriptOp::Retjump: {
            const std::optional<std::size_t> target = m_program.labelOf(line.name_id);
            if (!target) return Failure{"label " + quotedWord(line.name) + " is not defined"};
            if (calls.size() >= static_cast<std::size_t>(kCallDepthLimit))
                return Failure{"calls nest deeper than " + std::to_string(kCallDepthLimit)};
            calls.push_back(next);
            next = *target;
            return std::nullopt;
        }
        case ScriptOp::If: {
            std::int32_t v[2];
            if (auto failure = values(line, v)) return failure;
            if (!holds(line.compare, v[0], v[1])) next = line.endif;
            return std::nullopt;
        }
        case ScriptOp::Assign:
            return assign(line);
        default:
            return draw(line);
    }
}

std::optional<ScriptMachine::Failure> ScriptMachine::value(const ScriptOperand& operand,
                                                           std::int32_t& out) const {
    if (operand.isNumber()) {
        out = operand.number;
        return std::nullopt;
    }
    const ScriptValue* v = slot(operand.id);
    if (v == nullptr)
        return Failure{"variable " + quotedWord(m_program.name(operand.id)) + " is not declared"};
    if (v->is_text) return Failure{quotedWord(m_program.name(operand.id)) + " is a text, not a number"};
    out = v->number;
    return std::nullopt;
}

std::optional<ScriptMachine::Failure> ScriptMachine::values(const ScriptLine& line, std::int32_t* out) const {
    const std::span<const ScriptOperand> args = m_program.args(line);
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (auto failure = value(args[i], out[i])) return failure;
    }
    return std::nullopt;
}

std::optional<ScriptMachine::Failure> ScriptMachine::color(std::int32_t number) const {
    if (number >= 0 && number < m_colors) return std::nullopt;
    return Failure{"colour " + std::to_string(number) + " is not one of the panel's " +
                   std::to_string(m_colors) + " colours"};
}

ScriptValue* ScriptMachine::numberVariable(std::uint32_t id, std::string_view name,
                                           std::optional<Failure>& failure) {
    ScriptValue* found = slot(id);
    if (found == nullptr) {
        failure = Failure{"variable " + quotedWord(name) + " is not declared"};
    } else if (found->is_text) {
        failure = Failure{quotedWord(name) + " is a text, not a number"};
    } else {
        return found;
    }
    return nullptr;
}

std::optional<ScriptMachine::Failure> ScriptMachine::assign(const ScriptLine& line) {
    if (line.literal) {
        ScriptValue* found = slot(line.name_id);
        if (found == nullptr || !found->is_text)
            return Failure{quotedWord(line.name) + " is not a declared text"};
        textBytes(*line.literal, m_bytes);
        if (m_bytes.size() > static_cast<std::size_t>(found->capacity))
            return Failure{"a text of " + std::to_string(m_bytes.size()) + " characters does not fit " +
                           quotedWord(line.name) + " of " + std::to_string(found->capacity)};
        found->text.assign(m_bytes);
        return std::nullopt;
    }
    std::int32_t v[2] = {0, 0};
    if (auto failure = values(line, v)) return failure;
    std::optional<Failure> failure;
    ScriptValue* target = numberVariable(line.name_id, line.name, failure);
    if (target == nullptr) return failure;
    switch (line.arith) {
        case ScriptArith::None:
            target->number = v[0];
            break;
        case ScriptArith::Minus:
            target->number = wrapped(std::int64_t{v[0]} - v[1]);
            break;
        case ScriptArith::Times:
            target->number = wrapped(std::int64_t{v[0]} * v[1]);
            break;
    }
    return std::nullopt;
}

std::optional<ScriptMachine::Failure> ScriptMachine::draw(const ScriptLine& line) {
    std::int32_t v[5] = {0, 0, 0, 0, 0};
    // The first operand of these names the variable they change or read into.
    const bool into =
        line.op == ScriptOp::Memread || line.op == ScriptOp::Addvar || line.op == ScriptOp::Subvar;
    const std::span<const ScriptOperand> args = m_program.args(line);
    if (line.op == ScriptOp::Text) {
        for (std::size_t i = 0; i < 3; ++i) {
            if (auto failure = value(args[i], v[i])) return failure;
        }
        if (auto failure = color(v[0])) return failure;
        return drawText(v, args[3]);
    }
    for (std::size_t i = into ? 1 : 0; i < args.size(); ++i) {
        if (auto failure = value(args[i], v[i])) return failure;
    }
    std::optional<Failure> failure;
    switch (line.op) {
        case ScriptOp::Touchclear:
            m_touch.clear();
            break;
        case ScriptOp::Clear:
            if ((failure = color(v[0]))) return failure;
            if ((failure = chargePixels(std::int64_t{m_display.width()} * m_display.height())))
                return failure;
            m_display.clear(v[0]);
            break;
        case ScriptOp::Linestyle:
        case ScriptOp::Drawmode:
        case ScriptOp::Align:
            for (const FixedMode& mode : kFixedModes) {
                if (mode.op == line.op && mode.value != v[0])
                    return Failure{std::string("the preview draws ") + mode.name + " " +
                                   std::to_string(mode.value) + " only"};
            }
            break;
        case ScriptOp::Touch:
            m_touch.push_back(TouchArea{v[0], PageRect{v[1], v[2], v[3], v[4]}});
            break;
        case ScriptOp::Memread:
        case ScriptOp::Addvar:
        case ScriptOp::Subvar: {
            if (args[0].isNumber()) return Failure{"the first operand names a variable"};
            ScriptValue* target = numberVariable(args[0].id, m_program.name(args[0].id), failure);
            if (target == nullptr) return failure;
            if (line.op == ScriptOp::Memread) target->number = memory(v[1]);
            if (line.op == ScriptOp::Addvar) target->number = wrapped(std::int64_t{target->number} + v[1]);
            if (line.op == ScriptOp::Subvar) target->number = wrapped(std::int64_t{target->number} - v[1]);
            break;
        }
        case ScriptOp::Memwrite:
            if (v[1] != 0 && m_memory.size() >= kMemoryCells && m_memory.count(v[0]) == 0)
                return Failure{"the panel holds " + std::to_string(kMemoryCells) +
                               " memory cells, and all of them are in use"};
            setMemory(v[0], v[1]);
            break;
        case ScriptOp::Rectfill:
            if ((failure = color(v[0]))) return failure;
            if ((failure = charge(PageRect{v[1], v[2], v[3], v[4]}))) return failure;
            m_display.rectangle(PageRect{v[1], v[2], v[3], v[4]}, v[0], v[0]);
            break;
        case ScriptOp::Backcolor:
            if ((failure = color(v[0]))) return failure;
            m_backcolor = v[0];
            break;
        case ScriptOp::Setrect:
            m_rect_w = v[0];
            m_rect_h = v[1];
            break;
        case ScriptOp::Srectclear:
        case ScriptOp::Srect: {
            if ((failure = color(v[0]))) return failure;
            const PageRect b = objectBounds(v[1], v[2], m_rect_w, m_rect_h);
            if ((failure = charge(b))) return failure;
            m_display.rectangle(
                b, v[0], line.op == ScriptOp::Srectclear ? std::optional<int>(m_backcolor) : std::nullopt);
            break;
        }
        case ScriptOp::Bitmap:
            if ((failure = color(v[0]))) return failure;
            if ((failure = chargePixels(std::int64_t{kBitmapData} * 8))) return failure;
            m_display.bitmap(v[0], v[1], v[2], v[3]);
            break;
        case ScriptOp::Textstyle:
            m_textstyle = v[0];
            break;
        case ScriptOp::Linedistance:
            m_linedistance = v[0];
            break;
        default:
            return Failure{"not a command"};
    }
    return std::nullopt;
}

// The lines of the text are a line distance apart and clipped to the rectangle of the last
// setrect around the text's centre, moved with each line.
std::optional<ScriptMachine::Failure> ScriptMachine::drawText(const std::int32_t* v,
                                                              const ScriptOperand& name) {
    const ScriptValue* text = slot(name.id);
    if (text == nullptr || !text->is_text)
        return Failure{"the text to draw is a declared text variable, not " +
                       quotedWord(m_program.name(name.id))};
    const std::string_view bytes = text->text;
    const std::int64_t ups = std::count(bytes.begin(), bytes.end(), kHalfLineUp);
    const std::int64_t d = m_linedistance;
    const PageRect b = objectBounds(v[1], v[2], m_rect_w, m_rect_h);
    std::int64_t k = 0;
    for (std::size_t at = 0;; ++k) {
        const std::size_t feed = bytes.find(kLineBreak, at);
        const std::string_view part =
            bytes.substr(at, feed == std::string_view::npos ? std::string_view::npos : feed - at);
        m_line.clear();
        for (const char c : part) {
            if (c != kHalfLineUp) m_line += c;
        }
        const std::int64_t shift = k * d - ups * (d / 2);
        const PageRect rect{b.left, b.top + shift, b.right, b.bottom + shift};
        if (auto failure = charge(rect)) return failure;
        m_display.textLine(v[0], m_line, rect, m_textstyle);
        if (feed == std::string_view::npos) return std::nullopt;
        at = feed + 1;
    }
}

std::optional<ScriptMachine::Failure> ScriptMachine::charge(const PageRect& rect) {
    const std::int64_t w =
        std::min<std::int64_t>(rect.right, m_display.width() - 1) - std::max<std::int64_t>(rect.left, 0) + 1;
    const std::int64_t h =
        std::min<std::int64_t>(rect.bottom, m_display.height() - 1) - std::max<std::int64_t>(rect.top, 0) + 1;
    return chargePixels(w > 0 && h > 0 ? w * h : 0);
}

std::optional<ScriptMachine::Failure> ScriptMachine::chargePixels(std::int64_t pixels) {
    m_pixels += pixels;
    if (m_pixels <= m_bounds.pixels) return std::nullopt;
    return Failure{"the run writes more than " + std::to_string(m_bounds.pixels) + " pixels"};
}

}  // namespace vun
