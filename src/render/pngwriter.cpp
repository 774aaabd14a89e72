// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/pngwriter.h"

#include <zlib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#ifdef VUN_HAVE_LIBDEFLATE
#include <libdeflate.h>
#endif

namespace vun {

namespace {

// The zlib stream of `raw` at the fastest level: libdeflate's where the build has it, twice as
// fast as zlib's and a third smaller on pages. The room for the worst case is left unwritten, as
// only the start of it is used: writing it all would cost the process a page fault each 4 KB.
std::string compressed(const unsigned char* raw, std::size_t raw_size) {
#ifdef VUN_HAVE_LIBDEFLATE
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(1);
    if (compressor != nullptr) {
        const std::size_t bound = libdeflate_zlib_compress_bound(compressor, raw_size);
        const std::unique_ptr<char[]> out(new char[bound]);
        const std::size_t size = libdeflate_zlib_compress(compressor, raw, raw_size, out.get(), bound);
        libdeflate_free_compressor(compressor);
        if (size > 0) return std::string(out.get(), size);
    }
#endif
    uLongf size = compressBound(static_cast<uLong>(raw_size));
    const std::unique_ptr<char[]> out(new char[size]);
    if (compress2(reinterpret_cast<Bytef*>(out.get()), &size, raw, static_cast<uLong>(raw_size),
                  Z_BEST_SPEED) != Z_OK)
        return {};
    return std::string(out.get(), size);
}

void putBigEndian(std::string& out, std::uint32_t value) {
    const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    out.append(bytes, 4);
}

// A chunk: its length, type, data and the CRC of type and data.
void putChunk(std::string& out, const char (&type)[5], const std::string& data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.append(type, 4);
    out += data;
    const auto crc =
        crc32(0, reinterpret_cast<const Bytef*>(out.data() + start), static_cast<uInt>(out.size() - start));
    putBigEndian(out, static_cast<std::uint32_t>(crc));
}

std::string header(const QRect& area, int depth, int colour_type) {
    std::string data;
    putBigEndian(data, static_cast<std::uint32_t>(area.width()));
    putBigEndian(data, static_cast<std::uint32_t>(area.height()));
    // Bit depth, colour type; deflate, the adaptive filters, no interlace.
    data += static_cast<char>(depth);
    data += static_cast<char>(colour_type);
    data.append(3, '\0');
    return data;
}

int bitsFor(qsizetype colours) {
    if (colours <= 2) return 1;
    if (colours <= 4) return 2;
    if (colours <= 16) return 4;
    return 8;
}

// The bytes of a row of `width` pixels of `bits` each.
std::size_t rowBytes(std::size_t width, int bits) {
    return (width * static_cast<std::size_t>(bits) + 7) / 8;
}

// Packs a row of one index a byte into `Bits` a pixel, the first pixel in the high bits, the
// bits past the last pixel clear.
template <int Bits>
void packRow(const unsigned char* in, unsigned char* out, std::size_t width) {
    constexpr std::size_t kPerByte = 8 / Bits;
    const std::size_t whole = width / kPerByte;
    for (std::size_t i = 0; i < whole; ++i, in += kPerByte) {
        unsigned byte = 0;
        for (std::size_t k = 0; k < kPerByte; ++k) byte = (byte << Bits) | in[k];
        *out++ = static_cast<unsigned char>(byte);
    }
    if (const std::size_t rest = width % kPerByte) {
        unsigned byte = 0;
        for (std::size_t k = 0; k < kPerByte; ++k) byte = (byte << Bits) | (k < rest ? in[k] : 0u);
        *out = static_cast<unsigned char>(byte);
    }
}

void packRow(int bits, const unsigned char* in, unsigned char* out, std::size_t width) {
    if (bits == 1) return packRow<1>(in, out, width);
    if (bits == 2) return packRow<2>(in, out, width);
    if (bits == 4) return packRow<4>(in, out, width);
    std::memcpy(out, in, width);
}

// The indices of a packed row, one a byte.
void unpackRow(int bits, const unsigned char* in, unsigned char* out, std::size_t width) {
    const unsigned mask = (1u << bits) - 1;
    for (std::size_t x = 0; x < width; ++x) {
        const std::size_t bit = x * static_cast<std::size_t>(bits);
        out[x] = static_cast<unsigned char>((in[bit / 8] >> (8 - bits - static_cast<int>(bit % 8))) & mask);
    }
}

// Rows of 8-bit red, green and blue for a picture past 256 colours.
std::string colourRows(const QImage& picture, const QRect& area) {
    std::string raw;
    raw.reserve(static_cast<std::size_t>(area.height()) * (3 * static_cast<std::size_t>(area.width()) + 1));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        raw += '\0';
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y)) + area.left();
        for (int x = 0; x < area.width(); ++x) {
            raw += static_cast<char>(qRed(in[x]));
            raw += static_cast<char>(qGreen(in[x]));
            raw += static_cast<char>(qBlue(in[x]));
        }
    }
    return raw;
}

}  // namespace

