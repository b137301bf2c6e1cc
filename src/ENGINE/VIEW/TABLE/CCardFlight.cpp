/*
 * Runs a card's flight from arming to landing, while subclasses decide in start() whether a move
 * is theirs and where the card flies. launch() sets _gameNext, which marks the flight as busy
 * until move() hands it back or reset() drops it.
 */
#include "ENGINE/VIEW/TABLE/CCardFlight.h"

#include "PLATFORM/DEVICES/CAudio.h"

namespace vesk {

namespace {

constexpr std::array<const char*, CGameModel::MAX_PLAYERS> LANDING_SOUNDS{"RSoundCallA", "RSoundCallB", "RSoundCallC",
                                                                          "RSoundCallD"};

} // namespace

CCardFlight::CCardFlight(CNode& screen)
    : _card(screen.add<CGamePlayingCardView>(false))
{
    _card->setPointerEnabled(false);
}

bool CCardFlight::launch(const CGameModel& shown, const CGameModel& next)
{
    // An id of 0 means that nothing is armed.
    const std::optional<int> seat = _armedID != 0 ? shown.seatOf(_armedID) : std::nullopt;
    if (!seat || !CGameModel::getPosPlayer(shown.countPlayers(), *seat) || !next.getPlayer(*seat))
        return false;
    // A refusal returns before the id is cleared, so a later snapshot may still start the flight.
    if (!start(*seat, shown, next))
        return false;
    // Only the address is kept, so the model must outlive the flight.
    _gameNext = &next;
    _armedID = 0;
    _soundID = *seat;
    return true;
}

const CGameModel* CCardFlight::move()
{
    if (!busy())
        return nullptr;
    if (!_path.arrived()) {
        _card->setPlace(_path.advance());
        _card->card().setHide(false);
        _card->update();
        if (!_path.arrived())
            return nullptr;
        if (!_mute)
            CAudio::instance().playEffect(LANDING_SOUNDS[_soundID]);
    }
    _card->hide();
    // Clearing the pointer ends busy(), so the model is handed over just once.
    return std::exchange(_gameNext, nullptr);
}

void CCardFlight::reset()
{
    _armedID = 0;
    _gameNext = nullptr;
    _card->hide();
}

void CCardFlight::init(const CGamePlayingCard& card, const CCardPlace& from, const CFlightPath& path)
{
    _path = path;
    _card->setCard(card);
    _card->setPlace(from);
    _card->show();
}

} // namespace vesk
