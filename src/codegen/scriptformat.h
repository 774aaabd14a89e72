#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vun {

// One value for a script line: a number or a text that is inserted byte for byte, NUL bytes included.
class ScriptArg {
public:
    ScriptArg(int number) : m_number(number) {}
    ScriptArg(std::string_view text) : m_text(text), m_is_text(true) {}
    ScriptArg(const std::string& text) : m_text(text), m_is_text(true) {}
    ScriptArg(const char* text) : m_text(text), m_is_text(true) {}

    int number() const { return m_number; }
    std::string_view text() const { return m_text; }
    bool isText() const { return m_is_text; }

private:
    int m_number = 0;
    std::string_view m_text;
    bool m_is_text = false;
};

// Appends `format` to `out` with its placeholders filled in order: "%d" a decimal number, "%3d" a
// number right-aligned in three characters, "%s" a text; every other character stands for itself.
// The script formats are written as the panel reads them, so they stay readable as one string each.
void appendScript(std::string& out, std::string_view format, std::initializer_list<ScriptArg> args = {});

// The 32-bit value that the panel's integers hold for a result computed wider.
int panelInt(long long value);

}  // namespace vun
