#include "PLATFORM/SCENE/CStage.h"

#include "PLATFORM/SCENE/CKeyRouter.h"
#include "PLATFORM/SCENE/CPicture.h"
#include "PLATFORM/SCENE/CPointerRouter.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QScreen>

#include <algorithm>
#include <numeric>
#include <vector>

namespace vesk {

namespace {

constexpr QSize AREA_SIZE(WIDTH, HEIGHT);
constexpr QSize LARGEST_OPENING_SIZE = 2 * AREA_SIZE;

/// More separate parts than this are painted as one rectangle that holds them all.
constexpr qsizetype MOST_PARTS = 8;

qint64 area(const QRect& rect)
{
    return qint64(rect.width()) * rect.height();
}

/// The rectangles that hold the touching pieces of `region`. They may cover a little more than the pieces.
std::vector<QRect> clusters(const QRegion& region)
{
    std::vector<QRect> parts(region.begin(), region.end());
    for (auto part = parts.begin(); part != parts.end();) {
        const QRect reach = part->adjusted(-1, -1, 1, 1);
        const auto touching = std::ranges::find_if(
            parts, [&](const QRect& other) { return &other != &*part && reach.intersects(other); });
        if (touching == parts.end()) {
            ++part;
            continue;
        }
        // The grown rectangle may now touch those that were looked at before it.
        *touching |= *part;
        parts.erase(part);
        part = parts.begin();
    }
    return parts;
}

/// The rectangles in which to paint `changed`: its separate parts, or when they are many or fill most of the space
/// between them, the one rectangle that holds them all.
std::vector<QRect> paintedParts(const QRegion& changed)
{
    const QRect whole = changed.boundingRect();
    if (changed.rectCount() > 4 * MOST_PARTS)
        return {whole};
    std::vector<QRect> parts = clusters(changed);
    const qint64 covered = std::accumulate(parts.begin(), parts.end(), qint64(0),
                                           [](qint64 sum, const QRect& part) { return sum + area(part); });
    if (qsizetype(parts.size()) > MOST_PARTS || 2 * covered > area(whole))
        return {whole};
    return parts;
}

/// Left free on the desktop for the window's title bar and borders, whose size is not known before it is shown.
constexpr QSize DECORATIONS(16, 48);

QSize openingSize(const QScreen& screen)
{
    const QSize room = (screen.availableSize() - DECORATIONS).boundedTo(LARGEST_OPENING_SIZE);
    return AREA_SIZE.scaled(room, Qt::KeepAspectRatio);
}

} // namespace

CStage::CStage()
    : _scene(AREA, this)
    , _pointer(std::make_unique<CPointerRouter>(*this))
    , _keys(std::make_unique<CKeyRouter>(*this))
    , _root(std::make_unique<CNode>())
{
    _scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    _scene.addItem(_root.get());
    _root->attach(*this);

    setScene(&_scene);
    setInteractive(false);
    setFrameShape(NoFrame);
    setBackgroundBrush(Qt::black);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // What changed, exactly: paintEvent() decides how to paint it.
    setViewportUpdateMode(MinimalViewportUpdate);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);

    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMinimumSize(AREA_SIZE / 2);
    resize(openingSize(*screen()));
    fitArea();

    connect(&_frames, &CTimer::tick, this, &CStage::bringFrame);
    // Whoever waits for the first frame gets it.
    requestFrame();
}

CStage::~CStage() = default;

CNode* CStage::focusNode() const
{
    return _keys->focus();
}

void CStage::setFocusNode(CNode* node)
{
    _keys->setFocus(node);
}

QVariant CStage::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return _keys->query(query);
}

bool CStage::viewportEvent(QEvent* event)
{
    return _pointer->route(*event) || QGraphicsView::viewportEvent(event);
}

void CStage::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    fitArea();
}

void CStage::keyPressEvent(QKeyEvent* event)
{
    _keys->press(*event);
}

void CStage::inputMethodEvent(QInputMethodEvent* event)
{
    _keys->compose(*event);
}

void CStage::focusInEvent(QFocusEvent* /*event*/)
{
    // QGraphicsView would switch the input method off, as it knows of no item with the focus.
    _keys->setFocus(_keys->focus());
}

bool CStage::focusNextPrevChild(bool next)
{
    _keys->moveFocus(next);
    return true;
}

void CStage::requestFrame()
{
    _frameAsked = true;
    _frames.start();
}

void CStage::bringFrame()
{
    _frameAsked = false;
    Q_EMIT frame();
    _pointer->updateHover();
    if (!_frameAsked)
        _frames.stop();
}

void CStage::lookUnderPointerSoon()
{
    // Once the changes of the moment are all made, without waking the stage for a frame.
    if (std::exchange(_hoverQueued, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            _hoverQueued = false;
            _pointer->updateHover();
        },
        Qt::QueuedConnection);
}

void CStage::paintEvent(QPaintEvent* event)
{
    // Qt blends pixels several times faster into one rectangle than into a region of many, where it clips every line
    // and shares the lines out among threads. Each part is painted as one rectangle, by narrowing the paint device's
    // own clip, which Qt has set to the whole region, to that part.
    QBackingStore* const store = backingStore();
    QPaintEngine* const engine = store ? store->paintDevice()->paintEngine() : nullptr;
    if (!engine || event->region().rectCount() == 1) {
        QGraphicsView::paintEvent(event);
        return;
    }
    const QRegion deviceClip = engine->systemClip();
    const QPointF offset = viewport()->mapTo(window(), QPoint());
    const qreal ratio = store->window()->devicePixelRatio();
    for (const QRect& part : paintedParts(event->region())) {
        engine->setSystemClip(QRectF((part.topLeft() + offset) * ratio, QSizeF(part.size()) * ratio).toAlignedRect());
        QPaintEvent partEvent(part);
        QGraphicsView::paintEvent(&partEvent);
    }
    engine->setSystemClip(deviceClip);
}

void CStage::drawForeground(QPainter* painter, const QRectF& /*exposed*/)
{
    // Whatever was drawn anew may have come under the pointer, or moved away from it. While frames come, the next one
    // looks again anyway.
    if (_pointer->inWindow() && !_frames.running())
        lookUnderPointerSoon();

    // Painting the bars over whatever sticks out is cheaper than clipping every node.
    painter->setWorldTransform({});
    for (const QRect& bar : QRegion(viewport()->rect()) - viewportTransform().mapRect(AREA).toRect())
        painter->fillRect(bar, backgroundBrush());
}

void CStage::fitArea()
{
    // On whole pixels, so that a background meets the bars exactly.
    const QSize area = AREA_SIZE.scaled(size(), Qt::KeepAspectRatio);
    const QPoint corner((width() - area.width()) / 2, (height() - area.height()) / 2);
    setTransform(QTransform(area.width() / AREA.width(), 0, 0, area.height() / AREA.height(), corner.x(), corner.y()));
    CPicture::fitCacheTo(area * devicePixelRatio());

    // A view has nothing to scroll, and adds no offset, when its scene is the first pixel of the window.
    setSceneRect(transform().inverted().mapRect(QRectF(0, 0, 1, 1)));
}

} // namespace vesk
