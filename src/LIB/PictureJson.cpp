/*
 * Turns a picture into JSON text and back, by way of 32-bit pixels, DEFLATE and Base64.
 */
#include "LIB/PictureJson.h"

#include "PLATFORM/CJsonObject.h"
#include "PLATFORM/Deflate.h"

#include <QtEndian>

namespace vesk {

namespace {

constexpr qsizetype PIXEL_SIZE = sizeof(QRgb);

} // namespace

QString toPictureJson(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QByteArray pixels(argb.sizeInBytes(), Qt::Uninitialized);
    // Big-endian order puts alpha first on any machine. Rows of 4-byte pixels have no padding, so
    // the image is one block.
    qToBigEndian<QRgb>(argb.constBits(), pixels.size() / PIXEL_SIZE, pixels.data());
    const QString data = QString::fromLatin1(deflateRaw(pixels).toBase64());
    return CJsonObject{{"width", argb.width()}, {"height", argb.height()}, {"data", data}}.toText();
}

QImage fromPictureJson(const QString& text)
{
    const auto json = CJsonObject::parse(text).value_or(CJsonObject());
    const QSize size(json.integer("width"), json.integer("height"));
    // Widened before multiplying, so that large sides from the text do not overflow an int.
    const qsizetype count = qsizetype{size.width()} * size.height();
    if (size.isEmpty() || !isWithinPictureBound(size))
        return {};

    const QByteArray data = QByteArray::fromBase64(json.text("data").toLatin1());
    // Data that does not inflate is taken as bare pixels; a 2 x 3 picture needs 24 bytes either
    // way.
    const QByteArray pixels = inflateRaw(data, count * PIXEL_SIZE).value_or(data);
    if (pixels.size() < count * PIXEL_SIZE)
        return {};
    QImage picture(size, QImage::Format_ARGB32);
    if (!picture.isNull())
        qFromBigEndian<QRgb>(pixels.constData(), count, picture.bits());
    return picture;
}

} // namespace vesk
