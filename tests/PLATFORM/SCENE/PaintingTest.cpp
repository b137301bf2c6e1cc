/*
 * Draws small scenes and checks the pixels that come out, either in an image that the test's user
 * takes of the stage or in what the window repaints. The scene's area is 600 x 450 units and is
 * scaled to fit; a picture of no given size has 2 pixels to a unit, and so has the window. The
 * ground is black, so inkOf() finds whatever was drawn in another colour. CRepaints tells what was
 * repainted since it was last asked, so a test first takes the painting that comes with showing
 * the window.
 */
#include "PLATFORM/SCENE/CPictureNode.h"
#include "PLATFORM/SCENE/CShapeNode.h"
#include "PLATFORM/SCENE/CTextNode.h"
#include "support/scene/CStageTest.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QFontInfo>
#include <QPaintEvent>
#include <QTemporaryDir>

#include <span>

namespace vesk {
namespace {

using Painting = CStageTest;

QImage filled(QSize size, Qt::GlobalColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

/// The smallest rectangle round the pixels that are not black.
QRect inkOf(const QImage& image)
{
    // A null rectangle united with another gives the other, so the first pixel found starts it,
    // and an all-black image returns an empty one.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(0, 0, 0))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

/// Collects what a window repaints.
class CRepaints : public QObject {
public:
    explicit CRepaints(CStage& stage) { stage.viewport()->installEventFilter(this); }

    QRect take()
    {
        // The scene notices a change in one turn of the event loop, and the window paints it in the next.
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
        return std::exchange(_painted, {});
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            _painted |= static_cast<QPaintEvent*>(event)->rect();
        return false;
    }

private:
    QRect _painted;
};

TEST_F(Painting, TheAreaFillsTheWindowBetweenBlackBars)
{
    root.add<CShapeNode>(QRectF(-500, -500, 2000, 2000), rgb(0xFFFFFF));
    const std::pair<QSize, QRect> windows[] = {
        {{600, 450}, {0, 0, 600, 450}}, {{1001, 450}, {200, 0, 600, 450}}, {{803, 900}, {0, 149, 803, 602}}};
    // 1001 x 450 keeps scale 1 and leaves 401 pixels, 200 of them on the left; 803 x 900 is scaled
    // by 803 / 600 to a height of 602, which leaves 298, 149 of them above.
    for (const auto& [window, area] : windows)
        EXPECT_EQ(inkOf(user.picture(window)), area) << window.width();
}

TEST_F(Painting, APictureIsMadeOnceForEachSizeAndOnlyWhenItIsDrawn)
{
    int renderings = 0;
    const CPicture picture({40, 20}, [&] {
        ++renderings;
        return filled({120, 60}, Qt::white);
    });
    // Both nodes have their middle at about (100, 50) and share the picture. The first one's
    // corner, at 80.2 units or 160.4 pixels, has to land on pixel 160, or the ink would be wider
    // than 80.
    root.add<CPictureNode>(picture)->centreAt(100.2, 50.2);
    root.add<CPictureNode>(picture, CPictureNode::CENTRE)->setPos(100, 50);
    EXPECT_EQ(renderings, 0);

    EXPECT_EQ(inkOf(user.picture()), QRect(160, 80, 80, 40));
    user.picture();
    EXPECT_EQ(renderings, 1);
    EXPECT_EQ(inkOf(user.picture({900, 675})), QRect(120, 60, 60, 30));
    EXPECT_EQ(renderings, 2);
}

TEST_F(Painting, ThePixelsKeptForDrawingAgainHaveRoomForAFewPicturesThatFillTheWindowAtItsPresentSize)
{
    // A picture that fills a window of 2400 x 1800 takes 16.5 MiB, one of 1200 x 900 a quarter of it.
    constexpr qsizetype MIB = qsizetype{1} << 20;
    QList<CPictureNode*> screens;
    for (const Qt::GlobalColor colour : {Qt::red, Qt::green, Qt::blue, Qt::white})
        screens.append(root.add<CPictureNode>(CPicture(filled({WIDTH, HEIGHT}, colour))));
    const auto showEach = [&](QSize window) {
        for (CPictureNode* screen : screens) {
            screen->raise();
            user.picture(window);
        }
    };

    showEach({2400, 1800});
    EXPECT_GT(CPicture::cachedBytes(), MIB * 4 * 16);
    showEach({1200, 900});
    // Four small ones take 16.5 MiB; with even one large one kept the sum would be 33, so the
    // cache must have dropped those of the former size.
    EXPECT_LT(CPicture::cachedBytes(), 22 * MIB);
    EXPECT_EQ(user.colourAt({300, 225}), Qt::white);
}

TEST_F(Painting, AnEmbeddedPictureIsMeasuredInUnitsAndAWrongNameFailsAtOnce)
{
    EXPECT_EQ(CPicture("RImageCard0006").size(), QSizeF(60, 80));
    EXPECT_EQ(CPicture("RImageCard0006"), CPicture("RImageCard0006"));
    EXPECT_THROW(CPicture("RImageNothing"), std::out_of_range);
}

TEST_F(Painting, OnlyWhatHasChangedIsRepainted)
{
    root.add<CPictureNode>(CPicture(filled({WIDTH, HEIGHT}, Qt::darkGreen)));
    auto* label = root.add<CTextNode>(CTextStyle(), QSizeF(50, 20));
    label->setSoftened(true);
    label->setText("one");
    CRepaints repaints(stage);
    stage.show();
    user.move({10, 10});
    ASSERT_FALSE(repaints.take().isEmpty());

    clock.advanceFrames(10);
    label->setText("one");
    EXPECT_TRUE(repaints.take().isEmpty());

    label->setText("two");
    // The label covers 100 x 40 pixels; the rest is room for its softened edge. contains() is
    // false for a null rectangle, so no repaint at all fails too.
    EXPECT_TRUE(QRect(0, 0, 110, 50).contains(repaints.take()));
}

TEST_F(Painting, ChangesApartArePaintedEachOnItsOwnAndManyAsOneRectangle)
{
    root.add<CPictureNode>(CPicture(filled({WIDTH, HEIGHT}, Qt::darkGreen)));
    std::vector<CShapeNode*> squares;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column)
            squares.push_back(root.add<CShapeNode>(QRectF(40 + 150 * column, 40 + 150 * row, 20, 20), rgb(0xFFFFFF)));
    }
    CRepaints repaints(stage);
    stage.show();
    repaints.take();

    // What the window holds, with every pixel that was not painted since marked.
    auto* const held = static_cast<QImage*>(stage.backingStore()->paintDevice());
    const auto repaint = [&](std::span<CShapeNode* const> changed) {
        // Magenta is in no node, so where it is still found the window painted nothing.
        held->fill(Qt::magenta);
        for (CShapeNode* square : changed)
            square->drawRect(square->bounds(), rgb(0x0000FF));
        repaints.take();
    };
    const auto heldAt = [&](QPointF position) { return held->pixelColor((2 * position).toPoint()); };

    repaint(std::span(squares).first(2));
    EXPECT_EQ(heldAt({50, 50}), QColor(Qt::blue));
    EXPECT_EQ(heldAt({200, 50}), QColor(Qt::blue));
    // (125, 50) lies between the first two squares, which end at 60 and begin at 190; unpainted,
    // it shows that each was painted alone.
    EXPECT_EQ(heldAt({125, 50}), QColor(Qt::magenta));

    repaint(squares);
    EXPECT_EQ(heldAt({500, 350}), QColor(Qt::blue));
    // With twelve changes the gap is painted as well: the background is back there.
    EXPECT_EQ(heldAt({125, 50}), QColor(Qt::darkGreen));
}

TEST_F(Painting, FiltersReachTheChildrenAndFollowTheirChanges)
{
    CNode* group = root.add();
    auto* shape = group->add<CShapeNode>(QRectF(100, 100, 100, 100), rgb(0x6400F0));
    group->setBrightened(true);
    // The colour (100, 0, 240) comes out 1.3 times as bright: 130, 0, and 312 cut to 255.
    EXPECT_EQ(user.colourAt({150, 150}), QColor(130, 0, 255));

    shape->drawRect({100, 100, 100, 100}, rgb(0x00C800));
    EXPECT_EQ(user.colourAt({150, 150}), QColor(0, 255, 0));

    group->setBrightened(false);
    group->setSoftened(true);
    EXPECT_EQ(user.colourAt({150, 150}), QColor(0, 200, 0));
    // Just outside the shape's edge at 100, where softening lets a little of the green out.
    EXPECT_NEAR(user.colourAt({99.75, 150}).green(), 23, 1);

    shape->setDropShadow({.distance = 20, .angle = 90, .colour = 0xFF0000, .opacity = 0.5, .blur = 4});
    EXPECT_EQ(user.colourAt({150, 150}), QColor(0, 200, 0));
    // The shadow lies 20 lower, from 120 to 220. At 210 it is full, half of 255; at 220, its
    // blurred edge, about half of that; above the shape there is none.
    EXPECT_NEAR(user.colourAt({150, 210}).red(), 128, 2);
    EXPECT_NEAR(user.colourAt({150, 220}).red(), 60, 10);
    EXPECT_EQ(user.colourAt({150, 95}), QColor(Qt::black));
}

TEST_F(Painting, AGroupFadesWithoutItsChildrenShowingThroughOneAnother)
{
    CNode* screen = root.add();
    screen->fadeAsOne();
    CNode* table = screen->add();
    table->fadeAsOne();
    table->setPos(100, 100);
    table->add<CShapeNode>(QRectF(0, 0, 100, 100), rgb(0xC80000));
    table->add<CShapeNode>(QRectF(0, 0, 100, 100), rgb(0x0000C8));

    // Blue is 200 * outer * inner, so 0.5 and 0.5 give 50. Were the shapes faded one by one, red
    // would show through the blue.
    const std::tuple<qreal, qreal, int> fades[] = {{0.5, 1, 100}, {0.5, 0.5, 50}, {0, 0.5, 0}, {1, 1, 200}};
    for (const auto& [outer, inner, blue] : fades) {
        screen->setOpacity(outer);
        table->setOpacity(inner);
        const QColor colour = user.colourAt({190, 190});
        EXPECT_EQ(colour.red(), 0) << outer << " " << inner;
        EXPECT_NEAR(colour.blue(), blue, 2) << outer << " " << inner;
    }
}

TEST_F(Painting, TextFollowsItsStyleSheetAndWraps)
{
    auto* styled = root.add<CTextNode>(CTextStyle(), QSizeF(200, 0));
    styled->setStyleSheet(".name { font-family: Verdana, sans-serif; font-size: 8; color: #FFF; text-align: center; }");
    styled->setHtml("<p class=\"name\">Tom &amp; Анна</p>");
    auto* plain = root.add<CTextNode>(CTextStyle{"Verdana", 8});
    plain->setText("Tom & Анна");
    // Hidden, so that the ink below is that of the styled text alone.
    plain->hide();
    EXPECT_EQ(styled->text(), plain->text());
    EXPECT_EQ(styled->textWidth(), plain->textWidth());
    EXPECT_EQ(styled->textHeight(), plain->textHeight());
    EXPECT_NEAR(inkOf(user.picture()).center().x(), 200, 2);

    plain->setSize({40, 0});
    plain->setWordWrap(true);
    EXPECT_LE(plain->textWidth(), 36);
    EXPECT_EQ(plain->textHeight(), 2 * styled->textHeight());

    // QFontInfo names the family really used, not the one asked for.
    EXPECT_EQ(QFontInfo(CTextStyle{"Mistral"}.font()).family(), "PT Serif");
}

TEST_F(Painting, MarkupOpensNoFile)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(filled({50, 50}, Qt::white).save(folder.filePath("secret.png")));
    QFile sheet(folder.filePath("secret.css"));
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly) && sheet.write("p { color: white; }") > 0 && sheet.flush());

    auto* description = root.add<CTextNode>(CTextStyle(), QSizeF(300, 80));
    for (const QString markup :
         {"<img src='%1.png'><img src='%1.png' width=40>", "<table background='%1.png'><tr><td>black</td></tr></table>",
          "<p style='background-image: url(%1.png)'>black</p>",
          "<link rel=stylesheet type='text/css' href='%1.css'/><p>black</p>",
          "<style>@import url(%1.css);</style><p>black</p>"}) {
        for (const char* scheme : {"", "file://"}) {
            description->setHtml(markup.arg(scheme + folder.filePath("secret")));
            // The text is black on black, so ink appears only if the white picture or the style
            // sheet's white was loaded.
            EXPECT_TRUE(inkOf(user.picture({WIDTH, HEIGHT})).isEmpty()) << description->source();
        }
    }
}

} // namespace
} // namespace vesk
