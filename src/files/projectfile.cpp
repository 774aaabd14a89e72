// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "files/projectfile.h"

#include <array>
#include <charconv>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "files/textparse.h"

namespace vun {

namespace {

// Where the value of a key's line goes in a record: a number, a name, or the element of one
// state of a pair of numbers or of texts. Names are taken as they stand; the button texts keep their
// line breaks on one line.
template <typename Record>
struct PairOfNumbers {
    OnOffPair<int> Record::*pair;
    int element;
};
template <typename Record>
struct PairOfTexts {
    OnOffPair<std::string> Record::*pair;
    int element;
};
template <typename Record>
using Field = std::variant<int Record::*, std::string Record::*, PairOfNumbers<Record>, PairOfTexts<Record>>;

// One line of a block: the key up to the slot number and the field it carries.
template <typename Record>
struct BlockKey {
    std::string_view key;
    Field<Record> field;
};

// How the value of a text field stands on its line.
enum class TextCoding { Name, LineBreaks };

// Calls `number(int&)` or `text(std::string&, TextCoding)` with the value that `field` names in
// `record`, so that the writer and the reader find every field the same way.
template <typename Record, typename Target, typename OnNumber, typename OnText>
void withValue(const Field<Record>& field, Target& record, OnNumber&& number, OnText&& text) {
    std::visit(
        [&](const auto& f) {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, int Record::*>) {
                number(record.*f);
            } else if constexpr (std::is_same_v<F, std::string Record::*>) {
                text(record.*f, TextCoding::Name);
            } else if constexpr (std::is_same_v<F, PairOfNumbers<Record>>) {
                number((record.*f.pair)[static_cast<std::size_t>(f.element)]);
            } else {
                text((record.*f.pair)[static_cast<std::size_t>(f.element)], TextCoding::LineBreaks);
            }
        },
        field);
}

using ButtonKey = BlockKey<ButtonRecord>;
using BargraphKey = BlockKey<BargraphRecord>;
using Button = ButtonRecord;

// The button block in the order of the file; text colour and line distance have no underscore
// before the slot number.
const ButtonKey kButtonKeys[] = {
    {"button_key_", &Button::key},
    {"button_name_", &Button::name},
    {"button_pos_x_", &Button::pos_x},
    {"button_pos_y_", &Button::pos_y},
    {"button_size_x_", &Button::size_x},
    {"button_size_y_", &Button::size_y},
    {"button_style_status_", &Button::style_status},
    {"button_save_status_", &Button::save_status},
    {"button_style_form_off_", PairOfNumbers<Button>{&Button::style_form, 0}},
    {"button_style_form_on_", PairOfNumbers<Button>{&Button::style_form, 1}},
    {"button_style_color1_off_", PairOfNumbers<Button>{&Button::style_color1, 0}},
    {"button_style_color1_on_", PairOfNumbers<Button>{&Button::style_color1, 1}},
    {"button_style_color2_off_", PairOfNumbers<Button>{&Button::style_color2, 0}},
    {"button_style_color2_on_", PairOfNumbers<Button>{&Button::style_color2, 1}},
    {"button_bitmap_off_", PairOfNumbers<Button>{&Button::bitmap, 0}},
    {"button_bitmap_on_", PairOfNumbers<Button>{&Button::bitmap, 1}},
    {"button_bitmap_color_off_", PairOfNumbers<Button>{&Button::bitmap_color, 0}},
    {"button_bitmap_color_on_", PairOfNumbers<Button>{&Button::bitmap_color, 1}},
    {"button_textstyle_off_", PairOfNumbers<Button>{&Button::textstyle, 0}},
    {"button_textstyle_on_", PairOfNumbers<Button>{&Button::textstyle, 1}},
    {"button_textcolor_off", PairOfNumbers<Button>{&Button::textcolor, 0}},
    {"button_textcolor_on", PairOfNumbers<Button>{&Button::textcolor, 1}},
    {"button_textlinedistance_off", PairOfNumbers<Button>{&Button::textlinedistance, 0}},
    {"button_textlinedistance_on", PairOfNumbers<Button>{&Button::textlinedistance, 1}},
    {"button_text_off_", PairOfTexts<Button>{&Button::text, 0}},
    {"button_text_on_", PairOfTexts<Button>{&Button::text, 1}},
};

const BargraphKey kBargraphKeys[] = {
    {"bar_max_", &BargraphRecord::max},
    {"bar_min_", &BargraphRecord::min},
    {"bar_multi_", &BargraphRecord::multi},
    {"bar_pos_x_", &BargraphRecord::pos_x},
    {"bar_pos_y_", &BargraphRecord::pos_y},
    {"bar_size_set_", &BargraphRecord::size_set},
    {"bar_size_x_", &BargraphRecord::size_x},
    {"bar_size_y_", &BargraphRecord::size_y},
    {"bar_style_color1_", &BargraphRecord::style_color1},
    {"bar_style_color2_", &BargraphRecord::style_color2},
    {"bar_style_form_", &BargraphRecord::style_form},
    {"bar_test_", &BargraphRecord::test},
    {"bar_name_", &BargraphRecord::name},
};

// One page line: a setting of the page, or one of the two counts, which size the tables.
struct PageKey {
    std::string_view key;
    Field<PageSettings> setting = {};
    int Design::*count = nullptr;
};

// The page lines in the order of the file: all but the last follow the header, the bargraph count
// stands before the bargraph blocks.
const PageKey kPageKeys[] = {
    {.key = "lastbutton", .count = &Design::lastbutton},
    {.key = "last_bmp_filename", .setting = &PageSettings::last_bmp_filename},
    {.key = "grid_x", .setting = &PageSettings::grid_x},
    {.key = "grid_y", .setting = &PageSettings::grid_y},
    {.key = "res_x", .setting = &PageSettings::res_x},
    {.key = "res_y", .setting = &PageSettings::res_y},
    {.key = "backcolor", .setting = &PageSettings::backcolor},
    {.key = "subpage", .setting = &PageSettings::subpage},
    {.key = "paneltyp", .setting = &PageSettings::paneltyp},
    {.key = "lastbargraph", .count = &Design::lastbargraph},
};
const std::span<const PageKey> kPageHeadKeys = std::span(kPageKeys).first(std::size(kPageKeys) - 1);
const PageKey& kBargraphCountKey = kPageKeys[std::size(kPageKeys) - 1];

constexpr std::string_view kUserColorKey = "user_color_";

// Button texts keep their line breaks on one line as the bytes 2 (CR) and 3 (LF).
std::string encodeLineBreaks(std::string text) {
    for (char& c : text) {
        if (c == '\r')
            c = '\x02';
        else if (c == '\n')
            c = '\x03';
    }
    return text;
}

std::string decodeLineBreaks(std::string_view value) {
    std::string text(value);
    for (char& c : text) {
        if (c == '\x02')
            c = '\r';
        else if (c == '\x03')
            c = '\n';
    }
    return text;
}

// A name ends before any carriage returns at the end of its line: the writer ends the name's line
// right after it, and a reader drops the carriage return before that line feed, so a name read
// with one would lose it on the next save and load.
std::string_view nameValue(std::string_view value) {
    while (!value.empty() && value.back() == '\r') value.remove_suffix(1);
    return value;
}

// Appends the lines of the file to one string; numbers go through to_chars.
class LineWriter {
public:
    explicit LineWriter(std::string& out) : m_out(out) {}

