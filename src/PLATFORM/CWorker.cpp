#include "PLATFORM/CWorker.h"

namespace vesk {

CWorker::CWorker(std::function<void()> setUp, std::function<void()> tearDown)
    : _setUp(std::move(setUp))
    , _tearDown(std::move(tearDown))
{
    _inbox.moveToThread(this);
}

CWorker::~CWorker()
{
    // A plain quit() would overtake the messages that are still waiting.
    QMetaObject::invokeMethod(
        &_inbox, [this] { quit(); }, Qt::QueuedConnection);
    wait();
}

void CWorker::run()
{
    _setUp();
    exec();
    _tearDown();
}

} // namespace vesk