namespace {

// The colours of a picture by their index, in a table of open addressing four times as large as
// the most colours it takes; the pixel values seen so far are at hand by a few bits of their value.
class Palette {
public:
    Palette() { m_indices.fill(-1); }

    // The index of `colour`, a new one for a colour not seen before; -1 past 256 colours.
    int indexOf(QRgb colour) {
        const Recent& r = m_recent[(colour * 2654435761u) >> 20];
        if (r.colour == colour && r.index >= 0) [[likely]]
            return r.index;
        return remember(colour);
    }
    const QList<QRgb>& table() const { return m_table; }

private:
    int remember(QRgb colour) {
        m_recent[(colour * 2654435761u) >> 20] = Recent{colour, probe(colour | 0xFF000000u)};
        return m_recent[(colour * 2654435761u) >> 20].index;
    }
    int probe(QRgb colour) {
        std::size_t slot = (colour * 2654435761u) >> 22;
        while (m_indices[slot] >= 0 && m_colours[slot] != colour) slot = (slot + 1) % kSlots;
        if (m_indices[slot] < 0 && m_table.size() < 256) {
            m_colours[slot] = colour;
            m_indices[slot] = static_cast<int>(m_table.size());
            m_table.append(colour);
        }
        return m_indices[slot];
    }

    struct Recent {
        QRgb colour = 0;
        int index = -1;
    };
    static constexpr std::size_t kSlots = 1024;
    std::array<QRgb, kSlots> m_colours{};
    std::array<int, kSlots> m_indices;
    std::array<Recent, 4096> m_recent{};
    QList<QRgb> m_table;
};

// Indexes `width` pixels of `in` into `out` one at a time; false past 256 colours.
bool indexEach(Palette& palette, const QRgb* in, uchar* __restrict out, int width) {
    for (int x = 0; x < width; ++x) {
        const int index = palette.indexOf(in[x]);
        if (index < 0) [[unlikely]]
            return false;
        out[x] = static_cast<uchar>(index);
    }
    return true;
}

#if defined(__SSE2__)

// Pages have a handful of colours: while there are at most 16, eight pixels at a time are
// compared with every one of them, without a branch, and only a group holding a colour not seen
// before goes to the palette pixel by pixel.
class FewColours {
public:
    static constexpr int kMost = 16;

    // Indexes the row while the palette holds few colours; how many pixels it did, false past 256.
    bool indexRow(Palette& palette, const QRgb* in, uchar* __restrict out, int width, int& done) {
        int x = 0;
        while (x + 8 <= width && m_count <= kMost) {
            x = runWith(m_count, in, out, x, width);
            if (x + 8 > width) break;
            if (!indexEach(palette, in + x, out + x, 8)) return false;
            learn(palette.table());
            x += 8;
        }
        done = x;
        return true;
    }

private:
    struct Colours {
        __m128i each[kMost];
    };

