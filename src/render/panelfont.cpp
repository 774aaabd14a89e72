#include "render/panelfont.h"

#include <QImage>

#include <algorithm>
#include <cmath>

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
    QFont font(QString::fromLatin1(wanted.face.data(), static_cast<qsizetype>(wanted.face.size())));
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

}  // namespace

PanelFont makePanelFont(const FontDescription& wanted) {
    QFont font = baseFont(wanted);
    font.setPixelSize(pixelSizeFor(font, wanted.height));
    font.setStretch(stretchFor(font, wanted.width));
    const QFontMetrics metrics(font, &measuringDevice());
    PanelFont made{font, QFontMetricsF(font, &measuringDevice()), metrics.ascent(), metrics.descent(), {}};
    made.advances = measureByteAdvances(made);
    return made;
}

const PanelFont& FontCache::font(const FontDescription& wanted) {
    auto it = m_fonts.find(wanted);
    if (it == m_fonts.end()) it = m_fonts.emplace(wanted, makePanelFont(wanted)).first;
    return it->second;
}

}  // namespace vun
