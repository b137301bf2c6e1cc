// A program that ends as the game does, in the middle of a crowded table: the music plays, every short sound that the
// table has loops on a channel of its own, and each is also heard again and again as cards land, kept for the next.
#include "PLATFORM/DEVICES/Application.h"
#include "PLATFORM/DEVICES/CAudio.h"

#include <QApplication>
#include <QTimer>

#include <array>
#include <chrono>
#include <memory>
#include <vector>

int main(int argc, char** argv)
{
    using namespace vesk;
    using namespace std::chrono_literals;

    runApplication(argc, argv, [] {
        const std::unique_ptr<CSoundChannel> music = CAudio::instance().play("RMusicBg_0", 0.3, CAudio::Repeat::ONCE);
        constexpr std::array SOUNDS{"RSoundCallA",     "RSoundCallB",       "RSoundCallC",       "RSoundCallD",
                                    "RSoundShuffling", "RSoundGameOverWin", "RSoundGameOverLose"};
        std::vector<std::unique_ptr<CSoundChannel>> loops;
        loops.reserve(SOUNDS.size());
        for (const char* sound : SOUNDS)
            loops.push_back(CAudio::instance().play(sound, 0.5, CAudio::Repeat::LOOP));
        constexpr int LANDINGS = 50;
        int landed = 0;
        QTimer landing;
        QObject::connect(&landing, &QTimer::timeout, [&] {
            CAudio::instance().playEffect(SOUNDS.at(landed % SOUNDS.size()));
            if (++landed == LANDINGS)
                QApplication::quit();
        });
        landing.start(10ms);
        return QApplication::exec();
    });
}
