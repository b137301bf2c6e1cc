/*
 * Builds a server game from a written position, and turns cards, hands and tables back into the
 * same notation. CPosition::game() deals the named cards to the seats and the desktop, overwrites
 * the matching fields in the JSON of a freshly seated game, and restores the result from that.
 * cardNamed() and nameOf() are each other's inverse and share the letter tables. A position that
 * cannot exist, such as one with too few cards for its pack, throws instead of giving a wrong
 * game.
 */
#include "support/server/CPosition.h"

#include "LIB/CStringUtils.h"
#include "PLATFORM/CJsonObject.h"

#include <algorithm>

namespace vesk {

namespace {

// A letter's index is the suit number given to CPlayingCard, so the order counts: S is 0 and H is
// 3. In COURT the index is added to RANK_J.
constexpr QStringView SUITS = u"SCDH";
constexpr QStringView COURT = u"JQKA";

QStringList words(const QString& text)
{
    return text.split(' ', Qt::SkipEmptyParts);
}

// Writes the cards that are out of the pack first, then those still in it, and the trump last.
// Each card is followed by a mark, '3' in the pack and '0' out of it.
QString packText(const CPosition& position)
{
    const QStringList placed = words(position.hands.join(' ') + ' ' + QString(position.table).replace('/', ' '));
    // With an empty pack the trump only names the suit, so that card may also lie in a hand or on
    // the table.
    if (position.pack > 0 && placed.contains(position.trump))
        throw std::invalid_argument("the trump is both in the pack and elsewhere");

    QString dealt;
    QString left;
    // The trump is one of the pack's cards and is added at the end, so a pack of 10 needs 9
    // others.
    int wanted = std::max(position.pack - 1, 0);
    for (const QChar suit : SUITS) {
        for (int rank = CPlayingCard::RANK_6; rank <= CPlayingCard::RANK_A; ++rank) {
            const CPlayingCard card(rank, static_cast<int>(SUITS.indexOf(suit)));
            if (nameOf(card) == position.trump)
                continue;
            // Counts down for each card that lies nowhere else, even below zero, so a rest above
            // zero after the loops means a shortage. With hands "6S 7S" and "8S AH", table "6C/9C
            // 9D", trump 6H and a pack of 10, the nine are 9S to AS, 7C, 8C and 10C.
            if (!placed.contains(nameOf(card)) && wanted-- > 0)
                left += card.serialize() + '3';
            else
                dealt += card.serialize() + '0';
        }
    }
    if (wanted > 0)
        throw std::invalid_argument("too few cards are left for the pack");
    const bool shown = position.round > 0 || position.status >= CGameModel::STATUS_PLAYING;
    return dealt + left + cardNamed(position.trump).serialize() + (position.pack > 0 ? '3' : '0') + (shown ? '1' : '0');
}

/// The marks that the server would have set, and whose turn it is.
CGameModel::Action setTurn(const CPosition& position, const CGameDesktop& desktop, std::vector<CGamePlayer>& seats)
{
    // The sum is not wrapped round the table: it must name an existing seat, or at() throws.
    CGamePlayer& attacker = seats.at(position.attacker + position.offset);
    if (position.status == CGameModel::STATUS_PLAYING || position.status == CGameModel::STATUS_TAKINGCARDS) {
        attacker.setAction(CGamePlayer::ACTION_ATTACK);
        seats.at(position.defender).setAction(CGamePlayer::ACTION_DEFEND);
    } else if (position.status != CGameModel::STATUS_SHUFFLING) {
        attacker.setAction(CGamePlayer::ACTION_COLLECT);
    }
    // "6C/9C 9D" has two attack cards and one defence card, so it is the defender's turn.
    const bool open = desktop.countAttackCards() > desktop.countDefendCards();
    return position.status == CGameModel::STATUS_PLAYING && open ? CGameModel::ACTION_DEFEND
                                                                 : CGameModel::ACTION_ATTACK;
}

} // namespace

CPlayingCard cardNamed(const QString& name)
{
    if (name.isEmpty())
        return {};
    const auto court = static_cast<int>(COURT.indexOf(name.front()));
    // "QD" gives RANK_J + 1, while "10H" has no court letter and is read as the number 10. Text
    // that is no number becomes 0, which the rank check below refuses.
    const CPlayingCard card(court >= 0 ? CPlayingCard::RANK_J + court : name.chopped(1).toInt(),
                            static_cast<int>(SUITS.indexOf(name.back())));
    if (card.rank() < CPlayingCard::RANK_6)
        throw std::invalid_argument("no card is named " + name.toStdString());
    return card;
}

QString nameOf(const CPlayingCard& card)
{
    if (card.isEmpty())
        return {};
    const int court = card.rank() - CPlayingCard::RANK_J;
    return (court >= 0 ? QString(COURT[court]) : QString::number(card.rank())) + SUITS[card.suit()];
}

QString handText(const CGamePlayer& player)
{
    return CStringUtils::join(player.cards(), u" ", [](const auto& card) { return nameOf(*card); });
}

QString tableText(const CGameDesktop& desktop)
{
    QStringList pairs;
    for (int slot = 0; slot < desktop.countAttackCards(); ++slot) {
        const QString defence = nameOf(desktop.defendCard(slot));
        pairs.append(nameOf(desktop.attackCard(slot)) + (defence.isEmpty() ? "" : "/") + defence);
    }
    return pairs.join(' ');
}

CServerGameModel CPosition::game(std::vector<CGamePlayer> seats) const
{
    // Seats passed in keep their ids; only missing ones are added, numbered from 1. A seat beyond
    // the list of hands gets no cards.
    while (std::ssize(seats) < hands.size()) {
        seats.emplace_back();
        seats.back().setID(static_cast<int>(seats.size()));
    }
    for (int seat = 0; seat < std::ssize(seats); ++seat) {
        seats[seat].setStatus(CGamePlayer::STATUS_GAMING);
        for (const QString& name : words(hands.value(seat)))
            seats[seat].putCard(cardNamed(name));
    }
    CGameDesktop desktop;
    for (int slot = 0; const QString& pair : words(table)) {
        desktop.putAttackCard(slot, cardNamed(pair.section('/', 0, 0)));
        // An attack card without "/" has an empty second section, which cardNamed() turns into the
        // empty card.
        desktop.putDefendCard(slot++, cardNamed(pair.section('/', 1)));
    }
    const CGameModel::Action turn = setTurn(*this, desktop, seats);
    // Read now, because the seats are moved into the game below.
    const int collectorID = seats.at(attacker).id();

    // The game is written down as the server stores it, and read back in the same way.
    CServerGameModel seated(gameType);
    for (CGamePlayer& player : seats)
        seated.seatPlayer(std::move(player));
    CJsonObject json = CJsonObject::parse(seated.serialize()).value_or(CJsonObject());
    json.set("gameStatus", status);
    json.set("gameActionID", turn);
    json.set("desktop", desktop.serialize());
    json.set("pack", packText(*this));
    json.set("indexAttacker", attacker);
    json.set("indexDefender", defender);
    json.set("offsetAttacker", offset);
    json.set("round", round);
    const CGameModel::Status ended = taken ? CGameModel::STATUS_TAKINGCARDS : CGameModel::STATUS_PLAYING;
    json.set("roundStatus", round > 0 ? ended : CGameModel::STATUS_NONE);

    CServerGameModel game;
    game.restore(json.toText(), collectorID);
    // Which cards are playable depends on the turn, the table and the hands, so this waits until
    // the whole game is restored.
    CGameSetup::setEnabledPlayersCards(game);
    return game;
}

} // namespace vesk
