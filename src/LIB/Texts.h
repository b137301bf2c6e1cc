#pragma once

#include <span>

namespace vesk {

/// An entry of the string table, in both languages.
struct CGameText {
    const char* key;
    const char* russian;
    const char* english;
};

std::span<const CGameText> gameTexts();

} // namespace vesk
