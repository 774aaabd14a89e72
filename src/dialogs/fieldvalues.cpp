// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "dialogs/fieldvalues.h"

#include <cstdint>
#include <limits>

#include "render/textcodec.h"

namespace vun {

int fieldNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' ')) ++i;
    const bool negative = i < text.size() && text.at(i) == QLatin1Char('-');
    if (negative) ++i;
    if (i == text.size()) return 0;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return 0;
        value = value * 10 + (c.unicode() - '0');
        if (value > std::int64_t{std::numeric_limits<int>::max()} + 1) return 0;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(value);
}

QString fieldText(int value) {
    return QString::number(value);
}

QString oneLineText(const QString& text) {
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar::Category category = c.category();
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph) {
            // The words on either side stay apart; CR LF is one break.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
            line.append(QLatin1Char(' '));
        } else if (category != QChar::Other_Control) {
            line.append(c);
        }
    }
    return line;
}

std::string designLine(const QString& field_text) {
    return toWindows1252(oneLineText(field_text));
}

QString fieldText(std::string_view design_text) {
    QString text = fromWindows1252(design_text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

std::string designText(const QString& field_text) {
    QString text = field_text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return toWindows1252(text);
}

}  // namespace vun
