#pragma once

#include <QSizeF>

namespace vesk {

inline constexpr QSizeF CARD_SIZE(60, 80);

/// Where a card's top-left corner lies, and by how many degrees the card is turned about that corner.
struct CCardPlace {
    double x = 0;
    double y = 0;
    double rotation = 0;

    bool operator==(const CCardPlace&) const = default;
};

} // namespace vesk