    void number(int value) {
        char buffer[16];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        m_out.append(buffer, result.ptr);
    }
    // A line of `key`, its slot number when it has one, a colon and the value.
    void line(std::string_view key, std::optional<int> slot, int value) {
        start(key, slot);
        number(value);
        m_out += '\n';
    }
    void line(std::string_view key, std::optional<int> slot, std::string_view value) {
        start(key, slot);
        m_out += value;
        m_out += '\n';
    }
    // The line of a field that `field` names in `record`.
    template <typename Record>
    void fieldLine(std::string_view key, std::optional<int> slot, const Field<Record>& field,
                   const Record& record) {
        withValue<Record>(
            field, record, [&](int value) { line(key, slot, value); },
            [&](const std::string& text, TextCoding coding) {
                if (coding == TextCoding::LineBreaks)
                    line(key, slot, encodeLineBreaks(text));
                else
                    line(key, slot, text);
            });
    }

private:
    void start(std::string_view key, std::optional<int> slot) {
        m_out += key;
        if (slot) number(*slot);
        m_out += ':';
    }

    std::string& m_out;
};

void writePageLine(LineWriter& w, const PageKey& k, const Design& design) {
    if (k.count != nullptr)
        w.line(k.key, std::nullopt, design.*k.count);
    else
        w.fieldLine<PageSettings>(k.key, std::nullopt, k.setting, design.page);
}

template <typename Record, std::size_t N>
void writeBlock(LineWriter& w, std::string& out, const char* title, const BlockKey<Record> (&keys)[N],
                const Record& record, int slot) {
    out += title;
    w.number(slot);
    out += " ---\n";
    for (const BlockKey<Record>& k : keys) w.fieldLine(k.key, slot, k.field, record);
}

// Stores the value of a line in the field that `field` names.
template <typename Record>
void readField(const Field<Record>& field, Record& record, std::string_view value) {
    withValue<Record>(
        field, record, [&](int& number) { number = parseNumber(value); },
        [&](std::string& text, TextCoding coding) {
            if (coding == TextCoding::LineBreaks)
                text = decodeLineBreaks(value);
            else
                text = nameValue(value);
        });
}

// The slot number at the end of a key: canonical decimal digits only, as "%d" writes them.
// Returns -1 when the key does not end in such a number.
int trailingNumber(std::string_view key, std::string_view& prefix) {
    std::size_t digits = 0;
    while (digits < key.size() && key[key.size() - 1 - digits] >= '0' && key[key.size() - 1 - digits] <= '9')
        ++digits;
    if (digits == 0 || digits > 4) return -1;
    const std::string_view number = key.substr(key.size() - digits);
    if (number.size() > 1 && number.front() == '0') return -1;
    prefix = key.substr(0, key.size() - digits);
    return parseNumber(number);
}

// Finds a key among a table's keys by its length first: a couple of short compares a line.
template <typename Key>
class KeyTable {
public:
    explicit KeyTable(std::span<const Key> keys) {
        for (const Key& k : keys) {
            if (k.key.size() >= m_by_length.size()) m_by_length.resize(k.key.size() + 1);
            m_by_length[k.key.size()].push_back(&k);
        }
    }
    const Key* find(std::string_view key) const {
        if (key.size() >= m_by_length.size()) return nullptr;
        for (const Key* k : m_by_length[key.size()]) {
            if (k->key == key) return k;
        }
        return nullptr;
    }

private:
    std::vector<std::vector<const Key*>> m_by_length;
};

// Reads the lines of one project file into a design.
class ProjectReader {
public:
    explicit ProjectReader(Design& design) : m_design(design) {}

