/*
 * Changes the pixels of an image in place. Softening and the shadow share one box blur, which
 * treats each channel by itself, first along the rows and then along the columns. The shadow is
 * made from the drawing's alpha alone, blurred, coloured and then painted beneath the drawing.
 */
#include "PLATFORM/SCENE/Filters.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <span>
#include <vector>

namespace vesk::Filters {

namespace {

constexpr int CHANNELS = sizeof(QRgb);
constexpr int BRIGHTNESS_PERCENT = 130;
constexpr qreal SOFTENING = 1.3;

/// Three box blurs are as good as a Gaussian one.
constexpr int SHADOW_PASSES = 3;

/// One colour channel of a row or a column.
struct Line {
    uchar* first;
    // In bytes: the size of a pixel along a row, the length of a scan line down a column.
    qsizetype step;
    int length;
};

/// Replaces each value by the mean of a box `size` wide around it, which takes a part of the two values at its ends.
void blurLine(const Line& line, qreal size, std::vector<int>& padded)
{
    // A size of 4 gives an overhang of 1.5 and a radius of 1: three values count in full at 16384
    // each and the two at the ends half, at 8192, which makes 65536, or ONE.
    const qreal overhang = (std::max<qreal>(size, 1) - 1) / 2;
    const int radius = static_cast<int>(overhang);
    constexpr int ONE = 1 << 16;
    const int weight = qRound(ONE / (2 * overhang + 1));
    const int endWeight = qRound(weight * (overhang - radius));

    // The copy keeps the old values while the line is overwritten. Its radius + 1 zeros on either
    // side let the box run past the ends, where everything counts as transparent.
    const int span = 2 * radius + 2;
    padded.assign(line.length + span, 0);
    int* const values = padded.data();
    for (int i = 0; i < line.length; ++i)
        values[i + radius + 1] = line.first[i * line.step];

    int sum = 0;
    for (int i = 1; i < span; ++i)
        sum += values[i];
    for (int i = 0; i < line.length; ++i) {
        const int mean = (sum * weight + (values[i] + values[i + span]) * endWeight + ONE / 2) / ONE;
        line.first[i * line.step] = std::min(mean, 255);
        // The sum slides along by one value, so the cost does not grow with the size of the box.
        sum += values[i + span] - values[i + 1];
    }
}

void blur(QImage& image, qreal size)
{
    const int channels = image.depth() / 8;
    std::vector<int> scratch;
    for (int channel = 0; channel < channels; ++channel) {
        for (int y = 0; y < image.height(); ++y)
            blurLine({image.scanLine(y) + channel, channels, image.width()}, size, scratch);
    }
    for (int byte = 0; byte < image.width() * channels; ++byte)
        blurLine({image.bits() + byte, image.bytesPerLine(), image.height()}, size, scratch);
}

} // namespace

void brighten(QImage& image)
{
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / CHANNELS)) {
        const int alpha = qAlpha(pixel);
        // A premultiplied channel may not exceed its alpha: at alpha 128, red 50 becomes 65, but
        // 110 stops at 128 instead of 143.
        const auto raised = [alpha](int value) { return std::min(value * BRIGHTNESS_PERCENT / 100, alpha); };
        pixel = qRgba(raised(qRed(pixel)), raised(qGreen(pixel)), raised(qBlue(pixel)), alpha);
    }
}

void soften(QImage& image)
{
    blur(image, SOFTENING);
}

void addShadow(QImage& image, const CDropShadow& shadow, qreal pixelsPerUnit)
{
    QImage silhouette = image.convertToFormat(QImage::Format_Alpha8);
    for (int pass = 0; pass < SHADOW_PASSES; ++pass)
        blur(silhouette, shadow.blur * pixelsPerUnit);

    QImage shade = silhouette.convertToFormat(image.format());
    QPainter tinter(&shade);
    tinter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tinter.fillRect(shade.rect(), QColor(shadow.colour));
    tinter.end();

    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.setOpacity(shadow.opacity);
    // fromPolar() counts its angles anticlockwise, hence the minus: a distance of 4 at 90 degrees
    // lands 4 units below.
    painter.drawImage(QLineF::fromPolar(shadow.distance * pixelsPerUnit, -shadow.angle).p2().toPoint(), shade);
}

} // namespace vesk::Filters
