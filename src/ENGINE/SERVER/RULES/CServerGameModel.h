#pragma once

#include "ENGINE/MODEL/CGameModel.h"
#include "ENGINE/SERVER/RULES/Refusal.h"
#include "ENGINE/SERVER/RULES/Score.h"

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

    /// No seats, and a pack in suit order that nobody has shuffled.
    CServerGameModel() = default;
    /// A game of `gameType` that gathers its players.
    explicit CServerGameModel(int gameType);

    int gameType() const { return _gameType; }
    CGameModel::Status gameStatus() const { return _gameStatus; }
    /// Whether the thrower or the defender is to act.
    CGameModel::Action gameActionID() const { return _gameActionID; }
    /// The main attacker's seat.
    int indexAttacker() const { return _indexAttacker; }
    int indexDefender() const { return _indexDefender; }
    /// Rounds completed.
    int round() const { return _round; }
    /// In which the last round ended.
    CGameModel::Status roundStatus() const { return _roundStatus; }
    const std::vector<CGamePlayer>& players() const { return _players; }
    const CPackPlayingCards& pack() const { return _pack; }
    const CGameDesktop& desktop() const { return _desktop; }
    /// Who takes the next card from the pack; during a round, who opened it. Stored beside the text, not in it.
    int collectorID() const { return _collectorID; }

    QString serialize() const;

    /// Throws CUnreadableGame. The collector is stored beside the text.
    void restore(const QString& text, int collectorID = 0);

    /// The game as `userID` may see it.
    CGameModel toGameModel(int gameID = 0, int ownerID = 0, int userID = 0) const;

    // Gathering, breaking off and settling

    /// A seat after the others. A game that is broken off and resumed gives it back the status that it comes with.
    void seatPlayer(CGamePlayer player);
    /// Shuffles the pack of a game whose seats are taken, for its owner to be dealt the first card.
    void start(int ownerID);
    /// A player leaves. The statuses that this replaces are kept for resume().
    void breakOff(int seat);
    void resume();
    /// Marks every seat of a finished game as won or lost, and gives each one's score. `cost` is what each staked.
    std::vector<CSeatScore> settle(int cost);

    // Seats

    /// Wraps any number to a seat.
    int indexPlayer(int index) const;
    /// -1 for a user without a seat.
    int getPlayerIndex(int userID) const;
    int countPlayers() const { return static_cast<int>(_players.size()); }
    int countPlayersWithCards() const;
    /// The first seat from `seat` on that holds cards.
    int doCountIndexDefender(int seat) const;
    int indexThrower() const { return indexPlayer(_indexAttacker + _offsetAttacker); }
    bool isCoupleGame() const { return (_gameType & CGameModel::GAME_COUPLE) != 0; }
    /// Neither `seat` nor the seat opposite holds a card.
    bool isCoupleOut(int seat) const;

    // What the table allows

    bool isCanCardsStrikeOff(const CPlayingCard& defence, const CPlayingCard& attack) const;
    /// Whether the card fits the table; isCanPlayerAttack() knows whether the defender could answer another.
    bool isCanCardAttack(const CPlayingCard& card) const;
    bool isCanPlayerAttack(int seat) const;
    bool isCanAttack() const { return isCanPlayerAttack(indexThrower()); }
    bool isCanCardStrikeOff(const CPlayingCard& card) const;
    bool isCanShiftUp() const { return shiftUpRefusal() == Refusal::NONE; }
    bool isCanCardShiftUp(const CPlayingCard& card) const { return shiftUpRefusal(card) == Refusal::NONE; }
    bool isCanCardDefend(const CPlayingCard& card) const { return isCanCardShiftUp(card) || isCanCardStrikeOff(card); }
    bool isGameOver() const;
    /// Whether the game has ended with epaulettes.
    bool isShoulderStraps() const;

    // The steps of a game. One that is refused says why, and has changed nothing.

    void beginDeal(int ownerID);
    /// The card after which nobody can draw another begins the round.
    [[nodiscard]] Refusal dealCard(int seat);
    [[nodiscard]] Refusal attack(int seat, const CPlayingCard& card);
    [[nodiscard]] Refusal pass(int seat);
    [[nodiscard]] Refusal strikeOff(int seat, const CPlayingCard& card);
    [[nodiscard]] Refusal take(int seat);
    [[nodiscard]] Refusal shiftUp(int seat, const CPlayingCard& card);
    [[nodiscard]] Refusal attackAsNPC(int seat);
    [[nodiscard]] Refusal defendAsNPC(int seat);

    // What an NPC would play; the empty card is none. The same game always gives the same choice.

    CPlayingCard doAttackNPC() const;
    /// Whether the defender beats every open card by always playing the first card that fits.
    bool isCanStrikeOff() const;
    CPlayingCard doStrikeOffNPC() const;
    CPlayingCard doShiftUpNPC() const;

