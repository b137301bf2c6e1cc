#pragma once

#include <QString>

namespace vesk {

/// The folder under XDG_DATA_HOME that holds all that the game stores. It is made if need be, and closed to
/// everybody but its owner.
QString privateDataFolder();

} // namespace vesk