    int lastbuttonRead() const { return m_lastbutton_read; }
    int lastbargraphRead() const { return m_lastbargraph_read; }

    void line(std::string_view line) {
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) return;
        const std::string_view key = line.substr(0, colon);
        const std::string_view value = line.substr(colon + 1);
        if (pageLine(key, value)) return;

        std::string_view prefix;
        const int slot = trailingNumber(key, prefix);
        if (slot < 0) return;
        if (prefix == kUserColorKey) {
            if (slot < kUserColors) m_design.user_color[static_cast<std::size_t>(slot)] = parseNumber(value);
            return;
        }
        if (slot < 1 || slot >= kSlots) return;
        static const KeyTable<ButtonKey> kButtons{std::span(kButtonKeys)};
        static const KeyTable<BargraphKey> kBargraphs{std::span(kBargraphKeys)};
        if (const ButtonKey* k = kButtons.find(prefix)) {
            if (slot <= m_design.lastbutton) readField(k->field, m_design.buttons[slot], value);
        } else if (const BargraphKey* bar = kBargraphs.find(prefix)) {
            if (slot <= m_design.lastbargraph) readField(bar->field, m_design.bargraphs[slot], value);
        }
    }

private:
    bool pageLine(std::string_view key, std::string_view value) {
        static const KeyTable<PageKey> kPage{std::span(kPageKeys)};
        const PageKey* k = kPage.find(key);
        if (k == nullptr) return false;
        if (k->count == nullptr) {
            readField(k->setting, m_design.page, value);
        } else {
            const int count = parseNumber(value);
            if (k->count == &Design::lastbutton)
                m_lastbutton_read = count;
            else
                m_lastbargraph_read = count;
            // The design keeps the count of the slots it can hold.
            m_design.*k->count = usedSlots(count).bound;
        }
        return true;
    }

