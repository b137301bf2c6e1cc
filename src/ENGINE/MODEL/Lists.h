#pragma once

#include <QString>

// Lists travel as the texts of their items, joined by a separator that depends on what they hold.
namespace vesk {

class CJsonObject;

inline constexpr QStringView ITEM_SEPARATOR = u"|";     ///< cards, table slots, statistics rows, costs
inline constexpr QStringView SEAT_SEPARATOR = u"|*|";   ///< the seats of a snapshot
inline constexpr QStringView LIST_SEPARATOR = u"|+|";   ///< snapshots, NPC pictures, chat lines
inline constexpr QStringView RATING_SEPARATOR = u"|-|"; ///< the user records of the rating
inline constexpr QStringView IMAGE_SEPARATOR = u"||";   ///< between a picture's source and its JSON

/// The JSON text of an object that holds what players wrote. A separator inside one of its texts has its middle
/// character escaped, so that it reads back the same but cannot split the list in which the object travels.
QString toListItem(const CJsonObject& object);

} // namespace vesk
