/*
 * Counts the bytes of unfinished requests that guests hold and lets guests go when their shared
 * part would pass MAX_UNREAD_SIZE. CShare::hold() leads to move(), which makes room through
 * largestBesides() before it updates the totals. Each share stands in _shares for as long as it
 * lives, so the pool must outlive its shares.
 */
#include "ENGINE/SERVER/TRANSPORT/CUnreadPool.h"

#include "ENGINE/SERVER/TRANSPORT/Limits.h"
#include "PLATFORM/Log.h"
#include "PLATFORM/Memory.h"

#include <algorithm>

namespace vesk {

namespace {

// The first GUEST_UNREAD_SIZE bytes cost nothing: 100 KiB held is charged as 36 KiB, and 64 KiB or
// less as 0.
qsizetype chargeOf(qsizetype held)
{
    return std::max(held - GUEST_UNREAD_SIZE, qsizetype{0});
}

void logLettingGo(const char* whom)
{
    debugLog(QString("REMOTE CLIENT ERROR: the guests would hold more than %1 bytes of requests that have not come "
                     "whole, so %2 is let go")
                 .arg(MAX_UNREAD_SIZE)
                 .arg(whom));
}

} // namespace

CUnreadPool::CShare::CShare(CUnreadPool& pool, std::function<void()> letGo)
    : _pool(pool)
    , _letGo(std::move(letGo))
{
    _pool._shares.push_back(this);
}

CUnreadPool::CShare::~CShare()
{
    // Takes the share's bytes out of the totals; a move to 0 never raises the charge, so it cannot
    // be refused.
    _pool.move(*this, 0);
    std::erase(_pool._shares, this);
}

bool CUnreadPool::CShare::hold(qsizetype bytes)
{
    return _pool.move(*this, bytes);
}

CUnreadPool::CUnreadPool()
{
    _giveBack.setSingleShot(true);
    _giveBack.callOnTimeout([this] {
        giveBackFreeMemory();
        _peak = _held;
    });
}

bool CUnreadPool::move(CShare& share, qsizetype to)
{
    const qsizetype charge = chargeOf(to) - chargeOf(share._held);
    while (charge > 0 && _charged + charge > MAX_UNREAD_SIZE) {
        CShare* largest = largestBesides(share);
        // On a tie the other guest goes; the asker is refused only when it would hold strictly
        // more.
        if (!largest || largest->_held < to) {
            logLettingGo("the one that asks for the most");
            return false;
        }
        logLettingGo("the one that holds the most");
        // Emptied before its callback runs, so the next pass sees the freed room.
        move(*largest, 0);
        largest->_letGo();
    }
    _charged += charge;
    _held += to - share._held;
    share._held = to;
    _peak = std::max(_peak, _held);
    // Starting a running timer restarts it, so a burst of releases ends in one call.
    if (_peak - _held >= WORTH_GIVING_BACK)
        _giveBack.start();
    return true;
}

CUnreadPool::CShare* CUnreadPool::largestBesides(const CShare& share) const
{
    CShare* largest = nullptr;
    for (CShare* other : _shares) {
        // Guests within their own part are passed over, since emptying them would free no charge.
        if (other != &share && chargeOf(other->_held) > 0 && (!largest || other->_held > largest->_held))
            largest = other;
    }
    return largest;
}

} // namespace vesk
