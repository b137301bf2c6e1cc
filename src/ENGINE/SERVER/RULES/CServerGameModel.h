#pragma once

#include "ENGINE/MODEL/CGameModel.h"

#include <stdexcept>

namespace vesk {

/// A stored game's text is damaged.
class CUnreadableGame : public std::runtime_error {
public:
    CUnreadableGame()
        : std::runtime_error("a stored game cannot be read")
    {}
};

/// The whole state of one game, with the rules by which it changes. It lives for one request.
class CServerGameModel {
public:
    static constexpr int HAND_SIZE = 6;

    int gameType = CGameModel::GAME_THROWUP;
    CGameModel::Action gameActionID = CGameModel::ACTION_ATTACK;
    CGameModel::Status gameStatus = CGameModel::STATUS_NONE;
    CGameModel::Status gameSaveStatus = CGameModel::STATUS_NONE; ///< before the game was broken off
    int indexAttacker = 0;                                       ///< the main attacker's seat
    int indexDefender = 0;
    int offsetAttacker = 0;                                   ///< from the main attacker to whoever is to throw in
    int round = 0;                                            ///< rounds completed
    CGameModel::Status roundStatus = CGameModel::STATUS_NONE; ///< in which the last round ended
    std::vector<CGamePlayer> players;
    std::vector<CGamePlayer::Status> playersSaveStatus; ///< by seat, before the game was broken off
    CPackPlayingCards pack;
    CGameDesktop desktop;

    /// Who takes the next card from the pack; during a round, who opened it. Stored beside the text, not in it.
    int collectorID = 0;

    QString serialize() const;

    /// Throws CUnreadableGame.
    void restore(const QString& text);

    /// The game as `userID` may see it.
    CGameModel toGameModel(int gameID = 0, int ownerID = 0, int userID = 0) const;

    /// A player leaves. The statuses that this replaces are kept for resume().
    void breakOff(int seat);
    void resume();

    // Seats

    /// Wraps any number to a seat.
    int indexPlayer(int index) const;
    /// -1 for a user without a seat.
    int getPlayerIndex(int userID) const;
    int countPlayers() const { return static_cast<int>(players.size()); }
    int countPlayersWithCards() const;
    /// The first seat from `seat` on that holds cards.
    int doCountIndexDefender(int seat) const;
    int indexThrower() const { return indexPlayer(indexAttacker + offsetAttacker); }
    bool isCoupleGame() const { return (gameType & CGameModel::GAME_COUPLE) != 0; }
    /// Neither `seat` nor the seat opposite holds a card.
    bool isCoupleOut(int seat) const;

    // What the table allows

    bool isCanCardsStrikeOff(const CPlayingCard& defence, const CPlayingCard& attack) const;
    /// Whether the card fits the table; isCanPlayerAttack() knows whether the defender could answer another.
    bool isCanCardAttack(const CPlayingCard& card) const;
    bool isCanPlayerAttack(int seat) const;
    bool isCanAttack() const { return isCanPlayerAttack(indexThrower()); }
    bool isCanCardStrikeOff(const CPlayingCard& card) const;
    bool isCanShiftUp() const;
    bool isCanCardShiftUp(const CPlayingCard& card) const;
    bool isCanCardDefend(const CPlayingCard& card) const { return isCanCardShiftUp(card) || isCanCardStrikeOff(card); }
    bool isGameOver() const;
    /// Whether the game has ended with epaulettes.
    bool isShoulderStraps() const;

    // These two leave the hands alone.
    bool putOnDesktopAttackCard(const CPlayingCard& card);
    /// A card that beats no open attack may take the place of a defending card that can move on to one.
    bool putOnDesktopDefendCard(const CPlayingCard& card);

    /// Offers the throwing-in to the next player who holds a card that fits. False when nobody is left.
    bool toNextAttacker();
    void setEnabledPlayersCards();

    // The steps of a game. One that answers false was out of turn or against the rules, and has changed nothing.

    void beginDeal(int ownerID);
    /// The card after which nobody can draw another begins the round.
    [[nodiscard]] bool dealCard(int seat);
    [[nodiscard]] bool attack(int seat, const CPlayingCard& card);
    [[nodiscard]] bool pass(int seat);
    [[nodiscard]] bool strikeOff(int seat, const CPlayingCard& card);
    [[nodiscard]] bool take(int seat);
    [[nodiscard]] bool shiftUp(int seat, const CPlayingCard& card);
    [[nodiscard]] bool attackAsNPC(int seat);
    [[nodiscard]] bool defendAsNPC(int seat);

    // What an NPC would play; the empty card is none. The same game always gives the same choice.

    CPlayingCard doAttackNPC() const;
    /// Whether the defender beats every open card by always playing the first card that fits.
    bool isCanStrikeOff() const;
    CPlayingCard doStrikeOffNPC() const;
    CPlayingCard doShiftUpNPC() const;

private:
    using Cards = std::vector<CPlayingCard>;

    static constexpr int TO_PARTNER = 2; ///< seats, in a game of two against two

    const CGamePlayer& player(int seat) const { return players[indexPlayer(seat)]; }
    CGamePlayer& player(int seat) { return players[indexPlayer(seat)]; }
    Cards hand(int seat) const;
    bool holdsCards(int seat) const { return player(seat).countCards() > 0; }
    bool isTrump(const CPlayingCard& card) const { return card.suit() == pack.trumpCard().suit(); }

    /// The attack cards and then the defending cards, each in the order of their slots.
    Cards tableCards() const;
    int countOpenAttacks() const { return desktop.countAttackCards() - desktop.countDefendCards(); }
    bool isAttackOfOneRank() const;
    /// Extends `chain` by the slots through which `card` and the cards that it displaces reach an open attack.
    bool findBeatingChain(const CPlayingCard& card, std::vector<int>& chain) const;

    int nextCollector(int seat) const;
    int firstAttacker() const;
    void beginRound();
    /// Leaves `userID` as the only player with a mark.
    void markCollector(int userID);

    bool isToAttack(int seat) const;
    bool isToDefend(int seat) const;
    bool endIfGameOver();
    void returnToMainAttacker(CGameModel::Action turn);
    void handOnThrowingIn();
    void completeRound();

    bool isEndgame(const Cards& cards) const;
    Cards withoutTrumps(Cards cards) const;
    CPlayingCard chooseLead(const Cards& cards) const;
    CPlayingCard firstOpenAttack() const;
    CPlayingCard lowestBeatingCard(const Cards& cards) const;
};

} // namespace vesk
