#pragma once

#include "ENGINE/MODEL/CGameModel.h"
#include "ENGINE/VIEW/SCREENS/COMMON/CTextLine.h"
#include "ENGINE/VIEW/TABLE/CGameAvatarView.h"

#include <span>

namespace vesk {

/// A seat at a table: a vacancy, or a player's small avatar with the name under it. Its origin is its centre.
class CAvatarSlot : public CNode {
    Q_OBJECT

public:
    /// The name is cut to `pitch`, the distance between neighbouring slots.
    CAvatarSlot(CGameAvatarImageFactory& avatars, QPointF centre, int pitch, bool checked);

    /// Null leaves the seat vacant.
    void setPlayer(const CGamePlayer* player);

    /// Whether it is headed as the seat of the user's partner.
    void setPartner(bool partner);

private:
    CGameAvatarView* _avatar;
    CTextLine* _name;
    CTextLine* _heading;
};

/// The game's players who have one of `statuses`, in the game's order.
std::vector<CGamePlayer> playersWith(const CGameModel& game, const QList<CGamePlayer::Status>& statuses);

/// Gives the first players the slots in their order, and leaves the other slots vacant.
void seatPlayers(std::span<CAvatarSlot* const> slots, std::span<const CGamePlayer> players);

} // namespace vesk
