#pragma once

#include "ENGINE/MODEL/CGameTimer.h"

namespace vesk {

/// A question that the client repeats. It is not asked again while it is unanswered, nor while it is held.
class CPoll : public CGameTimer {
    Q_OBJECT

public:
    explicit CPoll(CClock::Duration interval = std::chrono::seconds(1))
        : CGameTimer(interval)
    {
        connect(this, &CTimer::tick, this, [this] {
            if (!held && !std::exchange(busy, true))
                Q_EMIT due();
        });
    }

    /// Starts it without waiting for the answer to an earlier question.
    void restart()
    {
        busy = false;
        start();
    }

    /// Unlike the busy mark, no reply or notice clears it.
    bool held = false;

Q_SIGNALS:
    void due();
};

/// The server never pushes, so these are how the client learns what the other players do.
struct CClientPolls {
    CPoll newGame;
    CPoll snapshot;
    CPoll rating{std::chrono::seconds(5)};
    CPoll availableGames;
    CPoll chat;

    /// For when requests have failed or were dropped, and their answers will never come.
    void free()
    {
        for (CPoll* poll : {&newGame, &snapshot, &rating, &availableGames, &chat})
            poll->busy = false;
    }

    /// Lets the polls of games, the only ones that are ever held, ask again.
    void release()
    {
        for (CPoll* poll : {&newGame, &snapshot, &availableGames})
            poll->held = poll->busy = false;
    }
};

} // namespace vesk
