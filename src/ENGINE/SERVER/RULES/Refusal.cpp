/*
 * Maps each Refusal to a fixed English phrase by a switch over its values; the phrases are string
 * literals, so the returned pointer stays valid and the caller must not free it.
 */
#include "ENGINE/SERVER/RULES/Refusal.h"

namespace vesk {

const char* describe(Refusal refusal)
{
    // Without a default label, a compiler that warns about unhandled enumerators can point out a
    // new Refusal that lacks a phrase.
    switch (refusal) {
    case Refusal::NONE:
        return "none";
    case Refusal::NOT_YOUR_TURN:
        return "not the seat's turn";
    case Refusal::NOT_COLLECTING:
        return "the seat is not being dealt to";
    case Refusal::NOT_IN_HAND:
        return "the card is not in the seat's hand";
    case Refusal::MUST_LEAD:
        return "a pass before the first card";
    case Refusal::TABLE_FULL:
        return "the table is full";
    case Refusal::RANK_NOT_ON_TABLE:
        return "the card's rank is not on the table";
    case Refusal::DEFENDER_OUT_OF_CARDS:
        return "the defender could not answer another card";
    case Refusal::DOES_NOT_BEAT:
        return "the card beats nothing that it could cover";
    case Refusal::NO_TRANSFER_IN_GAME:
        return "the game has no transfers";
    case Refusal::TRANSFER_TOO_LATE:
        return "too late to transfer";
    case Refusal::WRONG_RANK_TO_TRANSFER:
        return "no card of the attack's rank to transfer with";
    case Refusal::RECEIVER_OUT_OF_CARDS:
        return "the next player could not answer the transfer";
    }
    // Reached only by a value that is no enumerator.
    return "unknown";
}

} // namespace vesk
