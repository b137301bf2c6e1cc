#include "PLATFORM/SCENE/CStage.h"

#include "PLATFORM/SCENE/CKeyRouter.h"
#include "PLATFORM/SCENE/CPointerRouter.h"

#include <QScreen>

namespace vesk {

namespace {

constexpr QSize AREA_SIZE(WIDTH, HEIGHT);
constexpr QSize LARGEST_OPENING_SIZE = 2 * AREA_SIZE;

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
    // Qt copies pixels several times faster into one rectangle than into a region of many.
    setViewportUpdateMode(BoundingRectViewportUpdate);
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

    // A view has nothing to scroll, and adds no offset, when its scene is the first pixel of the window.
    setSceneRect(transform().inverted().mapRect(QRectF(0, 0, 1, 1)));
}

} // namespace vesk
