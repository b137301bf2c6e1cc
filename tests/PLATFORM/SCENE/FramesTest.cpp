#include "support/scene/CStageTest.h"

namespace vesk {
namespace {

/// A listener that stays busy for so many frames, asking for the next one at each.
class Frames : public CStageTest {
protected:
    Frames()
    {
        QObject::connect(&stage, &CStage::frame, [this] {
            _brought.append(static_cast<int>((clock.elapsed() - _start) / CClock::FRAME));
            if (_busy <= 0)
                return;
            --_busy;
            if (_busy > 0)
                stage.requestFrame();
        });
        clock.advanceFrames(1);
    }

    void beBusyFor(int frames)
    {
        _busy = frames;
        _start = clock.elapsed();
        stage.requestFrame();
    }

    QList<int> brought() { return std::exchange(_brought, {}); }

private:
    QList<int> _brought;
    int _busy = 0;
    CClock::Duration _start{};
};

TEST_F(Frames, ComeOneAfterAnotherWhileSomebodyAsksAndNotAtAllOtherwise)
{
    brought();
    clock.advanceFrames(60);
    EXPECT_TRUE(brought().isEmpty());

    clock.advance(CClock::FRAME / 3);
    beBusyFor(5);
    clock.advanceFrames(60);
    EXPECT_EQ(brought(), QList<int>({1, 2, 3, 4, 5}));

    // Whoever asks in the meantime is answered on the same frames.
    beBusyFor(3);
    clock.advanceFrames(1);
    stage.requestFrame();
    clock.advanceFrames(60);
    EXPECT_EQ(brought(), QList<int>({1, 2, 3}));
}

} // namespace
} // namespace vesk
