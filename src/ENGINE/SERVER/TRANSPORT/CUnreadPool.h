#pragma once

#include "PLATFORM/CRepeatLog.h"

#include <QTimer>

namespace vesk {

/// What the LAN host's guests may hold together of requests that have not come whole. Each guest may hold a little of
/// its own besides, so that a crowd that fills the pool cannot shut out the guests that ask for little.
class CUnreadPool {
public:
    /// One guest's part, given back when the share goes.
    class CShare {
    public:
        explicit CShare(CUnreadPool& pool)
            : _pool(pool)
        {}
        ~CShare() { hold(0); }
        Q_DISABLE_COPY_MOVE(CShare)

        /// False, and the share stays as it was, when the guests would then hold more than the pool.
        bool hold(qsizetype bytes);

    private:
        CUnreadPool& _pool;
        qsizetype _held = 0;
    };

    CUnreadPool();
    Q_DISABLE_COPY_MOVE(CUnreadPool)

private:
    bool move(qsizetype from, qsizetype to);

    qsizetype _held = 0;    ///< by all guests, their own parts included
    qsizetype _charged = 0; ///< beyond their own parts
    qsizetype _peak = 0;    ///< of what they held since the memory was last given back
    CRepeatLog _refusals;
    QTimer _giveBack; ///< so that a crowd that leaves at once gives it back once
};

} // namespace vesk
