/*
 * Pages through the players who have asked to join or are already invited, and shows the invited
 * ones in the slots below. setGame() is the single entry for data: it rebuilds _players, refreshes
 * the pager and redraws both the card and the table. Turning a page redraws only the card. The
 * pager's index points into _players, so the two must be updated together.
 */
#include "ENGINE/VIEW/SCREENS/CGameScreenRecruit.h"

#include "ENGINE/MODEL/CGameUserEntity.h"

namespace vesk {

namespace {

constexpr QPointF FIRST_SLOT(310, 320);
constexpr int SLOT_PITCH = 60;
// Counted from 0, so this is the second slot, at x = 310 + 60 = 370.
constexpr int PARTNER_SLOT = 1;

/// `text` in the user's language, or the string table's text of `key` when it is empty.
QString localTextOr(const QString& text, const QString& key)
{
    return text.isEmpty() ? LANG::getString(key) : LANG::localText(text);
}

} // namespace

CGameScreenRecruit::CGameScreenRecruit(CGameAvatarImageFactory& avatars)
    : CPaperScreen("RImageTitleNewGameA")
    , _variant(addCentred({}, 112))
    , _prompt(addCentred({}, 132))
    , _nobody(add<CCaption>("RImageNoWishedPlayers", QPointF(MIDDLE, 220), CCaption::CENTRE))
{
    addCandidateCard(avatars);
    addSlots(avatars);

    _pages = add<CPagedList>(CPagedList::Places{{110, 320}, {490, 320}, QPointF(490, 260)});
    connect(_pages, &CPagedList::changed, this, &CGameScreenRecruit::showCandidate);

    addButton("RImageButtonMainMenuB", EVENT_MAIN_MENU, {245, 382});
    _buttonStart = addButton("RImageButtonGameA", EVENT_START_GAME, {372, 382});
    // Puts the screen into its empty state. It touches the card, slots, pager and start button, so
    // it must come after all of them exist.
    setGame({});
}

void CGameScreenRecruit::addCandidateCard(CGameAvatarImageFactory& avatars)
{
    _card = add();

    _avatar = _card->add<CGameAvatarView>(avatars);
    _avatar->setPos(150, 220);

    _name = _card->add<CTextLine>(CTextStyle{.size = 14, .bold = true}, QPointF(208, 162), 262);

    _description = _card->add<CTextNode>(CTextStyle{.size = 12}, QSizeF(300, 80));
    _description->setPos(208, 186);
    _description->setWordWrap(true);
    _description->setSoftened(true);

    // Belongs to the screen and not to _card, so showCandidate() has to show and hide it
    // separately.
    _checkInvited = addCheckBox(EVENT_INVITED, {491, 157});
}

void CGameScreenRecruit::addSlots(CGameAvatarImageFactory& avatars)
{
    add<CCaption>("RImageInvitedPlayers", QPointF(240, FIRST_SLOT.y()), CCaption::CENTRE);
    for (int i = 0; i < GUEST_SEATS; ++i)
        _slots[i] = add<CAvatarSlot>(avatars, FIRST_SLOT + QPointF(i * SLOT_PITCH, 0), SLOT_PITCH, true);
}

void CGameScreenRecruit::setGame(const CGameModel& game)
{
    _players = playersWith(game, {CGamePlayer::STATUS_JOINING, CGamePlayer::STATUS_INVITED});
    // Descending by the localised name. Players with equal names keep their order from
    // playersWith(), so their pages do not swap without cause.
    std::ranges::stable_sort(_players, std::greater<>(),
                             [](const CGamePlayer& player) { return LANG::localText(player.name()); });
    // The pager must get the sorted list before showCandidate() uses its index. The direct call
    // redraws the card even if the same page stays open, for instance when only the player's
    // status has changed.
    _pages->refresh(_players, &CGamePlayer::id);
    showCandidate();
    showTable(game);
}

void CGameScreenRecruit::showCandidate()
{
    const bool present = !_players.empty();
    _nobody->setVisible(!present);
    _card->setVisible(present);
    _checkInvited->setVisible(present);
    // Without candidates there is no element to index. The card keeps its old contents, but
    // hidden.
    if (!present)
        return;

    const CGamePlayer& player = _players[_pages->index()];
    _name->setLine(localTextOr(player.name(), "LANG_ANONYMOUSE"));
    _description->setHtml(localTextOr(CGameUserEntity::translateDescription(player.description()), "LANG_DARK_HORSE"));
    _checkInvited->setChecked(player.status() == CGamePlayer::STATUS_INVITED);
    _avatar->setImageSrc(player.imageSrc());
    _avatar->setNpc(player.type() == CGamePlayer::PLAYER_NPC);
}

void CGameScreenRecruit::showTable(const CGameModel& game)
{
    const std::vector<CGamePlayer> invited = playersWith(game, {CGamePlayer::STATUS_INVITED});
    const bool full = invited.size() >= GUEST_SEATS;

    // Keeps just these two flags of the game type, so that other bits cannot affect the choice of
    // caption.
    const int variant = game.gameType() & (CGameModel::GAME_SHIFTUP | CGameModel::GAME_COUPLE);
    _variant->setCaption(variantCaption("RImageDescCreatedGame", variant));
    _prompt->setCaption(full ? "RImagePromptCreatedGameB" : "RImagePromptCreatedGameA");
    // A couple game needs all guest seats taken, any other game at least one guest. With two of
    // three seats filled, only the latter can start.
    _buttonStart->setEnabled(game.isCoupleGame() ? full : !invited.empty());
    seatPlayers(_slots, invited);
    _slots[PARTNER_SLOT]->setPartner(game.isCoupleGame());
}

} // namespace vesk
