/*
 * Shows one game at a time out of a list that is replaced as a whole. setAvailableGames() stores
 * the list, refreshes the pager from it and calls showGame(), which also runs when the pager
 * reports a change. showGame() looks the game up in _games by the pager's index, so the list and
 * the pager must be renewed together.
 */
#include "ENGINE/VIEW/SCREENS/CGameScreenJoinToGame.h"

#include "ENGINE/VIEW/FONTS/CFontVerdana12pt.h"
#include "ENGINE/VIEW/SCREENS/COMMON/FittedText.h"

namespace vesk {

namespace {

constexpr int LEFT = 114;
constexpr int OWNER_NAME_WIDTH = 310;
constexpr QPointF FIRST_SLOT(280, 315);
constexpr int SLOT_PITCH = 60;

/// Empty for a game without an owner's seat.
QString ownerName(const CGameModel& game)
{
    const std::vector<CGamePlayer> owners = playersWith(game, {CGamePlayer::STATUS_OWNER});
    // If several players have the owner's status, the last one counts.
    return owners.empty() ? QString() : LANG::localText(owners.back().name());
}

} // namespace

CGameScreenJoinToGame::CGameScreenJoinToGame(CGameAvatarImageFactory& avatars)
    : CPaperScreen("RImageTitleAvailableGamesA")
    , _noGames(add<CCaption>("RImageNoAvailableGames", QPointF(MIDDLE, 250), CCaption::CENTRE))
{
    addCentred("RImageDescAvailableGamesA", 112);
    addCentred("RImagePromptAvailableGamesA", 132);
    addGameCard(avatars);

    _pages = add<CPagedList>(CPagedList::Places{{200, 382}, {400, 382}, QPointF(460, 222)});
    connect(_pages, &CPagedList::changed, this, &CGameScreenJoinToGame::showGame);

    addButton("RImageButtonMainMenuB", EVENT_MAIN_MENU, {MIDDLE, 382});
    // There are no games yet, so this shows the notice and hides the card and the check box.
    showGame();
}

void CGameScreenJoinToGame::addGameCard(CGameAvatarImageFactory& avatars)
{
    _card = add();

    _card->add<CCaption>("RImageTitleGameTypeA", QPointF(LEFT, 170));
    _variant = _card->add<CCaption>(QString(), QPointF(LEFT, 188));

    _card->add<CCaption>("RImageTitleGameOwnerA", QPointF(LEFT, 226));
    _ownerName = _card->add<CPictureNode>();
    _ownerName->setPos(LEFT, 246);

    auto* lineUp = _card->add<CCaption>("RImageGameTeam", QPointF());
    // Centres the label on the row of avatars at y = 315: a label 20 high starts at 305.
    lineUp->setPos(LEFT, FIRST_SLOT.y() - lineUp->height() / 2);
    for (int i = 0; i < CGameModel::MAX_PLAYERS; ++i)
        _slots[i] = _card->add<CAvatarSlot>(avatars, FIRST_SLOT + QPointF(i * SLOT_PITCH, 0), SLOT_PITCH, true);

    // Added to the screen and not to the card, so showGame() has to show and hide it separately.
    _checkJoin = addCheckBox(EVENT_SELECT_GAME, {461, 183});
}

void CGameScreenJoinToGame::setAvailableGames(std::vector<CGameModel> games, int userID)
{
    _games = std::move(games);
    _userID = userID;
    _pages->refresh(_games, &CGameModel::gameID);
    showGame();
}

void CGameScreenJoinToGame::showGame()
{
    // The index is used only if there are games, since an empty list has no element to point to.
    const CGameModel* game = _games.empty() ? nullptr : &_games[_pages->index()];
    _noGames->setVisible(game == nullptr);
    _card->setVisible(game != nullptr);
    _checkJoin->setVisible(game != nullptr);
    // Set from the game's seats at each call, so a tick of the user's own lasts only if the list
    // has a seat for them.
    _checkJoin->setChecked(game && game->seatOf(_userID));
    if (!game)
        return;

    _variant->setCaption(variantCaption("RImageGameType", game->gameType()));
    _ownerName->setPicture(
        fittedText(OWNER_NAME_WIDTH, CFontVerdana12pt::FONTNAME, ownerName(*game), CFontVerdana12pt::BLACK));
    // Players with any other status get no slot.
    seatPlayers(_slots, playersWith(*game, {CGamePlayer::STATUS_OWNER, CGamePlayer::STATUS_INVITED}));
}

} // namespace vesk
