#pragma once

#include "ENGINE/MODEL/CGameModel.h"
#include "ENGINE/VIEW/TABLE/CGameDesktopView.h"
#include "ENGINE/VIEW/TABLE/CGamePackPlayingCardsView.h"
#include "ENGINE/VIEW/TABLE/CGamePlayerView.h"

namespace vesk {

class CGameAvatarImageFactory;
class CGameAvatarLabelBox;
class CGameAvatarView;

/// A snapshot laid out in the drawing area: the cards on the table, the seats and the stock. The game screen plays on
/// it and the preview of a saved game shows it small.
class CSnapshotView : public CNode {
    Q_OBJECT

public:
    static constexpr QPointF STOCK_PLACE{480, 330};

    /// The centre of the button with which the user passes or takes.
    static constexpr QPointF BUTTON_PLACE{250, 420};

    explicit CSnapshotView(CGameAvatarImageFactory& avatars);

    /// The hands and the table share the card records of `game` from now on. What has no place is hidden.
    void layOut(const CGameModel& game);

    /// Shows a newly chosen card back.
    void updateCards();

    /// Lays the name plates under a slight blur.
    void softenNames();

    /// In seat order; those of empty seats are hidden and hold no card.
    const std::array<CGamePlayerView*, CGameModel::MAX_PLAYERS>& hands() const { return _players; }
    CGameDesktopView& desktop() const { return *_desktop; }
    CGamePackPlayingCardsView& pack() const { return *_pack; }

private:
    void layOutHand(const CGameModel& game, int seat);
    void layOutAvatar(const CGameModel& game, int seat);
    void layOutPack(const CGameModel& game);
    void layOutDesktop(const CGameModel& game);

    CGameDesktopView* _desktop = add<CGameDesktopView>();
    std::array<CGamePlayerView*, CGameModel::MAX_PLAYERS> _players{};
    std::array<CGameAvatarView*, CGameModel::MAX_PLAYERS> _playerAvatars{};
    std::array<CGameAvatarLabelBox*, CGameModel::MAX_PLAYERS> _playerNames{};
    CGamePackPlayingCardsView* _pack = nullptr;
};

} // namespace vesk
