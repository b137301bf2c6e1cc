#include "PLATFORM/DEVICES/CViewfinder.h"

#include "PLATFORM/CTimer.h"

#include <QGridLayout>

namespace vesk {

namespace {

constexpr QSize PREVIEW_SIZE(400, 300);
constexpr std::chrono::seconds FIRST_FRAME_PATIENCE(5);

} // namespace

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

    _session.setCamera(&_camera);
    _session.setVideoSink(&_sink);

    connect(&_sink, &QVideoSink::videoFrameChanged, this, &CViewfinder::showFrame);
    connect(&_buttonShoot, &QPushButton::clicked, this, &CViewfinder::shoot);
    connect(&_buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Queued, because closing stops the camera that is reporting.
    connect(&_camera, &QCamera::errorOccurred, this, &QDialog::reject, Qt::QueuedConnection);
}

void CViewfinder::open()
{
    QDialog::open();
    _camera.start();
    // A camera that is busy, forbidden or unplugged often reports nothing at all.
    CTimer::singleShot(FIRST_FRAME_PATIENCE, this, [this] {
        if (_frame.isNull())
            reject();
    });
}

void CViewfinder::done(int result)
{
    // A failure may be reported more than once, and after the window has closed.
    if (!isVisible())
        return;
    _camera.stop();
    QDialog::done(result);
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
