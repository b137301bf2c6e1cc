#include "PLATFORM/CResources.h"

#include "support/Testing.h"

#include <QRegularExpression>

namespace vesk {

namespace {

QStringList namesLike(const QString& pattern)
{
    const QStringList names = CResources::names().filter(QRegularExpression(pattern));
    EXPECT_FALSE(names.isEmpty()) << pattern;
    return names;
}

} // namespace

TEST(Resources, EveryPictureDecodesAndShowsSomething)
{
    for (const QString& name : namesLike("^RImage")) {
        const QImage picture = CResources::image(name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(picture.isNull()) << name;
        QImage plain = picture;
        plain.fill(picture.pixel(0, 0));
        EXPECT_TRUE(picture != plain) << name;
    }
}

TEST(Resources, EveryCaptionHasItsTwinInTheOtherLanguage)
{
    for (const QString& name : namesLike("_(RU|EN)$"))
        EXPECT_NO_THROW(CResources::path(name.chopped(2) + (name.endsWith("RU") ? "EN" : "RU"))) << name;
}

TEST(Resources, CardsAndPortraitsHaveTheSizesThatTheViewsRelyOn)
{
    for (const QString& name : namesLike(R"(^RImageCard(ShirtV)?\d+$)")) {
        EXPECT_EQ(CResources::image(name).size(), QSize(180, 240)) << name;
        EXPECT_EQ(CResources::density(name), 3) << name;
    }
    for (const QString& name : namesLike(R"(^RImageNPC_\d$)"))
        EXPECT_EQ(CResources::image(name).size(), QSize(72, 92)) << name;
}

TEST(Resources, AMissingNameFailsLoudly)
{
    EXPECT_THAT([] { CResources::image("RImageNoSuchThing"); },
                testing::ThrowsMessage<std::out_of_range>(testing::HasSubstr("RImageNoSuchThing")));
}

} // namespace vesk
