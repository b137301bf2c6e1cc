/*
 * Pages through saved games, each shown with its variant, a preview and the user's opponents.
 * setSavingGames() replaces the list, refreshes the pager and calls showGame(), which also runs
 * when the pager reports a change. The avatar slots belong to the screen and not to the card, so
 * they are filled and emptied separately.
 */
#include "ENGINE/VIEW/SCREENS/CGameScreenLoadGame.h"

namespace vesk {

namespace {

constexpr QPointF SLOTS[] = {{350, 250}, {420, 225}, {490, 240}};
constexpr int SLOT_PITCH = 70;

/// Across the table from the user.
constexpr int OPPOSITE_SLOT = 1;

} // namespace

CGameScreenLoadGame::CGameScreenLoadGame(CGameAvatarImageFactory& avatars)
    : CPaperScreen("RImageTitleLoadGame")
{
    for (const QPointF centre : SLOTS)
        _slots.push_back(add<CAvatarSlot>(avatars, centre, SLOT_PITCH, false));

    _card = add();
    _card->add<CCaption>("RImageLabelPlayers", QPointF(300, 170));
    _variant = addCentred(*_card, {}, 135);
    _preview = _card->add<CGamePreview>(avatars);
    _preview->setPos(175, 245);

    addButton("RImageButtonMainMenuB", EVENT_MAIN_MENU, {250, 380});
    _buttonStart = addButton("RImageButtonGameA", EVENT_START_GAME, {380, 380});

    _pages = add<CPagedList>(CPagedList::Places{{150, 360}, {450, 360}, QPointF(500, 150)});
    connect(_pages, &CPagedList::changed, this, &CGameScreenLoadGame::showGame);
    showGame();
}

void CGameScreenLoadGame::setSavingGames(std::vector<CGameModel> games)
{
    _games = std::move(games);
    _pages->refresh(_games, &CGameModel::gameID);
    showGame();
}

void CGameScreenLoadGame::showGame()
{
    _card->setVisible(!_games.empty());
    _buttonStart->setEnabled(!_games.empty());
    if (_games.empty()) {
        // Hiding the card does not touch the slots, so they are seated from an empty game.
        seatOpponents({});
        return;
    }

    const CGameModel& game = _games[_pages->index()];
    seatOpponents(game);
    _variant->setCaption(variantCaption("RImageGameTypeB", game.gameType()));
    _preview->setGame(game);
}

void CGameScreenLoadGame::seatOpponents(const CGameModel& game)
{
    // Player 0 is the user and gets no slot. A single opponent, player 1, goes to the middle slot;
    // with four players, slots 0, 1 and 2 take players 1, 2 and 3.
    const bool duel = game.countPlayers() <= 2;
    for (int slot = 0; slot < std::ssize(_slots); ++slot) {
        if (duel)
            _slots[slot]->setPlayer(slot == OPPOSITE_SLOT ? game.getPlayer(1) : nullptr);
        else
            _slots[slot]->setPlayer(game.getPlayer(slot + 1));
    }
    // In a couple game, player 2 sits here as the user's partner. Set for each game, so the last
    // one's setting does not linger.
    _slots[OPPOSITE_SLOT]->setPartner(game.isCoupleGame());
}

} // namespace vesk
