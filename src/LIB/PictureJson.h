#pragma once

#include <QImage>
#include <QString>

// The form in which a picture travels: {"width", "height", "data"}, where the data is Base64 of the raw-DEFLATE
// stream of its pixels, row by row, each as the bytes alpha, red, green and blue.
namespace vesk {

inline constexpr qsizetype MAX_PICTURE_PIXELS = qsizetype{4096} * 4096;

QString toPictureJson(const QImage& picture);

/// Also reads pixels that are not compressed. A null image for a damaged text, or for more than MAX_PICTURE_PIXELS.
QImage fromPictureJson(const QString& text);

} // namespace vesk
