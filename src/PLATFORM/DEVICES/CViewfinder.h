#pragma once

#include "PLATFORM/DEVICES/CCamera.h"

#include <QCamera>
#include <QDialog>
#include <QLabel>
#include <QMediaCaptureSession>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>

namespace vesk {

/// A small window with the default camera's live picture and buttons to shoot and to cancel. A failure cancels it.
class CViewfinder : public QDialog {
public:
    CViewfinder(const CCamera::Texts& texts, QWidget* parent);

    /// The file of the picture taken. It is deleted with the viewfinder.
    const std::optional<QString>& photo() const { return _photo; }

    void open() override;
    void done(int result) override;

private:
    void showFrame(const QVideoFrame& frame);
    void shoot();

    QLabel _preview;
    QPushButton _buttonShoot;
    QPushButton _buttonCancel;
    QVideoSink _sink;
    QCamera _camera;
    QMediaCaptureSession _session;
    QImage _frame;
    QTemporaryDir _folder;
    std::optional<QString> _photo;
};

} // namespace vesk
