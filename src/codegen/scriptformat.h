// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace vun {

// What a placeholder of a script format takes: "%d" and "%3d" a number, "%s" a text.
enum class ScriptArgKind { Number, Text };

template <typename T>
inline constexpr bool kIsScriptNumber = std::is_same_v<std::remove_cvref_t<T>, int>;
template <typename T>
inline constexpr bool kIsScriptText = !std::is_arithmetic_v<std::remove_cvref_t<T>> &&
                                      std::is_convertible_v<const std::remove_cvref_t<T>&, std::string_view>;

// The length of the placeholder at `format[i]`, 0 when the '%' there stands for itself.
constexpr std::size_t placeholderLength(std::string_view format, std::size_t i) {
    const std::string_view rest = format.substr(i + 1);
    if (rest.starts_with("d") || rest.starts_with("s")) return 2;
    if (rest.starts_with("3d")) return 3;
    return 0;
}

// Called by the format check where it fails, so that the compiler names the mismatch.
void scriptFormatHasMorePlaceholdersThanArguments();
void scriptFormatHasMoreArgumentsThanPlaceholders();
void scriptFormatGivesATextWhereItWantsANumber();
void scriptFormatGivesANumberWhereItWantsAText();

// A script format whose placeholders match the arguments `Args`, in number and in kind; a format
// that does not match cannot compile.
template <typename... Args>
class ScriptFormat {
public:
    static_assert(((kIsScriptNumber<Args> || kIsScriptText<Args>)&&...),
                  "a script line takes int numbers and texts only");

    template <typename Text>
    requires std::is_convertible_v<const Text&, std::string_view>
    consteval ScriptFormat(const Text& text) : m_text(text) {
        constexpr std::array<ScriptArgKind, sizeof...(Args)> kinds = {
            (kIsScriptNumber<Args> ? ScriptArgKind::Number : ScriptArgKind::Text)...};
        std::size_t next = 0;
        for (std::size_t i = 0; i < m_text.size(); ++i) {
            if (m_text[i] != '%') continue;
            const std::size_t length = placeholderLength(m_text, i);
            if (length == 0) continue;
            if (next == kinds.size()) scriptFormatHasMorePlaceholdersThanArguments();
            const bool wants_text = m_text[i + length - 1] == 's';
            if (wants_text && kinds[next] == ScriptArgKind::Number)
                scriptFormatGivesANumberWhereItWantsAText();
            if (!wants_text && kinds[next] == ScriptArgKind::Text)
                scriptFormatGivesATextWhereItWantsANumber();
            ++next;
            i += length - 1;
        }
        if (next != kinds.size()) scriptFormatHasMoreArgumentsThanPlaceholders();
    }

    std::string_view text() const { return m_text; }

private:
    std::string_view m_text;
};

// One value for a script line: a number or a text that is inserted byte for byte, NUL bytes included.
class ScriptArg {
public:
    ScriptArg(int number) : m_number(number) {}
    ScriptArg(std::string_view text) : m_text(text), m_is_text(true) {}

    int number() const { return m_number; }
    std::string_view text() const { return m_text; }
    bool isText() const { return m_is_text; }

private:
    int m_number = 0;
    std::string_view m_text;
    bool m_is_text = false;
};

// Appends a checked format with its placeholders filled in order.
void appendScriptLine(std::string& out, std::string_view format, std::initializer_list<ScriptArg> args);

// Appends `format` to `out` with its placeholders filled in order: "%d" a decimal number, "%3d" a
// number right-aligned in three characters, "%s" a text; every other character stands for itself.
// The script formats are written as the panel reads them, so they stay readable as one string each.
template <typename... Args>
void appendScript(std::string& out, ScriptFormat<std::type_identity_t<Args>...> format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        out += format.text();
    } else {
        appendScriptLine(out, format.text(), {ScriptArg(args)...});
    }
}

// The 32-bit value that the panel's integers hold for a result computed wider.
int panelInt(long long value);

}  // namespace vun
