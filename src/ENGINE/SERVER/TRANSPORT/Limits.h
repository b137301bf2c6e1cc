#pragma once

#include <QtGlobal>

#include <chrono>

// What a peer may send, and what the LAN host's guests may hold of it together, in bytes.
namespace vesk {

inline constexpr qsizetype MAX_REQUEST_SIZE = qsizetype{4} << 20;
inline constexpr qsizetype MAX_REPLY_SIZE = qsizetype{64} << 20;

/// As many guests as the host serves at once.
inline constexpr int MAX_GUESTS = 256;
/// As many as it serves from one address. A player holds one connection, and two for a moment when he connects again
/// before the host has seen the first one close; so this lets 32 players share one router, eight full tables of a
/// household or a party, while a crowd from one address leaves three quarters of the host to the others.
inline constexpr int MAX_GUESTS_PER_ADDRESS = 64;

/// A guest that has sent no whole request for this long is let go; a player's client asks at least every five seconds
/// while it waits on the host, and connects again when it has something to ask.
inline constexpr std::chrono::seconds GUEST_SILENCE{30};
/// When the host or a newcomer's address is full, a guest that has sent a whole request within this time keeps its
/// place, and a newcomer is turned away if all of them have; only the address that holds the most, when that is more
/// than one beyond the newcomer's, gives up a place regardless.
inline constexpr std::chrono::seconds GUEST_KEPT_AFTER_REQUEST{10};

/// What each guest may hold on its own of requests that have not come whole, which covers any that a player sends,
/// and what all of them may hold beyond that together.
inline constexpr qsizetype GUEST_UNREAD_SIZE = qsizetype{64} << 10;
inline constexpr qsizetype MAX_UNREAD_SIZE = qsizetype{64} << 20;

} // namespace vesk