    Design& m_design;
    // The counts as the file gives them, before they are kept within the tables.
    int m_lastbutton_read = 1;
    int m_lastbargraph_read = 1;
};

// How many objects of a count beyond the table were left unread.
int objectsNotRead(int count) {
    return count > kSlots ? count - kSlots : 0;
}

}  // namespace

std::string projectFileText(const Design& design) {
    std::string out;
    out.reserve(512 + static_cast<std::size_t>(usedButtonSlots(design).bound) * 900 +
                static_cast<std::size_t>(usedBargraphSlots(design).bound) * 300);
    LineWriter w(out);
    out += kProjectHeader;
    out += "\n\n";
    for (const PageKey& k : kPageHeadKeys) writePageLine(w, k, design);
    for (const int s : usedButtonSlots(design))
        writeBlock(w, out, "\n--- Button ", kButtonKeys, design.buttons[s], s);
    out += "\n\n";
    writePageLine(w, kBargraphCountKey, design);
    for (const int s : usedBargraphSlots(design))
        writeBlock(w, out, "\n--- Bargraph ", kBargraphKeys, design.bargraphs[s], s);
    out += '\n';
    for (int i = 0; i < kUserColors; ++i) w.line(kUserColorKey, i, design.user_color[i]);
    return out;
}

std::optional<FileError> writeProjectFile(const Design& design, const std::string& path) {
    // A line break in a name would start a line of its own: the next read would take it as a key.
    if (std::string refused = lineBreakInNames(design); !refused.empty()) return FileError{path, refused};
    return writeFileAtomically(path, projectFileText(design), nullptr, LinkRule::Anywhere);
}

std::string ProjectReadResult::countWarning() const {
    std::string parts;
    auto add = [&](int count, const char* kind) {
        if (count == 0) return;
        if (!parts.empty()) parts += " and ";
        parts += std::to_string(count) + " " + kind + (count == 1 ? "" : "s");
    };
    add(buttons_not_read, "button");
    add(bargraphs_not_read, "bargraph");
    if (parts.empty()) return parts;
    return parts + " beyond the " + std::to_string(kSlots - 1) + " that a page holds were not read";
}

ProjectReadResult readProjectText(Design& design, std::string_view text) {
    clearBeforeLoad(design);
    if (LineReader(text).line() != kProjectHeader)
        return {ProjectReadResult::Status::WrongVersion, kWrongVersion};

    ProjectReader reader(design);
    LineReader lines(text);
    do {
        reader.line(lines.line());
    } while (!lines.atEnd());
    ProjectReadResult result;
    result.buttons_not_read = objectsNotRead(reader.lastbuttonRead());
    result.bargraphs_not_read = objectsNotRead(reader.lastbargraphRead());
    return result;
}

ProjectReadResult readProjectFile(Design& design, const std::string& path) {
    std::string text;
    FileStamp stamp;
    if (auto error = readWholeFile(path, text, kLargestTextFile, &stamp)) {
        clearBeforeLoad(design);
        ProjectReadResult result{ProjectReadResult::Status::CannotOpen, error->reason, error->error_number};
        result.stamp = fileStamp(path);
        return result;
    }
    ProjectReadResult result = readProjectText(design, text);
    result.stamp = stamp;
    return result;
}

}  // namespace vun
