/*
 * Provides a bare stage for table views with manual time, recorded sound and simulated input, so
 * that tests decide when anything moves.
 */
#pragma once

#include "ENGINE/CLIENT/CGameAvatarImageFactory.h"
#include "ENGINE/VIEW/FONTS/CFontMistral24pt.h"
#include "ENGINE/VIEW/TABLE/TablePictures.h"
#include "support/CManualClock.h"
#include "support/CRecordedAudio.h"
#include "support/Testing.h"
#include "support/scene/CReports.h"
#include "support/scene/CSceneDriver.h"
#include "support/scene/Nodes.h"
#include "support/table/Snapshots.h"

#include <QTemporaryDir>

namespace vesk {

// GoogleTest finds this by argument-dependent lookup, so a failed comparison shows coordinates
// instead of raw bytes.
inline void PrintTo(const CCardPlace& place, std::ostream* out)
{
    *out << '(' << place.x << ", " << place.y << ", " << place.rotation << ')';
}

/// An empty stage, with all that the views of the table need around them.
class CTableTest : public testing::Test {
protected:
    using enum CGamePlayer::Action;

    CTableTest()
    {
        CFontMistral24pt::init();
        registerTablePictures();
        CGamePlayingCardView::setShirtIndex(0);
    }

    CManualClock clock;
    CRecordedAudio audio;
    QTemporaryDir folder;
    // Takes its path from the folder, which therefore has to be declared before it.
    CGameAvatarImageFactory avatars{folder.path()};
    CStage stage;
    CSceneDriver user{stage};
};

} // namespace vesk