    // Indexes groups of eight pixels from `x` on, with `Count` colours known, up to the first group
    // that holds another colour; where it stopped.
    template <int Count>
    static int run(const Colours& known, const QRgb* in, uchar* __restrict out, int x, int width) {
        const __m128i* colours = known.each;
        // The palette knows a colour by its red, green and blue alone.
        const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        const __m128i zero = _mm_setzero_si128();
        // Before the first colour is known no pixel has it: the palette's colours are opaque.
        const __m128i first = Count > 0 ? colours[0] : zero;
        for (; x + 8 <= width; x += 8) {
            const __m128i low =
                _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x)), opaque);
            const __m128i high =
                _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x + 4)), opaque);
            __m128i low_index = zero;
            __m128i high_index = zero;
            for (int k = 1; k < Count; ++k) {
                const __m128i index = _mm_set1_epi32(k);
                low_index = _mm_or_si128(low_index, _mm_and_si128(_mm_cmpeq_epi32(low, colours[k]), index));
                high_index =
                    _mm_or_si128(high_index, _mm_and_si128(_mm_cmpeq_epi32(high, colours[k]), index));
            }
            // A pixel left at index 0 is known only when it has the first colour.
            const __m128i unknown = _mm_or_si128(
                _mm_andnot_si128(_mm_cmpeq_epi32(low, first), _mm_cmpeq_epi32(low_index, zero)),
                _mm_andnot_si128(_mm_cmpeq_epi32(high, first), _mm_cmpeq_epi32(high_index, zero)));
            if (_mm_movemask_epi8(unknown) != 0) [[unlikely]]
                return x;
            const __m128i words = _mm_packs_epi32(low_index, high_index);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(words, words));
        }
        return x;
    }

    int runWith(int count, const QRgb* in, uchar* out, int x, int width) const {
        using Run = int (*)(const Colours&, const QRgb*, uchar*, int, int);
        static constexpr auto kRuns = []<int... Counts>(std::integer_sequence<int, Counts...>) {
            return std::array<Run, sizeof...(Counts)>{&run<Counts>...};
        }
        (std::make_integer_sequence<int, kMost + 1>());
        return kRuns[static_cast<std::size_t>(count)](m_colours, in, out, x, width);
    }

    void learn(const QList<QRgb>& table) {
        for (; m_count < table.size() && m_count < kMost; ++m_count)
            m_colours.each[m_count] = _mm_set1_epi32(static_cast<int>(table[m_count]));
        if (table.size() > kMost) m_count = kMost + 1;
    }

    int m_count = 0;
    Colours m_colours;
};

#endif

}  // namespace

namespace {

// Indexes a picture row by row.
class RowIndexer {
public:
    // Writes the index of each of the `width` pixels of `in` to `out`; false past 256 colours.
    bool index(const QRgb* in, uchar* out, int width) {
        int done = 0;
#if defined(__SSE2__)
        if (!m_few.indexRow(m_palette, in, out, width, done)) return false;
#endif
        return indexEach(m_palette, in + done, out + done, width - done);
    }
    // Writes the row straight as one bit a pixel while the palette holds at most two colours and
    // the row has no other; false, with `out` left half written, when it has.
    bool packTwo(const QRgb* in, uchar* out, int width) const;
    const QList<QRgb>& table() const {
        return m_palette.table();
    }

private:
    Palette m_palette;
#if defined(__SSE2__)
    FewColours m_few;
#endif
};

#if defined(__SSE2__)

// The byte with its bits in the other order: the eight pixels of a group give their bits first
// pixel lowest, and a PNG row holds the first pixel highest.
constexpr std::array<unsigned char, 256> kReversed = [] {
    std::array<unsigned char, 256> table{};
    for (unsigned b = 0; b < 256; ++b) {
        unsigned r = 0;
        for (int i = 0; i < 8; ++i) r |= ((b >> i) & 1u) << (7 - i);
        table[b] = static_cast<unsigned char>(r);
    }
    return table;
}();

bool RowIndexer::packTwo(const QRgb* in, uchar* out, int width) const {
    const QList<QRgb>& colours = table();
    if (colours.empty() || colours.size() > 2) return false;
    const QRgb second = colours.size() == 2 ? colours[1] : 0;  // no opaque pixel has 0
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i first = _mm_set1_epi32(static_cast<int>(colours[0]));
    const __m128i other = _mm_set1_epi32(static_cast<int>(second));
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m128i low = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x)), opaque);
        const __m128i high =
            _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x + 4)), opaque);
        const __m128i low_other = _mm_cmpeq_epi32(low, other);
        const __m128i high_other = _mm_cmpeq_epi32(high, other);
        const __m128i known = _mm_and_si128(_mm_or_si128(_mm_cmpeq_epi32(low, first), low_other),
                                            _mm_or_si128(_mm_cmpeq_epi32(high, first), high_other));
        if (_mm_movemask_epi8(known) != 0xFFFF) return false;
        const int bits = _mm_movemask_ps(_mm_castsi128_ps(low_other)) |
                         (_mm_movemask_ps(_mm_castsi128_ps(high_other)) << 4);
        *out++ = kReversed[static_cast<std::size_t>(bits)];
    }
    if (x < width) {
        unsigned byte = 0;
        for (int k = 0; k < 8; ++k) {
            const QRgb pixel = x + k < width ? in[x + k] | 0xFF000000u : colours[0];
            if (pixel != colours[0] && pixel != second) return false;
            byte = (byte << 1) | (pixel == second ? 1u : 0u);
        }
        *out = static_cast<unsigned char>(byte);
    }
    return true;
}

#else

