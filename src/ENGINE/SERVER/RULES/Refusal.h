#pragma once

namespace vesk {

/// Why the rules turned down a step of a game, or NONE for a step that they made.
enum class Refusal {
    NONE,
    NOT_YOUR_TURN,  ///< another seat is to act, or this one is to act in another way
    NOT_COLLECTING, ///< a card for a seat that is not being dealt to
    NOT_IN_HAND,    ///< a card that the seat does not hold, or no card at all
    MUST_LEAD,      ///< a pass before the round's first card
    TABLE_FULL,
    RANK_NOT_ON_TABLE,
    DEFENDER_OUT_OF_CARDS, ///< the defender could not answer one more open card
    DOES_NOT_BEAT,         ///< neither an open attack card nor one whose defence could move on
    NO_TRANSFER_IN_GAME,
    TRANSFER_TOO_LATE,      ///< a card has been beaten, or more lie than one rank could pass on
    WRONG_RANK_TO_TRANSFER, ///< the card or the defender's hand lacks the attack's rank, or the attack has several
    RECEIVER_OUT_OF_CARDS,  ///< the next player who holds cards could not answer the attack passed on to him
};

/// A few words for the debug log.
const char* describe(Refusal refusal);

} // namespace vesk
