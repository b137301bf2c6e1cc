#pragma once

#include "ENGINE/MODEL/CPlayingCard.h"

namespace vesk {

/// A card in a hand, with the marks that the game table shows.
class CGamePlayingCard : public CPlayingCard {
public:
    constexpr CGamePlayingCard() = default;
    constexpr CGamePlayingCard(int rank, int suit, bool selected = false, bool enabled = false)
        : CPlayingCard(rank, suit)
        , _selected(selected)
        , _enabled(enabled)
    {}
    explicit constexpr CGamePlayingCard(const CPlayingCard& card)
        : CPlayingCard(card)
    {}

    /// The user has picked it up.
    constexpr bool selected() const { return _selected; }
    constexpr void setSelected(bool selected) { _selected = selected; }

    /// It may be played now.
    constexpr bool enabled() const { return _enabled; }
    constexpr void setEnabled(bool enabled) { _enabled = enabled; }

    /// It is shown face down.
    constexpr bool hide() const { return _hide; }
    constexpr void setHide(bool hide) { _hide = hide; }

    QString serializeToJSON() const;
    void restoreFromJSON(const QString& text);

private:
    bool _selected = false;
    bool _enabled = false;
    bool _hide = false;
};

} // namespace vesk