bool RowIndexer::packTwo(const QRgb*, uchar*, int) const {
    return false;
}

#endif

// The first pixel of row `y` of `area`.
const QRgb* rowOf(const QImage& picture, const QRect& area, int y) {
    return reinterpret_cast<const QRgb*>(picture.constScanLine(area.top() + y)) + area.left();
}

// The filtered rows of a palette picture, each packed to the fewest bits that the colours seen so
// far fit. When a row brings more colours, the rows before it are laid out again, last first, in
// the same buffer: a wider row never reaches the rows before it. Only the part written is ever
// touched, so a picture of two colours costs the memory of one bit a pixel.
class PackedRows {
public:
    PackedRows(std::size_t width, std::size_t height)
        : m_width(width), m_data(new unsigned char[height * (width + 1)]), m_line(width) {}

    void put(std::size_t y, const unsigned char* indices, qsizetype colours) {
        const int bits = bitsFor(colours);
        if (bits > m_bits) widen(y, bits);
        unsigned char* row = m_data.get() + y * stride();
        row[0] = 0;
        packRow(m_bits, indices, row + 1, m_width);
    }
    // Row `y` to be written at one bit a pixel, while the rows are that narrow; null otherwise.
    unsigned char* bitRow(std::size_t y) {
        if (m_bits != 1) return nullptr;
        unsigned char* row = m_data.get() + y * stride();
        row[0] = 0;
        return row + 1;
    }
    int bits() const { return m_bits; }
    const unsigned char* data() const { return m_data.get(); }
    std::size_t size(std::size_t height) const { return height * stride(); }

private:
    std::size_t stride() const { return rowBytes(m_width, m_bits) + 1; }
    void widen(std::size_t rows, int bits) {
        const std::size_t from = stride();
        const std::size_t to = rowBytes(m_width, bits) + 1;
        for (std::size_t y = rows; y-- > 0;) {
            unpackRow(m_bits, m_data.get() + y * from + 1, m_line.data(), m_width);
            m_data[y * to] = 0;
            packRow(bits, m_line.data(), m_data.get() + y * to + 1, m_width);
        }
        m_bits = bits;
    }

    std::size_t m_width;
    int m_bits = 1;
    std::unique_ptr<unsigned char[]> m_data;
    std::vector<unsigned char> m_line;
};

}  // namespace

std::optional<QList<QRgb>> indexColours(const QImage& picture, const QRect& area, uchar* rows,
                                        qsizetype stride) {
    RowIndexer indexer;
    for (int y = 0; y < area.height(); ++y)
        if (!indexer.index(rowOf(picture, area, y), rows + y * stride, area.width())) return std::nullopt;
    return indexer.table();
}

std::string encodePng(const QImage& image, const QRect& wanted) {
    const QImage picture = image.convertToFormat(QImage::Format_RGB32);
    const QRect area = wanted.intersected(picture.rect());
    if (area.isEmpty()) return {};
    const auto width = static_cast<std::size_t>(area.width());
    const auto height = static_cast<std::size_t>(area.height());
    RowIndexer indexer;
    PackedRows rows(width, height);
    std::vector<unsigned char> line(width);
    bool indexed = true;
    for (std::size_t y = 0; y < height && indexed; ++y) {
        const QRgb* in = rowOf(picture, area, static_cast<int>(y));
        // A page of two colours, as the panel's screen is, skips the index of a byte a pixel.
        if (unsigned char* bits = rows.bitRow(y); bits != nullptr && indexer.packTwo(in, bits, area.width()))
            continue;
        indexed = indexer.index(in, line.data(), area.width());
        if (indexed) rows.put(y, line.data(), indexer.table().size());
    }

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string stream;
    if (indexed) {
        putChunk(png, "IHDR", header(area, rows.bits(), 3));
        std::string palette;
        for (const QRgb colour : indexer.table()) {
            palette += static_cast<char>(qRed(colour));
            palette += static_cast<char>(qGreen(colour));
            palette += static_cast<char>(qBlue(colour));
        }
        putChunk(png, "PLTE", palette);
        stream = compressed(rows.data(), rows.size(height));
    } else {
        const std::string raw = colourRows(picture, area);
        putChunk(png, "IHDR", header(area, 8, 2));
        stream = compressed(reinterpret_cast<const unsigned char*>(raw.data()), raw.size());
    }
    if (stream.empty()) return {};
    putChunk(png, "IDAT", stream);
    putChunk(png, "IEND", {});
    return png;
}

}  // namespace vun
