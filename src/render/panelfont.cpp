// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/panelfont.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <string>

#include "render/fontfile.h"
#include "render/glyphink.h"
#include "render/textcodec.h"

namespace vun {

namespace {

// Qt's bounds for a pixel size worth trying and for a stretch factor.
constexpr int kLargestPixelSize = 400;
constexpr int kMinStretch = 1;
constexpr int kMaxStretch = 4000;

// Fonts are measured on an image, the device they are drawn on.
const QImage& measuringDevice() {
    static const QImage device(1, 1, QImage::Format_RGB32);
    return device;
}

QFont baseFont(const FontDescription& wanted) {
    const std::string family = panelFontFamily(wanted);
    QFont font(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setWeight(wanted.weight <= 0 ? QFont::Normal : QFont::Weight(std::clamp(wanted.weight, 1, 1000)));
    font.setStrikeOut(wanted.strikeout);
    return font;
}

int cellHeight(const QFont& font) {
    const QFontMetrics metrics(font, &measuringDevice());
    return metrics.ascent() + metrics.descent();
}

// The largest pixel size whose cell fits `height`; cells grow with the size, so a binary search.
int pixelSizeFor(QFont font, int height) {
    int low = 1;
    int high = std::clamp(height, 1, kLargestPixelSize);
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        font.setPixelSize(middle);
        if (cellHeight(font) <= height) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

double averageWidth(const QFont& font) {
    return QFontMetricsF(font, &measuringDevice()).averageCharWidth();
}

// The stretch that brings the average character width closest to `width`.
int stretchFor(QFont font, int width) {
    const double natural = averageWidth(font);
    if (width <= 0 || natural <= 0) return 100;
    const int guess =
        std::clamp(static_cast<int>(std::lround(100.0 * width / natural)), kMinStretch, kMaxStretch);
    int best = guess;
    double best_error = -1;
    for (int stretch = std::max(kMinStretch, guess - 3); stretch <= std::min(kMaxStretch, guess + 3);
         ++stretch) {
        font.setStretch(stretch);
        const double error = std::abs(averageWidth(font) - width);
        if (best_error < 0 || error < best_error) {
            best = stretch;
            best_error = error;
        }
    }
    return best;
}

constexpr double kUnitsPerPixel = 64.0;

// Every byte once, then again beside other neighbours, with tabs among them.
std::string probeLine() {
    std::string probe;
    for (int i = 0; i < 256; ++i) probe += static_cast<char>(i);
    for (int i = 0; i < 256; ++i) probe += static_cast<char>((i * 7 + 3) & 0xFF);
    probe += "\tA\t\tBC\tD";
    return probe;
}

QImage blankProbeImage(const PanelFont& font, std::int64_t width) {
    const int cell = font.ascent + font.descent;
    QImage image(static_cast<int>(width / 64 + 4 * cell), 3 * cell, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QPointF probeOrigin(const PanelFont& font) {
    const int cell = font.ascent + font.descent;
    return QPointF(cell, cell + font.ascent);
}

// The whole probe line drawn at once, and drawn glyph by glyph at the places the advances give:
// the same pixels when drawing parts of a line is exact.
bool partsPaintLikeTheWhole(const PanelFont& font, const ByteAdvances& advances, const std::string& probe) {
    const std::int64_t width = lineAdvance(advances, probe);
    QImage whole = blankProbeImage(font, width);
    QImage parts = whole;
    const QPointF origin = probeOrigin(font);
    {
        QPainter painter(&whole);
        painter.setFont(font.font);
        painter.setPen(Qt::black);
        painter.drawText(origin, fromWindows1252(probe));
    }
    QPainter painter(&parts);
    painter.setFont(font.font);
    painter.setPen(Qt::black);
    forEachVisibleRun(
        advances, probe, INT64_MIN / 2, INT64_MAX / 2, [](std::size_t, std::int64_t) { return false; },
        [&](const TextRun& run) {
            std::int64_t x = run.x;
            for (std::size_t at = run.start; at < run.start + run.length; ++at) {
                painter.drawText(origin + QPointF(static_cast<double>(x) / kUnitsPerPixel, 0),
                                 fromWindows1252(std::string_view(probe).substr(at, 1)));
                x += advances.advance[static_cast<unsigned char>(probe[at])];
            }
        });
    painter.end();
    return whole == parts;
}

ByteAdvances measure(const PanelFont& font) {
    ByteAdvances advances;
    for (int b = 0; b < 256; ++b) {
        if (b == '\t') continue;
        const char byte = static_cast<char>(b);
        const double units =
            font.metrics.horizontalAdvance(fromWindows1252(std::string_view(&byte, 1))) * kUnitsPerPixel;
        const double whole = std::round(units);
        if (whole < 0 || std::abs(units - whole) > 1e-6) return {};
        advances.advance[static_cast<std::size_t>(b)] = static_cast<std::int64_t>(whole);
    }
    const std::string probe = probeLine();
    const double measured = font.metrics.horizontalAdvance(fromWindows1252(probe)) * kUnitsPerPixel;
    if (std::abs(measured - static_cast<double>(lineAdvance(advances, probe))) > 1e-6) return {};
    if (!partsPaintLikeTheWhole(font, advances, probe)) return {};
    advances.additive = true;
    return advances;
}

// Measuring draws the probe twice; a font is measured once for each thread that draws.
std::map<QString, ByteAdvances>& measuredAdvances() {
    static thread_local std::map<QString, ByteAdvances> measured;
    return measured;
}

}  // namespace

ByteAdvances measureByteAdvances(const PanelFont& font) {
    auto& measured = measuredAdvances();
    const QString key = font.font.key();
    auto it = measured.find(key);
    if (it == measured.end()) it = measured.emplace(key, measure(font)).first;
    return it->second;
}

PanelFontMeasure measurePanelFont(const FontDescription& wanted) {
    noteFontConfigurationUsed();
    QFont font = baseFont(wanted);
    PanelFontMeasure measure;
    measure.pixel_size = pixelSizeFor(font, wanted.height);
    font.setPixelSize(measure.pixel_size);
    measure.stretch = stretchFor(font, wanted.width);
    font.setStretch(measure.stretch);
    const QFontMetrics metrics(font, &measuringDevice());
    measure.ascent = metrics.ascent();
    measure.descent = metrics.descent();
    const PanelFont made{font, QFontMetricsF(font, &measuringDevice()), measure.ascent, measure.descent, {}};
    measure.advances = measureByteAdvances(made);
    return measure;
}

PanelFont panelFontFrom(const FontDescription& wanted, const PanelFontMeasure& measure) {
    QFont font = baseFont(wanted);
    font.setPixelSize(measure.pixel_size);
    font.setStretch(measure.stretch);
    PanelFont made{font, QFontMetricsF(font, &measuringDevice()), measure.ascent, measure.descent,
                   measure.advances};
    if (made.advances.additive) made.ink = &glyphInkFor(font, made.ascent, made.ascent + made.descent);
    return made;
}

PanelFont makePanelFont(const FontDescription& wanted) {
    return panelFontFrom(wanted, measurePanelFont(wanted));
}

namespace {

// One face to list for each face and weight of `drawn`, checked at every size that working out its
// fonts may try: up to the tallest of them.
std::vector<FaceToList> facesToList(const std::vector<FontDescription>& drawn) {
    std::vector<FaceToList> faces;
    for (const FontDescription& wanted : drawn) {
        const int largest = std::clamp(wanted.height, 1, kLargestPixelSize);
        const auto it = std::find_if(faces.begin(), faces.end(), [&](const FaceToList& f) {
            return f.face == wanted.face && f.weight == wanted.weight;
        });
        if (it == faces.end()) {
            faces.push_back(FaceToList{wanted.face, wanted.weight, largest});
        } else {
            it->largest = std::max(it->largest, largest);
        }
    }
    return faces;
}

}  // namespace

void listPanelFontFiles(const std::vector<FontDescription>& drawn) {
    listFontFilesOnceConfigured(facesToList(drawn));
}

std::vector<ListedFontFile> listedPanelFontFiles() {
    const auto listed = listedFontFiles();
    if (!listed) return {};
    std::vector<ListedFontFile> files;
    for (const std::optional<ListedFontFile>& file : *listed) {
        if (!file) return {};
        files.push_back(*file);
        // Qt drew the face's fonts from a face of the file's family and style, as fontconfig chose.
        ListedFontFile& l = files.back();
        QFont font = baseFont(FontDescription{l.face, l.same_up_to, 0, l.weight, false});
        font.setPixelSize(std::max(l.same_up_to, 1));
        const QFontInfo drawn_from(font);
        if (drawn_from.family().toStdString() != l.family || drawn_from.styleName().toStdString() != l.style)
            l.same_up_to = 0;
    }
    return files;
}

std::map<FontDescription, StoredPanelFont>& panelFontStore() {
    static thread_local std::map<FontDescription, StoredPanelFont> store;
    return store;
}

void forgetPanelFonts() {
    panelFontStore().clear();
    measuredAdvances().clear();
    forgetGlyphInk();
}

const PanelFont& panelFontFor(const FontDescription& wanted) {
    auto& store = panelFontStore();
    auto it = store.find(wanted);
    if (it == store.end()) {
        const PanelFontMeasure measure = measurePanelFont(wanted);
        it =
            store
                .emplace(wanted, StoredPanelFont{measure, panelFontFrom(wanted, measure), fontFileOf(wanted)})
                .first;
    }
    return it->second.font;
}

}  // namespace vun
