/*
 * Works out what the game screen has to do next, without touching the screen. decideStep() takes a
 * snapshot through a CStepMaker, which branches on the game's status and fills in a CStatusStep;
 * decideMove() judges a dropped card. Neither keeps anything between calls, so the same snapshot
 * leads to the same request again, which the screen uses to repeat it.
 */
#include "ENGINE/VIEW/TABLE/Decisions.h"

#include "LIB/LANG.h"

#include <QRegularExpression>

#include <algorithm>

namespace vesk {

namespace {

using enum CGameEngineEvent::ID;

/// Works out the step of one snapshot for one user.
class CStepMaker {
public:
    CStepMaker(const CGameModel& game, int uid)
        : _game(game)
        , _uid(uid)
    {}

    CStatusStep make()
    {
        switch (_game.gameStatus()) {
        case CGameModel::STATUS_NONE:
        case CGameModel::STATUS_SHUFFLING:
            shuffle();
            break;
        case CGameModel::STATUS_DEALINGCARDS:
            deal();
            break;
        case CGameModel::STATUS_PLAYING:
            play();
            break;
        case CGameModel::STATUS_TAKINGCARDS:
            // Without an attacker nobody can add cards, and the step stays empty, its status line
            // included.
            if (_attacker)
                throwIn();
            break;
        case CGameModel::STATUS_ROUNDCOMPLETE:
            completeRound();
            break;
        case CGameModel::STATUS_GAMEBREAK:
            say("LANG_GAME_BREAK");
            break;
        default:
            break;
        }
        return _step;
    }

private:
    void shuffle()
    {
        say("LANG_SHUFFLING_CARDS");
        _step.shuffling = true;
        // Every client shows the shuffle, but only the owner's asks for the deal.
        _step.delayedDeal = isOwner();
    }

    void deal()
    {
        say("LANG_DEALING_CARDS");
        const CGamePlayer* collector = lastWith(CGamePlayer::ACTION_COLLECT);
        if (!collector)
            return;
        // The collector is named on every client, also where no request follows. The card itself
        // is asked for by the collector's own client, or by the owner's for an NPC: with owner 1,
        // NPC 2 and guest 3, client 1 asks for 1 and 2, and client 3 for itself.
        _step.collecterID = _step.calledID = collector->id();
        if (isUser(*collector) || isOwnNpc(*collector))
            _step.request = EVENT_REQUEST_CARD;
    }

    void play()
    {
        // The pointer checks guard attack() and defend(), which dereference the player without
        // looking.
        if (_game.actionID() == CGameModel::ACTION_ATTACK && _attacker)
            attack();
        else if (_game.actionID() == CGameModel::ACTION_DEFEND && _defender)
            defend();
    }

    void attack()
    {
        say(isUser(*_attacker) ? "LANG_MAKE_GO" : "LANG_PLAYER_ATTACKING");
        // There is nothing to choose when the attacker has no cards left or the defender has none
        // to answer with. A missing defender does not count as an empty hand.
        callAttacker(_attacker->countCards() > 0 && (!_defender || _defender->countCards() > 0));
    }

    void throwIn()
    {
        say("LANG_TAKING_CARDS");
        // Only the enabled cards count here, so a user who holds cards but no enabled one passes
        // at once.
        callAttacker(_attacker->countEnabledCards() > 0);
    }

    void callAttacker(bool hasChoice)
    {
        if (!isUser(*_attacker)) {
            callNpc(*_attacker, EVENT_REQUEST_NPC_ATTACK);
            return;
        }
        _step.usersTurn = true;
        // Without a choice the user passes automatically. With one, the button for passing appears
        // only once a card lies on the table, so the opening attack offers no way to pass.
        if (!hasChoice)
            ask(EVENT_ATTACK, _uid);
        else if (_game.desktop().countAttackCards() > 0)
            _step.button = EVENT_BEATOFF;
    }

    void defend()
    {
        if (!isUser(*_defender)) {
            say("LANG_PLAYER_DEFENDING");
            callNpc(*_defender, EVENT_REQUEST_NPC_DEFEND);
            return;
        }
        say("LANG_MAKE_GO");
        _step.usersTurn = true;
        _step.button = EVENT_TAKE_CARDS;
    }

