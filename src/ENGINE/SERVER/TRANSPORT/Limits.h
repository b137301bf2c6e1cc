#pragma once

#include <QtGlobal>

// The most that a peer may send in one message, in bytes.
namespace vesk {

inline constexpr qsizetype MAX_REQUEST_SIZE = qsizetype{4} << 20;
inline constexpr qsizetype MAX_REPLY_SIZE = qsizetype{64} << 20;

} // namespace vesk
