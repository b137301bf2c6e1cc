#pragma once

#include <QImage>
#include <QString>

// The form in which a picture travels: {"width", "height", "data"}, where the data is Base64 of the raw-DEFLATE
// stream of its pixels, row by row, each as the bytes alpha, red, green and blue.
namespace vesk {

/// The longest side of a picture that comes from elsewhere. A long thin one costs as much to scale and draw as a
/// square one, so each side is bounded and not only the area.
inline constexpr int MAX_PICTURE_SIDE = 4096;

inline bool isWithinPictureBound(QSize size)
{
    return size.width() <= MAX_PICTURE_SIDE && size.height() <= MAX_PICTURE_SIDE;
}

QString toPictureJson(const QImage& picture);

/// Also reads pixels that are not compressed. A null image for a damaged text, or for a side beyond MAX_PICTURE_SIDE.
QImage fromPictureJson(const QString& text);

} // namespace vesk