    void completeRound()
    {
        say("LANG_BEAT_OFF");
        if (isOwner())
            ask(EVENT_REQUEST_DEAL, _uid);
    }

    void callNpc(const CGamePlayer& player, CGameEngineEvent::ID request)
    {
        // For another real player, or an NPC seen by a client other than the owner's, the step
        // carries the status line and no request.
        if (!isOwnNpc(player))
            return;
        _step.callingID = player.id();
        ask(request, player.id());
    }

    void ask(CGameEngineEvent::ID request, int playerID)
    {
        _step.request = request;
        _step.calledID = playerID;
    }

    /// Both names go in at once, so that one which looks like a placeholder stays as it is.
    void say(const QString& key)
    {
        static const QRegularExpression PLACEHOLDER(R"(\{PLAYER_(ATTACKER|DEFENDER)\})");
        const QString text = LANG::getString(key);
        // `done` is the end of the last placeholder copied. In "{PLAYER_ATTACKER} goes" the match
        // spans 0 to 17: nothing precedes it, the name goes in, and " goes" follows from 17 on. A
        // text without placeholders is copied whole by the last line.
        qsizetype done = 0;
        for (const QRegularExpressionMatch& match : PLACEHOLDER.globalMatch(text)) {
            _step.status += text.mid(done, match.capturedStart() - done);
            _step.status += emphasised(match.captured(1) == "ATTACKER" ? _attacker : _defender);
            done = match.capturedEnd();
        }
        _step.status += text.mid(done);
    }

    static QString emphasised(const CGamePlayer* player)
    {
        const QString name = player ? LANG::localText(player->name()) : QString();
        // The name ends up in HTML, so one such as "<b>" has to be escaped to appear as typed. A
        // missing player leaves an empty span.
        return R"(<span class="emb">)" + name.toHtmlEscaped() + "</span>";
    }

    const CGamePlayer* lastWith(CGamePlayer::Action action) const
    {
        const auto& players = _game.players();
        // Searches from the last seat backwards, so of several players with this action the one in
        // the highest seat is taken. The pointer refers into the game and is null when nobody has
        // the action.
        const auto found = std::ranges::find(players.rbegin(), players.rend(), action, &CGamePlayer::action);
        return found != players.rend() ? &*found : nullptr;
    }

    bool isOwner() const { return _game.gameOwnerID() == _uid; }
    bool isUser(const CGamePlayer& player) const { return player.id() == _uid; }

    /// NPCs move only when the owner's client asks.
    bool isOwnNpc(const CGamePlayer& player) const { return isOwner() && player.type() == CGamePlayer::PLAYER_NPC; }

    // Has to stay above _attacker and _defender: members are initialised in the order of
    // declaration, and both are looked up through it.
    const CGameModel& _game;
    int _uid;
    const CGamePlayer* _attacker = lastWith(CGamePlayer::ACTION_ATTACK);
    const CGamePlayer* _defender = lastWith(CGamePlayer::ACTION_DEFEND);
    CStatusStep _step;
};

} // namespace

CStatusStep decideStep(const CGameModel& game, int uid)
{
    // The maker refers to `game` only during this call; the step names players by ID and so does
    // not depend on the game living on.
    return CStepMaker(game, uid).make();
}

Move decideMove(const CGameModel& game, CGamePlayer::Action action, const CPlayingCard& card)
{
    if (action == CGamePlayer::ACTION_ATTACK)
        return Move::ATTACK;
    if (action != CGamePlayer::ACTION_DEFEND)
        return Move::NONE;
    // BEAT is also the answer for a card that can do neither, because isCanStrikeOff() is asked
    // only when a transfer is possible.
    if (!game.isShiftUpGame() || !game.isCanShiftUp(card))
        return Move::BEAT;
    // A card that could do both leaves the choice to the user, for whom the screen opens its
    // dialog.
    return game.isCanStrikeOff(card) ? Move::BEAT_OR_TRANSFER : Move::TRANSFER;
}

} // namespace vesk
