#pragma once

#include "ENGINE/MODEL/CGameTimer.h"

#include <array>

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

    /// Starts it without waiting for the answer to an earlier question, nor for being let go.
    void restart()
    {
        held = busy = false;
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

    /// The games' polls ask nothing more of games that the user has left, until they are started again.
    void hold()
    {
        for (CPoll* poll : games())
            poll->held = true;
    }

    /// Lets the polls of games, the only ones that are ever held, ask again.
    void release()
    {
        for (CPoll* poll : games())
            poll->held = poll->busy = false;
    }

private:
    std::array<CPoll*, 3> games() { return {&newGame, &snapshot, &availableGames}; }
};

} // namespace vesk
