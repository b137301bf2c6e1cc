/*
 * Turns a sketch written in card names into a game snapshot, and reads a drawn table back into the
 * same names. `model` splits the hands and the table text at blanks and seats the players in
 * order. `shownCards` and `gripOf` work on the view instead.
 */
#include "support/table/Snapshots.h"

#include "support/scene/Nodes.h"

namespace vesk {

namespace {

QStringList words(const QString& text)
{
    return text.split(' ', Qt::SkipEmptyParts);
}

CGamePlayer makePlayer(const CSeatSketch& seat, int id)
{
    CGamePlayer player;
    player.setID(id);
    player.setName(QString("P%1").arg(id));
    // The first seat is a real player, whatever type its sketch gives.
    player.setType(id == 1 ? CGamePlayer::PLAYER_REAL : seat.type);
    player.setStatus(CGamePlayer::STATUS_GAMING);
    player.setAction(seat.action);
    for (const QString& name : words(seat.hand)) {
        // The card goes in first, because the two flags are then set on the last card of the hand.
        player.putCard(cardNamed(name.section('+', 0, 0)));
        player.cards().back()->setEnabled(name.endsWith('+'));
        player.cards().back()->setHide(id != 1);
    }
    return player;
}

} // namespace

CGameModel CGameSketch::model() const
{
    CGameModel game;
    game.setGameID(1);
    game.setGameOwnerID(1);
    game.setGameType(type);
    game.setGameStatus(status);
    game.setActionID(action);
    game.packCards().setSize(stock);
    game.packCards().setTrumpCard(cardNamed(trump));
    for (const CSeatSketch& seat : seats) {
        // Counted before the player is added, so the first seat gets 1, the owner's id above.
        const int id = game.countPlayers() + 1;
        game.players().push_back(makePlayer(seat, id));
        // If several seats attack, the last of them is the attacker; the defender is chosen
        // likewise.
        if (seat.action == CGamePlayer::ACTION_ATTACK)
            game.setGameAttackerID(id);
        if (seat.action == CGamePlayer::ACTION_DEFEND)
            game.setGameDefenderID(id);
    }
    const QStringList pairs = words(table);
    // With "7S/8S 9D", slot 0 gets 7S beaten by 8S, and slot 1 gets 9D with an empty name for its
    // defence. Later slots get empty names for both, as `value` tolerates an index past the end.
    for (int slot = 0; slot < CGameDesktop::SLOT_COUNT; ++slot) {
        game.desktop().putAttackCard(slot, cardNamed(pairs.value(slot).section('/', 0, 0)));
        game.desktop().putDefendCard(slot, cardNamed(pairs.value(slot).section('/', 1, 1)));
    }
    return game;
}

QString shownCards(const CNode& root)
{
    // Read from the pictures and not from the records, since it is the pictures that the user sees.
    QStringList cards;
    for (const CCardNode* node : findShown<CCardNode>(root)) {
        const QString picture = node->picture().name();
        // The last four digits hold two numbers: a name ending in "0211" gives 211, which splits
        // into 11 and 2.
        const int number = picture.right(4).toInt();
        cards.append(picture.contains("Shirt") ? "#" : nameOf({number % 100, number / 100}));
    }
    return cards.join(' ');
}

QPointF gripOf(const CGamePlayerView& hand, const QString& card)
{
    const CGamePlayingCardView* view = hand.findCard(cardNamed(card));
    if (!view)
        throw std::out_of_range("no " + card.toStdString() + " in the hand");
    return view->mapToScene(5.5, 15.5);
}

} // namespace vesk
