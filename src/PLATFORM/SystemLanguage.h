#pragma once

#include <QString>

namespace vesk {

/// The bare code of the user's language, without a region: "ru" for ru_RU.UTF-8.
QString systemLanguage();

} // namespace vesk
