#pragma once

#include <QTimer>

#include <functional>
#include <vector>

namespace vesk {

/// What the LAN host's guests may hold together of requests that have not come whole. Each guest may hold a little of
/// its own besides, so that a crowd that fills the pool cannot shut out the guests that ask for little; and when the
/// pool is full, the guest that holds the most goes first, so that those who park large requests make room for those
/// who finish theirs.
class CUnreadPool {
public:
    /// One guest's part, given back when the share goes.
    class CShare {
    public:
        /// `letGo` ends the guest's connection when it holds the most of a full pool; its share is empty by then.
        CShare(CUnreadPool& pool, std::function<void()> letGo);
        ~CShare();
        Q_DISABLE_COPY_MOVE(CShare)

        /// False, and the share stays as it was, when the guests would then hold more than the pool and this one would
        /// hold the most of them.
        bool hold(qsizetype bytes);

    private:
        friend class CUnreadPool;

        CUnreadPool& _pool;
        std::function<void()> _letGo;
        qsizetype _held = 0;
    };

    CUnreadPool();
    Q_DISABLE_COPY_MOVE(CUnreadPool)

private:
    bool move(CShare& share, qsizetype to);
    CShare* largestBesides(const CShare& share) const;

    std::vector<CShare*> _shares;
    qsizetype _held = 0;    ///< by all guests, their own parts included
    qsizetype _charged = 0; ///< beyond their own parts
    qsizetype _peak = 0;    ///< of what they held since the memory was last given back
    QTimer _giveBack;       ///< so that a crowd that leaves at once gives it back once
};

} // namespace vesk
