/*
 * Drives the file dialog and the camera's viewfinder as a user would, by finding the open modal
 * widget and working its buttons and fields. Both calls return at once and report later through a
 * callback bound to a context object. A QPointer to the window turns null when it is destroyed,
 * which is how the tests see that it has gone. The camera tests run only where no camera is
 * available.
 */
#include "PLATFORM/DEVICES/CCamera.h"
#include "PLATFORM/DEVICES/CFileDialog.h"
#include "support/CManualClock.h"
#include "support/TestProcess.h"
#include "support/Testing.h"

#include <QApplication>
#include <QCamera>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

namespace vesk {
namespace {

class FileDialog : public testing::Test {
protected:
    QFileDialog* open()
    {
        CFileDialog::instance().open({"Choose", "Images", {"*.png", "*.gif"}}, context.get(),
                                     [this](const QString& path) { chosen.append(path); });
        // Null when no dialog has opened or another modal widget is on top, so callers assert it.
        return qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    }

    // On the heap, so that a test can destroy it while the dialog is open.
    std::unique_ptr<QObject> context = std::make_unique<QObject>();
    QStringList chosen;
};

TEST_F(FileDialog, ReturnsAtOnceAndHandsOverTheChosenFile)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("фото 1.png");
    ASSERT_TRUE(QFile(path).open(QFile::WriteOnly));

    const QPointer dialog = open();
    ASSERT_TRUE(dialog);
    EXPECT_THAT(dialog->nameFilters(), testing::ElementsAre("Images (*.png *.gif)"));

    // fileNameEdit is the object name in Qt's own dialog, so a native one would not do here.
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
    // accept() is protected in QFileDialog but public in QDialog; the call is virtual and still
    // runs the file dialog's own.
    static_cast<QDialog*>(dialog)->accept();
    EXPECT_TRUE(waitUntil([&] { return dialog.isNull(); }));
    EXPECT_THAT(chosen, testing::ElementsAre(path));
}

TEST_F(FileDialog, GoesWithoutAWordWhenCancelledOrOrphaned)
{
    QPointer dialog = open();
    ASSERT_TRUE(dialog);
    dialog->reject();
    EXPECT_TRUE(waitUntil([&] { return dialog.isNull(); }));

    dialog = open();
    context.reset();
    EXPECT_TRUE(waitUntil([&] { return dialog.isNull(); }));
    EXPECT_THAT(chosen, testing::IsEmpty());
}

TEST(Camera, ThatGivesNoPictureEndsTheCaptureOnceWithoutAPhoto)
{
    if (CCamera::instance().available())
        GTEST_SKIP() << "a test does not switch a real camera on";

    CManualClock clock;
    QObject context;
    std::vector<std::optional<QString>> outcomes;
    CCamera::instance().capture({}, &context, [&](const auto& path) { outcomes.push_back(path); });
    clock.advance(5s);
    EXPECT_TRUE(waitUntil([] { return QApplication::topLevelWidgets().isEmpty(); }));
    EXPECT_THAT(outcomes, testing::ElementsAre(std::nullopt));
    EXPECT_TRUE(waitUntil([] { return qApp->findChildren<QCamera*>().isEmpty(); }));
}

// The camera's pipeline goes on starting for a while after the viewfinder opens, and a cancel may come at any moment
// of it, also while the camera of the last one is still being switched off.
TEST(Camera, CancelledWhileStartingClosesAtOnceAndSwitchesTheCameraOff)
{
    if (CCamera::instance().available())
        GTEST_SKIP() << "a test does not switch a real camera on";

    for (const auto moment : {0ms, 1ms, 3ms, 10ms, 30ms, 100ms, 300ms, 1000ms}) {
        SCOPED_TRACE(testing::Message() << moment.count() << " ms");
        QObject context;
        std::vector<std::optional<QString>> outcomes;
        CCamera::instance().capture({"Camera", "Shoot", "Cancel"}, &context,
                                    [&](const auto& path) { outcomes.push_back(path); });
        const QPointer viewfinder = QApplication::activeModalWidget();
        ASSERT_TRUE(viewfinder);
        if (moment > 0ms)
            runEventsFor(moment);

        for (auto* button : viewfinder->findChildren<QPushButton*>())
            if (button->text() == "Cancel")
                button->click();
        // The click hides the viewfinder but must not delete it yet, as it is still used here; its
        // destruction is awaited below.
        EXPECT_FALSE(viewfinder->isVisible());
        EXPECT_THAT(outcomes, testing::ElementsAre(std::nullopt));
        EXPECT_TRUE(waitUntil([&] { return viewfinder.isNull(); }));
        // Looked at again after the window has gone, for a late failure of the camera must not
        // report a second time.
        EXPECT_THAT(outcomes, testing::SizeIs(1));
    }
    EXPECT_TRUE(waitUntil([] { return qApp->findChildren<QCamera*>().isEmpty(); }));
}

} // namespace
} // namespace vesk
