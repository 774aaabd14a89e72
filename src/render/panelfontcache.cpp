// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/panelfontcache.h"

#include <QDir>
#include <QStandardPaths>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "model/design.h"
#include "render/fontfile.h"
#include "render/glyphink.h"
#include "render/panelfont.h"

namespace vun {

namespace {

constexpr char kMagic[] = "VUN panel fonts\n";
constexpr std::uint32_t kFormat = 2;

// What the font files chosen depend on: Qt, and the font configuration, which may choose other
// faces once a font is installed, and set other settings for them.
std::string filesKey() {
    return std::string("Qt ").append(qVersion()).append("\n").append(fontConfigurationStamp());
}

// What the measures and glyphs depend on besides: the program as it runs, its version and its
// own file, which changes with every build.
std::string programKey() {
    std::string key(kTitleBase);
    if (const auto self = stampOf("/proc/self/exe")) {
        key.append("\n").append(std::to_string(self->size));
        key.append(" ").append(std::to_string(self->modified_ns));
    }
    return key;
}

// Little-endian fields, appended.
class Writer {
public:
    void u8(unsigned value) { m_out += static_cast<char>(value); }
    void i16(std::int16_t value) {
        const auto bits = static_cast<std::uint16_t>(value);
        m_out += static_cast<char>(bits);
        m_out += static_cast<char>(bits >> 8);
    }
    void u32(std::uint32_t value) {
        for (int i = 0; i < 4; ++i) m_out += static_cast<char>(value >> (8 * i));
    }
    void i64(std::int64_t value) {
        const auto bits = static_cast<std::uint64_t>(value);
        for (int i = 0; i < 8; ++i) m_out += static_cast<char>(bits >> (8 * i));
    }
    void i32(std::int32_t value) { u32(static_cast<std::uint32_t>(value)); }
    void text(std::string_view value) {
        u32(static_cast<std::uint32_t>(value.size()));
        m_out += value;
    }
    std::string& bytes() { return m_out; }

private:
    std::string m_out;
};

// Reads what Writer wrote; once anything is missing every read fails.
class Reader {
public:
    explicit Reader(std::string_view in) : m_in(in) {}
    bool ok() const { return m_ok; }
    bool done() const { return m_ok && m_at == m_in.size(); }
    unsigned u8() { return static_cast<unsigned char>(take(1)[0]); }
    std::int16_t i16() {
        const std::string_view b = take(2);
        return static_cast<std::int16_t>(static_cast<unsigned char>(b[0]) |
                                         (static_cast<unsigned>(static_cast<unsigned char>(b[1])) << 8));
    }
    std::uint32_t u32() {
        const std::string_view b = take(4);
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(b[static_cast<std::size_t>(i)]);
        return value;
    }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    std::int64_t i64() {
        const std::string_view b = take(8);
        std::uint64_t value = 0;
        for (int i = 7; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(b[static_cast<std::size_t>(i)]);
        return static_cast<std::int64_t>(value);
    }
    std::string text() {
        const std::uint32_t size = u32();
        return std::string(take(size));
    }
    // A count of items of at least `item` bytes each, no more than the bytes left can hold.
    std::size_t count(std::size_t item) {
        const std::uint32_t n = u32();
        if (m_ok && n > (m_in.size() - m_at) / item) m_ok = false;
        return m_ok ? n : 0;
    }

private:
    std::string_view take(std::size_t n) {
        static const char zeros[8] = {};
        if (!m_ok || n > m_in.size() - m_at) {
            m_ok = false;
            return std::string_view(zeros, std::min<std::size_t>(n, sizeof zeros));
        }
        const std::string_view part = m_in.substr(m_at, n);
        m_at += n;
        return part;
    }

    std::string_view m_in;
    std::size_t m_at = 0;
    bool m_ok = true;
};

std::uint32_t checksum(std::string_view bytes) {
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

void writeFont(Writer& out, const FontDescription& wanted, const StoredPanelFont& stored, bool drawn_only) {
    out.text(wanted.face);
    out.i32(wanted.height);
    out.i32(wanted.width);
    out.i32(wanted.weight);
    out.u8(wanted.strikeout ? 1 : 0);
    out.text(stored.file->path);
    out.i64(stored.file->size);
    out.i64(stored.file->modified_ns);
    const PanelFontMeasure& m = stored.measure;
    out.i32(m.pixel_size);
    out.i32(m.stretch);
    out.i32(m.ascent);
    out.i32(m.descent);
    out.u8(m.advances.additive ? 1 : 0);
    for (const std::int64_t advance : m.advances.advance) out.i64(advance);
    // The count of glyphs goes before them, once they are counted.
    const std::size_t count_at = out.bytes().size();
    out.u32(0);
    const GlyphInk* ink = stored.font.ink;
    if (ink == nullptr) return;
    std::uint32_t glyphs = 0;
    ink->forEachKnown(
        [&](unsigned char byte, int phase, std::span<const InkRun> runs) {
            ++glyphs;
            out.u8(byte);
            out.u8(static_cast<unsigned>(phase));
            out.u32(static_cast<std::uint32_t>(runs.size()));
            for (const InkRun& run : runs) {
                out.i16(run.dy);
                out.i16(run.x0);
                out.i16(run.x1);
            }
        },
        drawn_only);
    for (std::size_t i = 0; i < 4; ++i) out.bytes()[count_at + i] = static_cast<char>(glyphs >> (8 * i));
}

void writeFile(Writer& out, const ListedFontFile& listed) {
    out.text(listed.face);
    out.i32(listed.weight);
    out.text(listed.file.path);
    out.i64(listed.file.size);
    out.i64(listed.file.modified_ns);
    out.i32(listed.index);
    out.text(listed.family);
    out.text(listed.style);
    out.i32(listed.same_up_to);
}

// The whole file: the font files listed, and the fonts in the store that came from a file, with
// all their glyphs or only those drawn by this run.
std::string cacheBytes(const std::vector<ListedFontFile>& files, bool drawn_only) {
    Writer out;
    out.bytes() = kMagic;
    out.u32(kFormat);
    out.text(filesKey());
    out.u32(static_cast<std::uint32_t>(files.size()));
    for (const ListedFontFile& listed : files) writeFile(out, listed);
    out.text(programKey());
    std::vector<std::pair<const FontDescription*, const StoredPanelFont*>> fonts;
    for (const auto& [wanted, stored] : panelFontStore())
        if (stored.file) fonts.emplace_back(&wanted, &stored);
    out.u32(static_cast<std::uint32_t>(fonts.size()));
    for (const auto& [wanted, stored] : fonts) writeFont(out, *wanted, *stored, drawn_only);
    out.u32(checksum(out.bytes()));
    return std::move(out.bytes());
}

// One font read back, with its glyphs, when it is whole.
struct ReadFont {
    FontDescription wanted;
    FontFileStamp file;
    PanelFontMeasure measure;
    struct Glyph {
        unsigned byte;
        int phase;
        std::vector<InkRun> runs;
    };
    std::vector<Glyph> glyphs;
};

std::optional<ReadFont> readFont(Reader& in) {
    ReadFont f;
    f.wanted.face = in.text();
    f.wanted.height = in.i32();
    f.wanted.width = in.i32();
    f.wanted.weight = in.i32();
    f.wanted.strikeout = in.u8() != 0;
    f.file.path = in.text();
    f.file.size = in.i64();
    f.file.modified_ns = in.i64();
    PanelFontMeasure& m = f.measure;
    m.pixel_size = in.i32();
    m.stretch = in.i32();
    m.ascent = in.i32();
    m.descent = in.i32();
    m.advances.additive = in.u8() != 0;
    for (std::int64_t& advance : m.advances.advance) advance = in.i64();
    const std::size_t glyphs = in.count(6);
    for (std::size_t i = 0; i < glyphs && in.ok(); ++i) {
        ReadFont::Glyph g{in.u8(), static_cast<int>(in.u8()), {}};
        const std::size_t runs = in.count(6);
        for (std::size_t r = 0; r < runs && in.ok(); ++r) {
            const std::int16_t dy = in.i16();
            const std::int16_t x0 = in.i16();
            g.runs.push_back(InkRun{dy, x0, in.i16()});
        }
        f.glyphs.push_back(std::move(g));
    }
    // Cells no larger than Qt's largest pixel size makes, and glyphs of the 64 phases.
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!in.ok() || !within(m.pixel_size, 1, 1000) || !within(m.ascent, 0, 1000) ||
        !within(m.descent, 0, 1000))
        return std::nullopt;
    for (const ReadFont::Glyph& g : f.glyphs)
        if (g.phase > 63) return std::nullopt;
    return f;
}

ListedFontFile readFile(Reader& in) {
    ListedFontFile listed;
    listed.face = in.text();
    listed.weight = in.i32();
    listed.file.path = in.text();
    listed.file.size = in.i64();
    listed.file.modified_ns = in.i64();
    listed.index = in.i32();
    listed.family = in.text();
    listed.style = in.text();
    listed.same_up_to = in.i32();
    return listed;
}

// What a whole, undamaged cache file holds for this run: the font files, where the font
// configuration is the one they were listed under, and the fonts too, where this very program
// wrote them.
struct ReadCache {
    std::optional<std::vector<ListedFontFile>> files;
    std::optional<std::vector<ReadFont>> fonts;
};

ReadCache readCache(const std::string& bytes) {
    const std::size_t magic = sizeof kMagic - 1;
    if (bytes.size() < magic + 4 || bytes.compare(0, magic, kMagic) != 0) return {};
    const std::string_view body(bytes.data(), bytes.size() - 4);
    Reader tail(std::string_view(bytes).substr(bytes.size() - 4));
    if (tail.u32() != checksum(body)) return {};
    Reader in(body.substr(magic));
    if (in.u32() != kFormat || in.text() != filesKey()) return {};
    ReadCache read;
    std::vector<ListedFontFile> files;
    const std::size_t listed = in.count(1);
    for (std::size_t i = 0; i < listed && in.ok(); ++i) files.push_back(readFile(in));
    if (!in.ok()) return {};
    read.files = std::move(files);
    if (in.text() != programKey()) return read;
    std::vector<ReadFont> fonts;
    const std::size_t count = in.count(1);
    for (std::size_t i = 0; i < count; ++i) {
        auto font = readFont(in);
        if (!font) return read;
        fonts.push_back(std::move(*font));
    }
    if (in.done()) read.fonts = std::move(fonts);
    return read;
}

// Whether `files` lists a file for every font in `drawn` that stands as listed, checked at its size.
bool listsEvery(const std::vector<ListedFontFile>& files, const std::vector<FontDescription>& drawn) {
    return std::all_of(drawn.begin(), drawn.end(), [&](const FontDescription& wanted) {
        return std::any_of(files.begin(), files.end(), [&](const ListedFontFile& l) {
            return l.face == wanted.face && l.weight == wanted.weight &&
                   (l.same_up_to == 0 || wanted.height <= l.same_up_to) && stampOf(l.file.path) == l.file;
        });
    });
}

std::size_t knownInStore() {
    std::size_t known = 0;
    for (const auto& [wanted, stored] : panelFontStore())
        if (stored.file) known += 1 + (stored.font.ink ? stored.font.ink->known() : 0);
    return known;
}

// Whether a file at `path` could be written: the nearest folder on its way that stands is a
// folder that may be written to.
bool mayWrite(const std::string& path) {
    std::string folder = path;
    while (!folder.empty()) {
        const std::size_t slash = folder.rfind('/');
        folder =
            slash == std::string::npos ? std::string(".") : folder.substr(0, std::max<std::size_t>(slash, 1));
        struct stat status {};
        if (::stat(folder.c_str(), &status) == 0)
            return S_ISDIR(status.st_mode) && ::access(folder.c_str(), W_OK) == 0;
        if (folder == "/" || folder == ".") return false;
    }
    return false;
}

// The bytes of the regular file at `path`, read whole.
std::optional<std::string> readWhole(const std::string& path) {
    const auto stamp = stampOf(path);
    std::FILE* file = stamp ? std::fopen(path.c_str(), "rb") : nullptr;
    if (file == nullptr) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(stamp->size), '\0');
    const bool whole = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    std::fclose(file);
    return whole ? std::optional<std::string>(std::move(bytes)) : std::nullopt;
}

}  // namespace

PanelFontCacheFile::PanelFontCacheFile(std::string path, std::size_t most_bytes,
                                       std::vector<FontDescription> drawn)
    : m_path(std::move(path)), m_most_bytes(most_bytes), m_drawn(std::move(drawn)) {
    const std::optional<std::string> bytes = m_path.empty() ? std::nullopt : readWhole(m_path);
    const ReadCache read = bytes ? readCache(*bytes) : ReadCache{};
    if (read.files) m_files = *read.files;
    m_files_current = read.files && listsEvery(m_files, m_drawn);
    // Before any font is made: they ask for the families of the files they are drawn from.
    if (m_files_current && !m_drawn.empty()) drawFromListedFiles(m_files, m_drawn);
    // Only a run that sets up the system's font configuration anyway lists the files it chooses,
    // and only where it can keep the list.
    if (!m_files_current && !m_drawn.empty() && mayWrite(m_path)) listPanelFontFiles(m_drawn);
    const auto& fonts = read.fonts;
    if (fonts) {
        auto& store = panelFontStore();
        for (const ReadFont& f : *fonts) {
            // A font whose file changed since, or that this run made already, is left as it is.
            if (stampOf(f.file.path) != f.file || store.contains(f.wanted)) continue;
            auto& stored =
                store
                    .emplace(f.wanted, StoredPanelFont{f.measure, panelFontFrom(f.wanted, f.measure), f.file})
                    .first->second;
            if (stored.font.ink == nullptr) continue;
            for (const ReadFont::Glyph& g : f.glyphs)
                stored.font.ink->restore(static_cast<unsigned char>(g.byte), g.phase, g.runs);
        }
    }
    // Anything else than the file read back whole, a stale font included, is written anew.
    m_known = fonts && fonts->size() == panelFontStore().size() ? knownInStore() : 0;
}

PanelFontCacheFile::~PanelFontCacheFile() {
    save();
}

void PanelFontCacheFile::save() {
    if (m_path.empty()) return;
    // A list whose files could not be loaded is listed again, now that the configuration is set up.
    if (m_files_current && !m_drawn.empty() && listedFontFilesFailed()) {
        m_files_current = false;
        listPanelFontFiles(m_drawn);
    }
    bool files_changed = false;
    if (!m_files_current && !m_drawn.empty()) {
        std::vector<ListedFontFile> files = listedPanelFontFiles();
        if (!files.empty()) {
            m_files = std::move(files);
            m_files_current = files_changed = true;
        }
    }
    const std::size_t known = knownInStore();
    if (known == m_known && !files_changed) return;
    std::string bytes = cacheBytes(m_files, false);
    if (bytes.size() > m_most_bytes) bytes = cacheBytes(m_files, true);

    // A cache is only ever rebuilt, so a plain write and rename suffice: a run that reads a half
    // written file finds its checksum wrong.
    m_known = known;
    const std::size_t slash = m_path.rfind('/');
    if (slash != std::string::npos && !QDir().mkpath(QString::fromLocal8Bit(m_path.substr(0, slash)))) return;
    const std::string temporary = m_path + ".new" + std::to_string(::getpid());
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) return;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) != 0 || !written || std::rename(temporary.c_str(), m_path.c_str()) != 0)
        std::remove(temporary.c_str());
}

std::string panelFontCachePath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty()) return {};
    return (folder + QStringLiteral("/panelfonts")).toLocal8Bit().toStdString();
}

}  // namespace vun
