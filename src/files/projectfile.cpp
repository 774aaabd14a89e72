#include "files/projectfile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <vector>

#include "files/textparse.h"
#include "model/slots.h"

namespace vun {

namespace {

using ButtonInt = int ButtonRecord::*;
using ButtonIntPair = OnOffPair<int> ButtonRecord::*;
using ButtonTextPair = OnOffPair<std::string> ButtonRecord::*;

// One line of a button block: the key up to the slot number and the field it carries.
struct ButtonKey {
    std::string_view key;
    ButtonInt number = nullptr;
    ButtonIntPair pair = nullptr;
    int element = 0;
    bool is_name = false;
    ButtonTextPair text = nullptr;
};

// The button block in the order of the file; text colour and line distance have no underscore
// before the slot number.
const ButtonKey kButtonKeys[] = {
    {.key = "button_key_", .number = &ButtonRecord::key},
    {.key = "button_name_", .is_name = true},
    {.key = "button_pos_x_", .number = &ButtonRecord::pos_x},
    {.key = "button_pos_y_", .number = &ButtonRecord::pos_y},
    {.key = "button_size_x_", .number = &ButtonRecord::size_x},
    {.key = "button_size_y_", .number = &ButtonRecord::size_y},
    {.key = "button_style_status_", .number = &ButtonRecord::style_status},
    {.key = "button_save_status_", .number = &ButtonRecord::save_status},
    {.key = "button_style_form_off_", .pair = &ButtonRecord::style_form, .element = 0},
    {.key = "button_style_form_on_", .pair = &ButtonRecord::style_form, .element = 1},
    {.key = "button_style_color1_off_", .pair = &ButtonRecord::style_color1, .element = 0},
    {.key = "button_style_color1_on_", .pair = &ButtonRecord::style_color1, .element = 1},
    {.key = "button_style_color2_off_", .pair = &ButtonRecord::style_color2, .element = 0},
    {.key = "button_style_color2_on_", .pair = &ButtonRecord::style_color2, .element = 1},
    {.key = "button_bitmap_off_", .pair = &ButtonRecord::bitmap, .element = 0},
    {.key = "button_bitmap_on_", .pair = &ButtonRecord::bitmap, .element = 1},
    {.key = "button_bitmap_color_off_", .pair = &ButtonRecord::bitmap_color, .element = 0},
    {.key = "button_bitmap_color_on_", .pair = &ButtonRecord::bitmap_color, .element = 1},
    {.key = "button_textstyle_off_", .pair = &ButtonRecord::textstyle, .element = 0},
    {.key = "button_textstyle_on_", .pair = &ButtonRecord::textstyle, .element = 1},
    {.key = "button_textcolor_off", .pair = &ButtonRecord::textcolor, .element = 0},
    {.key = "button_textcolor_on", .pair = &ButtonRecord::textcolor, .element = 1},
    {.key = "button_textlinedistance_off", .pair = &ButtonRecord::textlinedistance, .element = 0},
    {.key = "button_textlinedistance_on", .pair = &ButtonRecord::textlinedistance, .element = 1},
    {.key = "button_text_off_", .element = 0, .text = &ButtonRecord::text},
    {.key = "button_text_on_", .element = 1, .text = &ButtonRecord::text},
};

// One line of a bargraph block; only the name is text.
struct BargraphKey {
    std::string_view key;
    int BargraphRecord::*number;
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
    {"bar_name_", nullptr},
};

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
    void key(std::string_view key, int slot) {
        m_out += key;
        number(slot);
        m_out += ':';
    }
    void numberLine(std::string_view key, int slot, int value) {
        this->key(key, slot);
        number(value);
        m_out += '\n';
    }
    void textLine(std::string_view key, int slot, std::string_view value) {
        this->key(key, slot);
        m_out += value;
        m_out += '\n';
    }
    void pageLine(std::string_view key, int value) {
        m_out += key;
        number(value);
        m_out += '\n';
    }

private:
    std::string& m_out;
};

void writeButtonBlock(LineWriter& w, std::string& out, const ButtonRecord& b, int slot) {
    out += "\n--- Button ";
    w.number(slot);
    out += " ---\n";
    for (const ButtonKey& k : kButtonKeys) {
        if (k.number != nullptr)
            w.numberLine(k.key, slot, b.*k.number);
        else if (k.pair != nullptr)
            w.numberLine(k.key, slot, (b.*k.pair)[k.element]);
        else if (k.is_name)
            w.textLine(k.key, slot, b.name);
        else
            w.textLine(k.key, slot, encodeLineBreaks((b.*k.text)[k.element]));
    }
}

void writeBargraphBlock(LineWriter& w, std::string& out, const BargraphRecord& g, int slot) {
    out += "\n--- Bargraph ";
    w.number(slot);
    out += " ---\n";
    for (const BargraphKey& k : kBargraphKeys) {
        if (k.number != nullptr)
            w.numberLine(k.key, slot, g.*k.number);
        else
            w.textLine(k.key, slot, g.name);
    }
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

// Finds a key among a block's keys by its length first: a couple of short compares a line.
template <typename Key>
class KeyTable {
public:
    template <std::size_t N>
    explicit KeyTable(const Key (&keys)[N]) {
        for (const Key& k : keys) m_byLength[k.key.size()].push_back(&k);
    }
    const Key* find(std::string_view key) const {
        if (key.size() >= m_byLength.size()) return nullptr;
        for (const Key* k : m_byLength[key.size()]) {
            if (k->key == key) return k;
        }
        return nullptr;
    }

private:
    std::array<std::vector<const Key*>, 32> m_byLength;
};

int clampCount(int value) {
    return std::clamp(value, 1, kSlots);
}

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
        static const KeyTable<ButtonKey> kButtons(kButtonKeys);
        static const KeyTable<BargraphKey> kBargraphs(kBargraphKeys);
        if (const ButtonKey* k = kButtons.find(prefix)) {
            if (slot <= m_design.lastbutton) buttonLine(*k, m_design.buttons[slot], value);
        } else if (const BargraphKey* bar = kBargraphs.find(prefix)) {
            if (slot <= m_design.lastbargraph) bargraphLine(*bar, m_design.bargraphs[slot], value);
        }
    }

private:
    bool pageLine(std::string_view key, std::string_view value) {
        PageSettings& page = m_design.page;
        if (key == "lastbutton")
            m_design.lastbutton = clampCount(m_lastbutton_read = parseNumber(value));
        else if (key == "last_bmp_filename")
            page.last_bmp_filename = nameValue(value);
        else if (key == "grid_x")
            page.grid_x = parseNumber(value);
        else if (key == "grid_y")
            page.grid_y = parseNumber(value);
        else if (key == "res_x")
            page.res_x = parseNumber(value);
        else if (key == "res_y")
            page.res_y = parseNumber(value);
        else if (key == "backcolor")
            page.backcolor = parseNumber(value);
        else if (key == "subpage")
            page.subpage = parseNumber(value);
        else if (key == "paneltyp")
            page.paneltyp = parseNumber(value);
        else if (key == "lastbargraph")
            m_design.lastbargraph = clampCount(m_lastbargraph_read = parseNumber(value));
        else
            return false;
        return true;
    }

