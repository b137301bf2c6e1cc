#pragma once

#include "ENGINE/MODEL/CGameModel.h"
#include "ENGINE/VIEW/SCREENS/COMMON/CAvatarSlot.h"
#include "ENGINE/VIEW/SCREENS/COMMON/CPagedList.h"
#include "ENGINE/VIEW/SCREENS/COMMON/CPaperScreen.h"

#include <array>

namespace vesk {

/// Where the owner of a new game pages through those who would play, accepts up to three of them and starts.
class CGameScreenRecruit : public CPaperScreen {
    Q_OBJECT

public:
    explicit CGameScreenRecruit(CGameAvatarImageFactory& avatars);

    void setGame(const CGameModel& game);

    /// Of the candidate on the page; without one, of the last that was shown.
    int currentPlayerID() const { return _pages->currentID(); }

    /// Whether that candidate is accepted.
    bool checkedInvited() const { return _checkInvited->checked(); }

private:
    static constexpr int GUEST_SEATS = CGameModel::MAX_PLAYERS - 1;

    void addCandidateCard(CGameAvatarImageFactory& avatars);
    void addSlots(CGameAvatarImageFactory& avatars);
    void showCandidate();
    void showTable(const CGameModel& game);

    /// The candidates, accepted or not, in the order of their pages.
    std::vector<CGamePlayer> _players;
    CCaption* _variant;
    CCaption* _prompt;
    CCaption* _nobody;
    CNode* _card = nullptr;
    CGameAvatarView* _avatar = nullptr;
    CTextLine* _name = nullptr;
    CTextNode* _description = nullptr;
    CSimpleCheckBox* _checkInvited = nullptr;
    CPagedList* _pages;
    std::array<CAvatarSlot*, GUEST_SEATS> _slots{};
    CSimpleButton* _buttonStart;
};

} // namespace vesk
