// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "preview/paneldisplay.h"
#include "preview/scriptprogram.h"

namespace vun {

// A touch area as `touch` registers it.
struct TouchArea {
    std::int32_t key = 0;
    PageRect area;
};

// A variable of the script: a number, or a text with the length it was declared with.
struct ScriptValue {
    bool is_text = false;
    std::int32_t number = 0;
    std::string text;
    std::int32_t capacity = 0;
};

// The bounds that stop a run which would not end: nested calls, and lines run by one call.
inline constexpr int kCallDepthLimit = 64;
inline constexpr std::int64_t kStepLimit = 1'000'000;
// The pixels that one call may write, so that a few lines that clear a large screen over and over
// end in time too: a clear counts the page, a rectangle or a text its part of the page, a bitmap
// the largest that the library holds.
inline constexpr std::int64_t kPixelLimit = 50'000'000;
// The memory cells that the panel holds; a write to one more stops the run.
inline constexpr std::size_t kMemoryCells = 65'536;

// The bounds of one call; tests and the fuzz targets make them small.
struct RunBounds {
    std::int64_t lines = kStepLimit;
    std::int64_t pixels = kPixelLimit;
};

// Runs a script program as the panel does: its memory cells, variables, touch areas and the
// drawing state of its commands, drawing on a display.
class ScriptMachine {
public:
    ScriptMachine(const ScriptProgram& program, PanelDisplay& display, int paneltyp);

    // Power on: the variables as declared, drawing state and touch areas cleared, the screen
    // black; the memory cells keep their values.
    std::optional<ScriptError> powerOn();
    // Runs the routine at `label` until its return.
    std::optional<ScriptError> call(std::string_view label);

    std::int32_t memory(std::int32_t cell) const;
    void setMemory(std::int32_t cell, std::int32_t value);
    // Every cell to 0, as a panel whose memory was erased.
    void clearMemory() { m_memory.clear(); }
    // The cells that hold something other than 0.
    const std::map<std::int32_t, std::int32_t>& memoryCells() const { return m_memory; }

    const std::map<std::string, ScriptValue>& variables() const { return m_variables; }
    const ScriptValue* variable(std::string_view name) const;
    // Sets a number variable; false when there is none of that name.
    bool setNumber(std::string_view name, std::int32_t value);

    const std::vector<TouchArea>& touchAreas() const { return m_touch; }
    // The key of the touch area at page point (x, y): of the areas there, the one registered last.
    std::optional<std::int32_t> keyAt(std::int32_t x, std::int32_t y) const;
    // The button names that the defines give the keys.
    const std::vector<std::pair<std::string, std::int32_t>>& defines() const { return m_defines; }

    void setBounds(const RunBounds& bounds) { m_bounds = bounds; }
    // A run stops before its next line once `*stop` holds true; another thread may set it.
    void setStop(const std::atomic<bool>* stop) { m_stop = stop; }

    // Called with every line that runs, before it runs.
    void setTrace(std::function<void(const ScriptLine&)> trace) { m_trace = std::move(trace); }
    const ScriptProgram& program() const { return m_program; }

private:
    struct Failure {
        std::string reason;
    };
    std::optional<Failure> runLine(const ScriptLine& line, std::size_t& next,
                                   std::vector<std::size_t>& calls);
    std::optional<Failure> value(const ScriptOperand& operand, std::int32_t& out) const;
    std::optional<Failure> values(const ScriptLine& line, std::int32_t* out) const;
    std::optional<Failure> color(std::int32_t number) const;
    // The declared variable of name number `id`, or nullptr.
    ScriptValue* slot(std::uint32_t id) const { return id < m_slots.size() ? m_slots[id] : nullptr; }
    ScriptValue* numberVariable(std::uint32_t id, std::string_view name, std::optional<Failure>& failure);
    std::optional<Failure> assign(const ScriptLine& line);
    std::optional<Failure> draw(const ScriptLine& line);
    std::optional<Failure> drawText(const std::int32_t* v, const ScriptOperand& name);
    // Counts the pixels of `rect` on the page against the call's bound.
    std::optional<Failure> charge(const PageRect& rect);
    std::optional<Failure> chargePixels(std::int64_t pixels);

    const ScriptProgram& m_program;
    PanelDisplay& m_display;
    int m_colors;
    std::map<std::int32_t, std::int32_t> m_memory;
    std::map<std::string, ScriptValue> m_variables;
    // For every name number of the program, its variable in m_variables, or nullptr.
    std::vector<ScriptValue*> m_slots;
    std::vector<std::pair<std::string, std::int32_t>> m_defines;
    std::vector<TouchArea> m_touch;
    std::int32_t m_backcolor = 0;
    std::int32_t m_rect_w = 0;
    std::int32_t m_rect_h = 0;
    std::int32_t m_textstyle = 0;
    std::int32_t m_linedistance = 0;
    std::function<void(const ScriptLine&)> m_trace;
    RunBounds m_bounds;
    const std::atomic<bool>* m_stop = nullptr;
    std::int64_t m_pixels = 0;  // written by the running call
    // Room for the bytes of a text being assigned and for the line of a text being drawn, kept
    // so that a run does not allocate for every text.
    std::string m_bytes;
    std::string m_line;
};

}  // namespace vun
