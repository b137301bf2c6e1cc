#pragma once

#include "ENGINE/VIEW/TABLE/CCardPlace.h"

#include <vector>

namespace vesk {

/// From six cards on, the vertical fan is the narrower one: it is for the seats that have little room.
enum class Fan { HORIZONTAL, VERTICAL };

/// The places of a hand of `count` cards, from left to right. No fan has more places than the pack has cards.
std::vector<CCardPlace> fanPlaces(Fan fan, int count);

} // namespace vesk
