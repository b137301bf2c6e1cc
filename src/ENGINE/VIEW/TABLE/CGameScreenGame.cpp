/*
 * Runs the table from snapshots. setGame() first offers a snapshot to the two card flights. If one
 * takes off, the table is redrawn when the card lands; otherwise a changed snapshot is laid out at
 * once by redraw(), and an unchanged one only repeats the pending request. decideStep() works out
 * what to show and ask for, present() and act() carry it out, and the user's drags come back
 * through onHandChangeEvent().
 */
#include "ENGINE/VIEW/TABLE/CGameScreenGame.h"

#include "ENGINE/VIEW/TABLE/CGameDialogShiftUp.h"
#include "ENGINE/VIEW/TABLE/CGameEnding.h"
#include "ENGINE/VIEW/TABLE/CGameShufflingView.h"
#include "ENGINE/VIEW/TABLE/Decisions.h"
#include "LIB/WIDGETS/CSimpleButton.h"
#include "PLATFORM/DEVICES/CAudio.h"
#include "PLATFORM/SCENE/CStage.h"
#include "PLATFORM/SCENE/CTextNode.h"

namespace vesk {

namespace {

using enum CGameEngineEvent::ID;

constexpr QRectF STATUS_LINE(25, 420, 560, 30);
constexpr auto STATUS_STYLE = ".msg { font-family: Verdana, sans-serif; font-size: 10; color: #A0A0A0; }"
                              ".emb { color: #FFFFFF; }";

constexpr QPointF SHUFFLING_PLACE(250, 220);
constexpr std::chrono::seconds SHUFFLE_DELAY(5);

/// The table and the closing flourish fade out in a sixth of a second.
constexpr double FADE_STEP = 6.0 / CClock::FRAME_RATE;

} // namespace

CGameScreenGame::CGameScreenGame(CGameAvatarImageFactory& avatars)
    : CGameScreenObject("RImageBackgroundC")
    , _table(add<CSnapshotView>(avatars))
    , _messageProcess(add<CTextNode>(CTextStyle(), STATUS_LINE.size()))
    , _buttonBeatOff(addButton("RImageButtonBeatOff", EVENT_BEATOFF, CSnapshotView::BUTTON_PLACE))
    , _buttonTakeCards(addButton("RImageButtonTakeCards", EVENT_TAKE_CARDS, CSnapshotView::BUTTON_PLACE))
    , _shufflingView(add<CGameShufflingView>())
    , _dialogShiftUp(add<CGameDialogShiftUp>())
    , _ending(add<CGameEnding>())
{
    _table->softenNames();
    _table->desktop().fadeAsOne();
    _messageProcess->setPos(STATUS_LINE.topLeft());
    _messageProcess->setStyleSheet(STATUS_STYLE);
    _messageProcess->setSoftened(true);
    _shufflingView->setPos(SHUFFLING_PLACE);

    for (CGamePlayerView* hand : _table->hands())
        connect(hand, &CComponent::changed, this, [this, hand] { onHandChangeEvent(*hand); });
    connect(_dialogShiftUp, &CComponent::changed, this, &CGameScreenGame::onDialogShiftUpChangeEvent);
    connect(_ending, &CComponent::changed, this, [this] {
        keepMoving();
        report(_ending->eventID());
    });

    // Has to precede init(), whose redraw() can show the shuffling view: unmuted, that would start
    // its sound while the screen is out of sight.
    muteShuffling();
    init();
}

CGameScreenGame& CGameScreenGame::init()
{
    _game = {};
    _shuffling = false;
    _dealing.reset();
    _calling.reset();
    _dialogShiftUp->hide();
    _ending->reset();
    redraw();
    return *this;
}

void CGameScreenGame::setGame(const CGameModel& game, int uid)
{
    if (_dealing.busy() || _calling.busy())
        return;
    // The second flight is tried only when the first did not start, so a snapshot never sets both
    // going.
    if (_dealing.launch(_game, game) || _calling.launch(_game, game)) {
        keepMoving();
        return;
    }
    const QString snapshot = game.serializeToJSON();
    if (snapshot == _game.serializeToJSON()) {
        reaction();
        return;
    }
    // Restoring from text gives _game card records of its own, so sorting the hand and marking a
    // picked card leave the caller's game alone.
    _game.restoreFromJSON(snapshot, uid);
    _uid = uid;
    redraw();
}

void CGameScreenGame::setMute(bool mute)
{
    _mute = mute;
    muteShuffling();
    _dealing.setMute(mute);
    _calling.setMute(mute);
    _ending->setMute(mute);
}

void CGameScreenGame::setVisible(bool visible)
{
    CGameScreenObject::setVisible(visible);
    muteShuffling();
}

void CGameScreenGame::attached(CStage& stage)
{
    connect(&stage, &CStage::frame, this, &CGameScreenGame::onEnterFrameEvent);
    keepMoving();
}

void CGameScreenGame::redraw()
{
    // Sorted before the layout, because the hand takes over the cards in the order of the records.
    if (const std::optional<int> seat = _game.seatOf(_uid))
        _game.players()[*seat].sortCardsBySuit();
    _table->layOut(_game);
    // Comes after the layout, which decides the visibility and the player ID that this looks at.
    enableUsersHand();

    const CStatusStep step = decideStep(_game, _uid);
    present(step);
    act(step);
    // A round that is over fades the table out, and the next one brings it back.
    keepMoving();
}

void CGameScreenGame::present(const CStatusStep& step)
{
    // The status is HTML already; decideStep() has escaped the players' names in it.
    _messageProcess->setHtml(R"(<p class="msg">)" + step.status + "</p>");
    _buttonBeatOff->setVisible(step.button == EVENT_BEATOFF);
    _buttonTakeCards->setVisible(step.button == EVENT_TAKE_CARDS);
    _shufflingView->setVisible(step.shuffling);
    if (step.collecterID)
        _dealing.arm(*step.collecterID);
    if (step.callingID)
        _calling.arm(*step.callingID);
}

/// Asking again at every poll is what retries a request that was lost, refused or too early.
void CGameScreenGame::reaction()
{
    act(decideStep(_game, _uid));
}

void CGameScreenGame::act(const CStatusStep& step)
{
    // The user's last move may have left the input off in playCard(), and the ending needs it for
    // its button.
    if (_ending->follow(_game, _uid))
        setEnabled(true);
    if (step.usersTurn) {
        setEnabled(true);
        // After a move that was refused or lost, there may be no new snapshot to give the hand back.
        enableUsersHand();
    }
    if (step.delayedDeal && visible())
        delayDeal();

    // Both values are set before report(), so that whoever handles the event can read them from
    // calledID() and cardSelected(). EVENT_ATTACK as a request is a pass, hence the empty card. A
    // step that names no player keeps the previous ID.
    _calledID = step.calledID.value_or(_calledID);
    if (step.request == EVENT_ATTACK)
        _cardSelected = {};
    if (step.request != EVENT_NONE)
        report(step.request);
}

void CGameScreenGame::enableUsersHand()
{
    // The ID alone would not do: a hand without a place is hidden but keeps the ID of the last
    // player who sat there.
    for (CGamePlayerView* hand : _table->hands())
        hand->setEnabled(hand->visible() && hand->playerID() == _uid);
}

void CGameScreenGame::delayDeal()
{
    // Each poll during the shuffle comes through here, but only the first starts the timer: ten
    // polls within the five seconds still make one request. When it fires, the flag falls, so a
    // further poll that still finds the game shuffling starts a new wait.
    if (std::exchange(_shuffling, true))
        return;
    CTimer::singleShot(SHUFFLE_DELAY, this, [this] {
        _shuffling = false;
        _calledID = _uid;
        report(EVENT_REQUEST_DEAL);
    });
}

void CGameScreenGame::muteShuffling()
{
    // Hiding the screen does not call the shuffling view's own setVisible(), so the sound has to
    // be silenced from here.
    _shufflingView->setMute(_mute || !visible());
}

void CGameScreenGame::onHandChangeEvent(CGamePlayerView& hand)
{
    // Noted on picking up as well as on dropping. Only a drop goes on to become a move.
    _cardSelected = hand.cardSelected();
    if (hand.eventID() != EVENT_PLAYER_CARD_GO)
        return;
    // Puts the dropped card back into the fan and stops a second move until enableUsersHand()
    // gives the hand back.
    hand.setEnabled(false);
    // A drag can outlast the game. A move would turn the input off for good, and the dialog's OK with it.
    if (!_ending->isOpen())
        playCard(hand);
}

void CGameScreenGame::playCard(const CGamePlayerView& hand)
{
    const Move move = decideMove(_game, hand.playerAction(), _cardSelected);
    // The input stays on only when the dialog has to be answered; otherwise it is off until act()
    // finds the user's turn or the ending. It is set before report(), so that a snapshot handled
    // during that call can still turn it on again.
    setEnabled(move == Move::BEAT_OR_TRANSFER);
    if (!_mute)
        CAudio::instance().playEffect("RSoundCallA");
    switch (move) {
    case Move::ATTACK:
        report(EVENT_ATTACK);
        break;
    case Move::BEAT:
        report(EVENT_STRIKEOFF);
        break;
    case Move::TRANSFER:
        report(EVENT_SHIFTUP);
        break;
    case Move::BEAT_OR_TRANSFER:
        _dialogShiftUp->show();
        break;
    case Move::NONE:
        break;
    }
}

void CGameScreenGame::onDialogShiftUpChangeEvent()
{
    _dialogShiftUp->hide();
    report(_dialogShiftUp->eventID() == CGameDialogShiftUp::EVENT_SHIFTUP ? EVENT_SHIFTUP : EVENT_STRIKEOFF);
}

void CGameScreenGame::onEnterFrameEvent()
{
    CNode& desktop = _table->desktop();
    // The table loses FADE_STEP with each frame, which at 60 frames a second would be 0.1 and take
    // ten frames. It returns to full opacity in one go.
    desktop.setOpacity(beatenOff() ? std::max(desktop.opacity() - FADE_STEP, 0.0) : 1);

    for (CCardFlight* flight : std::initializer_list<CCardFlight*>{&_dealing, &_calling}) {
        // A null result means that nothing has landed in this frame. Otherwise the landed game
        // replaces the one on show, and redraw() works out the step that was held back during the
        // flight.
        if (const CGameModel* next = flight->move()) {
            _game.restoreFromJSON(next->serializeToJSON());
            redraw();
        }
    }
    _ending->fadeSound(FADE_STEP);
    keepMoving();
}

bool CGameScreenGame::beatenOff() const
{
    return _game.gameStatus() == CGameModel::STATUS_ROUNDCOMPLETE;
}

/// A table at rest asks for no frames: a still picture needs none, and input, snapshots and timers wake it.
void CGameScreenGame::keepMoving()
{
    // The exact comparison holds because the fade ends on precisely 0, by max(), or on 1. If it
    // stopped just short of either, frames would be requested for ever.
    const bool settled = _table->desktop().opacity() == (beatenOff() ? 0 : 1);
    if (stage() && (!settled || _dealing.busy() || _calling.busy() || _ending->fadesSound()))
        stage()->requestFrame();
}

} // namespace vesk
