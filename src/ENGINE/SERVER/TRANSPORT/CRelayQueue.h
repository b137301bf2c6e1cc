#pragma once

#include "ENGINE/PROTOCOL/CMessage.h"
#include "PLATFORM/CTimer.h"

#include <deque>

namespace vesk {

/// The requests that wait to be relayed to another server. Only the head is in flight, and it is sent again once a
/// watchdog period until it is answered, so the server may carry it out more than once. Whoever handles a signal may
/// call back into the queue.
class CRelayQueue : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t MAX_FRAMES = 100;
    static constexpr auto WATCHDOG_PERIOD = std::chrono::seconds(10);

    /// `errorPrefix` begins the lines that the queue writes to the log of the server's mistakes.
    explicit CRelayQueue(QString errorPrefix);

    bool isEmpty() const { return _frames.empty(); }

    /// The frame in flight, or null.
    const CMessage* head() const { return _frames.empty() ? nullptr : &_frames.front(); }

    /// Serves MSG_CLEANUP and queues any other request, unless an equal one waits or the queue is full.
    void takeRequest(const CMessage& request);

    /// Passes on the answer to the head and sends the next frame. Any other reply is dropped. A reply of a kind that
    /// cannot answer the head comes from a broken server: what it says is not obeyed, and the head is answered as a
    /// failed exchange in its place.
    void takeReply(const CMessage& reply);

    /// Sends the head, with a whole period for its answer to come.
    void restart();

    /// The server is heard: the head is sent again only a whole period from now.
    void postpone();

    void clear();

Q_SIGNALS:
    void frameDue(const vesk::CMessage& frame);
    void answered(const vesk::CMessage& reply);
    /// Every frame has been dropped, the one in flight among them: none of them is answered any more.
    void cleared();

private:
    int generateFrameID();
    bool findFrame(const CMessage& request) const;
    void sendFrame();
    void onWatchdogTimerEvent();

    QString _errorPrefix;
    std::deque<CMessage> _frames;
    int _frameID = 0;
    CTimer _watchdog{WATCHDOG_PERIOD};
};

} // namespace vesk
