#pragma once

#include "ENGINE/CLIENT/CGameAvatarImageFactory.h"
#include "ENGINE/MODEL/CGameCosts.h"
#include "ENGINE/PROTOCOL/CGameEngineEvent.h"
#include "ENGINE/VIEW/FONTS/CFontArialBold16pt.h"
#include "ENGINE/VIEW/FONTS/CFontMistral24pt.h"
#include "ENGINE/VIEW/FONTS/CFontVerdana12pt.h"
#include "ENGINE/VIEW/TABLE/TablePictures.h"
#include "LIB/LANG.h"
#include "LIB/WIDGETS/CSimpleButton.h"
#include "support/scene/CReports.h"
#include "support/scene/CStageTest.h"

#include <QTemporaryDir>

namespace vesk {

using enum CGameEngineEvent::ID;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

/// One screen by itself on a stage, with no controller behind it.
template <typename Screen>
class CScreenTest : public CStageTest {
protected:
    CScreenTest()
    {
        CFontArialBold16pt::init();
        CFontMistral24pt::init();
        CFontVerdana12pt::init();
        registerTablePictures();
        build();
    }

    ~CScreenTest() override { root.removeChildren(); }

    /// Builds the screen anew, for a test that has changed the language or the device.
    void build()
    {
        root.removeChildren();
        if constexpr (std::is_default_constructible_v<Screen>)
            screen = root.add<Screen>();
        else if constexpr (std::is_constructible_v<Screen, const CGameCosts&>)
            screen = root.add<Screen>(costs);
        else if constexpr (std::is_constructible_v<Screen, CGameAvatarImageFactory&, const CGameCosts&>)
            screen = root.add<Screen>(avatars, costs);
        else
            screen = root.add<Screen>(avatars);
        screen->show();
        _reports = std::make_unique<CReports>(screen);
    }

    void setCosts(const std::array<int, CGameModel::GAME_TYPE_COUNT>& perType)
    {
        for (int gameType = 0; gameType < CGameModel::GAME_TYPE_COUNT; ++gameType)
            costs.setCostGame(gameType, perType.at(gameType));
    }

    /// "Ok" is the button with the pictures "RImageButtonOk".
    CSimpleButton* button(const QString& name) const { return find<CSimpleButton>(*screen, "RImageButton" + name); }
    void press(const QString& name) { user.click(button(name)); }

    /// "Login" is the edit under the label "RImageLabelLogin".
    CNode* field(const QString& name) const { return find<CComponent>(*screen, "RImageLabel" + name); }

    /// The events since the last call.
    std::vector<int> reports() { return _reports->take(); }

    QStringList texts() const { return shownTexts(*screen); }
    QStringList pictures() const { return shownPictures(*screen); }

    QTemporaryDir folder;
    CGameAvatarImageFactory avatars{folder.path()};
    CGameCosts costs; ///< those of the server
    Screen* screen = nullptr;

private:
    std::unique_ptr<CReports> _reports;
};

} // namespace vesk
