#pragma once

#include <QtGlobal>

// What a peer may send, and what the LAN host's guests may hold of it together, in bytes.
namespace vesk {

inline constexpr qsizetype MAX_REQUEST_SIZE = qsizetype{4} << 20;
inline constexpr qsizetype MAX_REPLY_SIZE = qsizetype{64} << 20;

/// As many guests as the host serves at once.
inline constexpr int MAX_GUESTS = 256;

/// What each guest may hold on its own of requests that have not come whole, which covers any that a player sends,
/// and what all of them may hold beyond that together.
inline constexpr qsizetype GUEST_UNREAD_SIZE = qsizetype{64} << 10;
inline constexpr qsizetype MAX_UNREAD_SIZE = qsizetype{64} << 20;

} // namespace vesk