private:
    friend class CGameSetup;

    using Cards = std::vector<CPlayingCard>;

    // These change the game without asking whether the change is allowed; the steps above ask first.

    void shuffle() { _pack.shuffle(); }
    // These two leave the hands alone.
    bool putOnDesktopAttackCard(const CPlayingCard& card);
    /// A card that beats no open attack may take the place of a defending card that can move on to one.
    bool putOnDesktopDefendCard(const CPlayingCard& card);
    /// Offers the throwing-in to the next player who holds a card that fits. False when nobody is left.
    bool toNextAttacker();
    void setEnabledPlayersCards();

    static constexpr int TO_PARTNER = 2; ///< seats, in a game of two against two

    const CGamePlayer& player(int seat) const { return _players[indexPlayer(seat)]; }
    CGamePlayer& player(int seat) { return _players[indexPlayer(seat)]; }
    Cards hand(int seat) const;
    bool holdsCards(int seat) const { return player(seat).countCards() > 0; }
    bool isTrump(const CPlayingCard& card) const { return card.suit() == _pack.trumpCard().suit(); }

    /// The attack cards and then the defending cards, each in the order of their slots.
    Cards tableCards() const;
    int countOpenAttacks() const { return _desktop.countAttackCards() - _desktop.countDefendCards(); }
    bool isAttackOfOneRank() const;
    /// Extends `chain` by the slots through which `card` and the cards that it displaces reach an open attack.
    bool findBeatingChain(const CPlayingCard& card, std::vector<int>& chain) const;
    /// Why the defender may not pass the attack on, whichever card he chose.
    Refusal shiftUpRefusal() const;
    Refusal shiftUpRefusal(const CPlayingCard& card) const;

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

    int _gameType = CGameModel::GAME_THROWUP;
    CGameModel::Action _gameActionID = CGameModel::ACTION_ATTACK;
    CGameModel::Status _gameStatus = CGameModel::STATUS_NONE;
    CGameModel::Status _gameSaveStatus = CGameModel::STATUS_NONE; ///< before the game was broken off
    int _indexAttacker = 0;
    int _indexDefender = 0;
    int _offsetAttacker = 0; ///< from the main attacker to whoever is to throw in
    int _round = 0;
    CGameModel::Status _roundStatus = CGameModel::STATUS_NONE;
    std::vector<CGamePlayer> _players;
    std::vector<CGamePlayer::Status> _playersSaveStatus; ///< by seat, before the game was broken off
    CPackPlayingCards _pack;
    CGameDesktop _desktop;
    int _collectorID = 0;
};

/// The changes to a game that come from outside its steps, and the only ones who may make them: the lobby shuffles the
/// pack of a game that it opens, and a test's position, written down card by card, marks the cards that each seat may
/// play, as the last step would have.
class CGameSetup {
    friend class CLocalLobby;
    friend struct CPosition;

    static void shuffle(CServerGameModel& game) { game.shuffle(); }
    static void setEnabledPlayersCards(CServerGameModel& game) { game.setEnabledPlayersCards(); }
};

} // namespace vesk
