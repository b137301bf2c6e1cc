#pragma once

#include "ENGINE/MODEL/CGameUserEntity.h"
#include "LIB/WIDGETS/CSimpleButton.h"

#include <optional>

namespace vesk {

/// A row of the rating: the place, the name, a dotted leader and the button that opens the player's record. Its origin
/// is the middle of its left edge.
class CGameScreenRatingItem : public CNode {
    Q_OBJECT

public:
    CGameScreenRatingItem(int place, int colour);

    const std::optional<CGameUserEntity>& player() const { return _player; }
    void setPlayer(std::optional<CGameUserEntity> player);

Q_SIGNALS:
    void infoPressed();

private:
    CPicture print(const QString& text) const;

    int _colour;
    qreal _widthEmpty;
    std::optional<CGameUserEntity> _player;
    CPictureNode* _imagePlayerName = add<CPictureNode>();
    CPictureNode* _imageEmpty = add<CPictureNode>();
    CSimpleButton* _buttonShowPlayerInfo;
};

} // namespace vesk