    static void buttonLine(const ButtonKey& k, ButtonRecord& b, std::string_view value) {
        if (k.number != nullptr)
            b.*k.number = parseNumber(value);
        else if (k.pair != nullptr)
            (b.*k.pair)[k.element] = parseNumber(value);
        else if (k.is_name)
            b.name = nameValue(value);
        else
            (b.*k.text)[k.element] = decodeLineBreaks(value);
    }

    static void bargraphLine(const BargraphKey& k, BargraphRecord& g, std::string_view value) {
        if (k.number != nullptr)
            g.*k.number = parseNumber(value);
        else
            g.name = nameValue(value);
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
    out.reserve(512 + static_cast<std::size_t>(design.lastbutton) * 900 +
                static_cast<std::size_t>(design.lastbargraph) * 300);
    LineWriter w(out);
    const PageSettings& page = design.page;
    out += kProjectHeader;
    out += "\n\n";
    w.pageLine("lastbutton:", design.lastbutton);
    out += "last_bmp_filename:";
    out += page.last_bmp_filename;
    out += '\n';
    w.pageLine("grid_x:", page.grid_x);
    w.pageLine("grid_y:", page.grid_y);
    w.pageLine("res_x:", page.res_x);
    w.pageLine("res_y:", page.res_y);
    w.pageLine("backcolor:", page.backcolor);
    w.pageLine("subpage:", page.subpage);
    w.pageLine("paneltyp:", page.paneltyp);
    for (const int s : usedButtonSlots(design)) writeButtonBlock(w, out, design.buttons[s], s);
    out += "\n\n";
    w.pageLine("lastbargraph:", design.lastbargraph);
    for (const int s : usedBargraphSlots(design)) writeBargraphBlock(w, out, design.bargraphs[s], s);
    out += '\n';
    for (int i = 0; i < kUserColors; ++i) w.numberLine("user_color_", i, design.user_color[i]);
    return out;
}

std::optional<FileError> writeProjectFile(const Design& design, const std::string& path) {
    return writeFileAtomically(path, projectFileText(design));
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
    if (auto error = readWholeFile(path, text)) {
        clearBeforeLoad(design);
        return {ProjectReadResult::Status::CannotOpen, error->reason, error->error_number};
    }
    return readProjectText(design, text);
}

}  // namespace vun
