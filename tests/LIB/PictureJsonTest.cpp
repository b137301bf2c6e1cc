/*
 * Checks the JSON form of a picture, its width, height and base64 pixel data, in both directions
 * and against damaged input.
 */
#include "LIB/PictureJson.h"

#include "PLATFORM/Deflate.h"
#include "support/Testing.h"

namespace vesk {

namespace {

QString pictureJson(int width, int height, const QByteArray& data)
{
    return QString(R"({"width":%1,"height":%2,"data":"%3"})").arg(width).arg(height).arg(data.toBase64());
}

} // namespace

TEST(PictureJson, CarriesStraightArgbCompressedOrNot)
{
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, 0xFF102030);
    picture.setPixel(1, 0, 0x80405060);
    const QString text = R"({"width":2,"height":1,"data":"+y+gYNDgEJAAAA=="})";

    EXPECT_EQ(toPictureJson(picture), text);
    EXPECT_EQ(fromPictureJson(text), picture);
    // Four bytes a pixel in the order alpha, red, green, blue: 0xFF102030 becomes ff 10 20 30.
    EXPECT_EQ(fromPictureJson(pictureJson(2, 1, QByteArray::fromHex("ff10203080405060"))), picture);
}

TEST(PictureJson, RefusesWhatIsDamagedOrTooLarge)
{
    // Enough zeros for 4097 by 4096, so that refusal cannot come from missing data; 20 by 20 needs
    // 1600 bytes and gets 1599.
    const QByteArray huge = deflateRaw(QByteArray(qsizetype{4} * 4097 * 4096, 0));
    for (const QString& text :
         {QString("picture"), pictureJson(0, 5, huge), pictureJson(-2, -2, huge), pictureJson(4097, 4096, huge),
          pictureJson(8192, 2, huge), pictureJson(20, 20, deflateRaw(QByteArray(1599, 0)))})
        EXPECT_TRUE(fromPictureJson(text).isNull()) << text.left(40);

    // Data beyond the 16 bytes needed is ignored.
    EXPECT_EQ(fromPictureJson(pictureJson(2, 2, huge)).size(), QSize(2, 2));
}

} // namespace vesk
