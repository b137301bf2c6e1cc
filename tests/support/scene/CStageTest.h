#pragma once

#include "support/CManualClock.h"
#include "support/Testing.h"
#include "support/scene/CFakeSoftKeyboard.h"
#include "support/scene/CSceneDriver.h"
#include "support/scene/Nodes.h"

namespace vesk {

/// An empty stage of 1200 x 900 pixels on a manual clock, and a user in front of it.
class CStageTest : public testing::Test {
protected:
    CStageTest() { user.picture(); }

    CManualClock clock;
    CFakeSoftKeyboard keyboard;
    CStage stage;
    CNode& root = stage.root();
    CSceneDriver user{stage};
};

} // namespace vesk
