#include "PLATFORM/DEVICES/CViewfinder.h"

#include "PLATFORM/CTimer.h"

#include <QApplication>
#include <QCamera>
#include <QGridLayout>
#include <QMediaCaptureSession>
#include <QVideoSink>

namespace vesk {

namespace {

constexpr QSize PREVIEW_SIZE(400, 300);
constexpr std::chrono::seconds FIRST_FRAME_PATIENCE(5);

} // namespace

/// The default camera's pictures, for as long as the camera is on. GStreamer cannot stop a camera whose start is still
/// under way: the stop waits for the streaming threads, and they for a sink that waits for its pipeline to play, which
/// the stop has cut it off from. Once a second picture has come through, the sink plays and the stop cannot hang; so
/// a feed that is let go before that stays, unseen, until then, or until its camera fails, or at the latest until the
/// application ends.
class CCameraFeed : public QObject {
    Q_OBJECT

public:
    CCameraFeed()
        : QObject(qApp)
    {
        // The sink first: one put in after the camera has started makes the pipeline negotiate again while it starts,
        // and that may leave it stuck before it plays.
        _session.setVideoSink(&_sink);
        _session.setCamera(&_camera);
        connect(&_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            if (frame.isValid() && ++_pictures == SETTLED)
                settle();
        });
        connect(&_camera, &QCamera::errorOccurred, this, &CCameraFeed::settle);
    }

    /// A feed that is still on, if there is one. Two pipelines, one starting while the other stops, may stall the
    /// one that starts.
    static const CCameraFeed* anyOn() { return qApp->findChild<CCameraFeed*>({}, Qt::FindDirectChildrenOnly); }

    const QVideoSink& sink() const { return _sink; }
    const QCamera& camera() const { return _camera; }

    void start() { _camera.start(); }

    /// Tells `user` nothing more, and deletes the feed as soon as its camera can be stopped.
    void release(const QObject* user)
    {
        _sink.disconnect(user);
        _camera.disconnect(user);
        _released = true;
        if (_settled)
            deleteLater();
    }

private:
    static constexpr int SETTLED = 2;

    void settle()
    {
        _settled = true;
        if (_released)
            deleteLater();
    }

    // Before the pipeline's parts, which report as they are taken apart.
    int _pictures = 0;
    bool _settled = false;
    bool _released = false;
    QVideoSink _sink;
    QCamera _camera{this};
    QMediaCaptureSession _session;
};

CViewfinder::CViewfinder(const CCamera::Texts& texts, QWidget* parent)
    : QDialog(parent)
    , _buttonShoot(texts.shoot)
    , _buttonCancel(texts.cancel)
{
    setWindowTitle(texts.title);
    _preview.setFixedSize(PREVIEW_SIZE);
    _preview.setAlignment(Qt::AlignCenter);
    _preview.setStyleSheet("background: black");
    _buttonCancel.setAutoDefault(false);
    _buttonShoot.setDefault(true);
    _buttonShoot.setEnabled(false);

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(&_preview, 0, 0, 1, 2);
    layout->addWidget(&_buttonCancel, 1, 0);
    layout->addWidget(&_buttonShoot, 1, 1);

    connect(&_buttonShoot, &QPushButton::clicked, this, &CViewfinder::shoot);
    connect(&_buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

CViewfinder::~CViewfinder()
{
    letCameraGo();
}

void CViewfinder::open()
{
    QDialog::open();
    switchCameraOn();
    // A camera that is busy, forbidden or unplugged often reports nothing at all.
    CTimer::singleShot(FIRST_FRAME_PATIENCE, this, [this] {
        if (_frame.isNull())
            reject();
    });
}

void CViewfinder::done(int result)
{
    // A failure may be reported more than once.
    if (!isVisible())
        return;
    letCameraGo();
    QDialog::done(result);
}

void CViewfinder::switchCameraOn()
{
    if (!isVisible())
        return;
    if (const CCameraFeed* last = CCameraFeed::anyOn()) {
        // Asked again once its destruction is over, when it is no longer found.
        connect(last, &QObject::destroyed, this,
                [this] { QMetaObject::invokeMethod(this, &CViewfinder::switchCameraOn, Qt::QueuedConnection); });
        return;
    }
    _feed = new CCameraFeed;
    connect(&_feed->sink(), &QVideoSink::videoFrameChanged, this, &CViewfinder::showFrame);
    connect(&_feed->camera(), &QCamera::errorOccurred, this, &QDialog::reject);
    _feed->start();
}

void CViewfinder::letCameraGo()
{
    if (_feed)
        std::exchange(_feed, nullptr)->release(this);
}

void CViewfinder::showFrame(const QVideoFrame& frame)
{
    const QImage image = frame.toImage();
    if (image.isNull())
        return;
    _frame = image;
    _buttonShoot.setEnabled(true);
    // People expect to see themselves as in a mirror; the photo itself is not mirrored.
    _preview.setPixmap(QPixmap::fromImage(image.scaled(PREVIEW_SIZE, Qt::KeepAspectRatio).mirrored(true, false)));
}

/// The frame on show is far larger than an avatar already, and it is what the user saw when pressing.
void CViewfinder::shoot()
{
    const QString path = _folder.filePath("photo.jpg");
    if (_folder.isValid() && _frame.save(path))
        _photo = path;
    done(_photo ? Accepted : Rejected);
}

} // namespace vesk

#include "CViewfinder.moc"
