#include "ENGINE/SERVER/TRANSPORT/CUnreadPool.h"

#include "ENGINE/SERVER/TRANSPORT/Limits.h"
#include "PLATFORM/Memory.h"

namespace vesk {

namespace {

/// Less than this is not worth the time it takes to give back.
constexpr qsizetype GIVE_BACK_STEP = qsizetype{8} << 20;

qsizetype chargeOf(qsizetype held)
{
    return std::max(held - GUEST_UNREAD_SIZE, qsizetype{0});
}

} // namespace

bool CUnreadPool::CShare::hold(qsizetype bytes)
{
    if (!_pool.move(_held, bytes))
        return false;
    _held = bytes;
    return true;
}

CUnreadPool::CUnreadPool()
{
    _giveBack.setSingleShot(true);
    _giveBack.callOnTimeout([this] {
        giveBackFreeMemory();
        _peak = _held;
    });
}

bool CUnreadPool::move(qsizetype from, qsizetype to)
{
    const qsizetype charge = chargeOf(to) - chargeOf(from);
    if (charge > 0 && _charged + charge > MAX_UNREAD_SIZE) {
        _refusals.write("REMOTE CLIENT ERROR: the guests hold more than " + QString::number(MAX_UNREAD_SIZE) +
                        " bytes of requests that have not come whole");
        return false;
    }
    _charged += charge;
    _held += to - from;
    _peak = std::max(_peak, _held);
    if (_peak - _held >= GIVE_BACK_STEP)
        _giveBack.start();
    return true;
}

} // namespace vesk
