#pragma once

#include "support/CManualClock.h"
#include "support/CRecordedAudio.h"
#include "support/CSeededRandom.h"
#include "support/app/CTraffic.h"
#include "support/app/FakeDevices.h"

namespace vesk {

/// All that lies outside the applications of one test, and that they share: time, chance and the devices.
struct CTestWorld {
    explicit CTestWorld(CRandom::result_type seed = 1)
        : random(seed)
    {}

    /// Lets time pass frame by frame. After each it stands still until the network has come to rest.
    void run(CClock::Duration time);

    /// The same, until `done`. False if it has not come true within `limit`.
    [[nodiscard]] bool runUntil(const std::function<bool()>& done, CClock::Duration limit = std::chrono::seconds(30));

    /// Called after every frame while it is set.
    std::function<void()> afterFrame;

    CManualClock clock;
    CTraffic traffic;
    CSeededRandom random;
    CRecordedAudio audio;
    CFakeKeyring keyring;
    CFakeBrowser browser;
    CFakeDisplay display;
    CFakeDeviceInfo deviceInfo;
    CFakeLifeCycle lifeCycle;
};

} // namespace vesk
