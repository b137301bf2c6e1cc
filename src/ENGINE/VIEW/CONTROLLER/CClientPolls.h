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

/// The polls of the game that the user creates, joins or plays: the lobby starts them, and they are the only polls
/// that are ever held.
struct CGamePolls {
    CPoll newGame;
    CPoll snapshot;
    CPoll availableGames;

    /// They ask nothing more of games that the user has left, until they are started again.
    void hold()
    {
        for (CPoll* poll : all())
            poll->held = true;
    }

    /// Lets them ask again.
    void release()
    {
        for (CPoll* poll : all())
            poll->held = poll->busy = false;
    }

    std::array<CPoll*, 3> all() { return {&newGame, &snapshot, &availableGames}; }
};

/// The server never pushes, so these are how the client learns what the other players do.
struct CClientPolls {
    CGamePolls games;
    CPoll rating{std::chrono::seconds(5)};
    CPoll chat;

    /// For when requests have failed or were dropped, and their answers will never come.
    void free()
    {
        for (CPoll* poll : games.all())
            poll->busy = false;
        rating.busy = chat.busy = false;
    }
};

} // namespace vesk
