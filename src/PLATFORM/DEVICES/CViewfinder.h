#pragma once

#include "PLATFORM/DEVICES/CCamera.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVideoFrame>

namespace vesk {

class CCameraFeed;

/// A small window with the default camera's live picture and buttons to shoot and to cancel. A failure cancels it.
class CViewfinder : public QDialog {
public:
    CViewfinder(const CCamera::Texts& texts, QWidget* parent);
    ~CViewfinder() override;

    /// The file of the picture taken. It is deleted with the viewfinder.
    const std::optional<QString>& photo() const { return _photo; }

    void open() override;
    /// Closes at once, whatever the camera is doing; the camera is switched off as soon as that is safe.
    void done(int result) override;

private:
    void showFrame(const QVideoFrame& frame);
    void shoot();
    void switchCameraOn();
    void letCameraGo();

    QLabel _preview;
    QPushButton _buttonShoot;
    QPushButton _buttonCancel;
    CCameraFeed* _feed = nullptr;
    QImage _frame;
    QTemporaryDir _folder;
    std::optional<QString> _photo;
};

} // namespace vesk
