#pragma once

#include "LIB/WIDGETS/CComponent.h"
#include "PLATFORM/SCENE/CPictureNode.h"

namespace vesk {

class CGameAvatarImageFactory;

/// A player's picture in its frame, centred on the origin, with marks for an NPC and for an accepted player. It sends
/// `changed` whenever its picture arrives. Its owner sizes it with stretchTo() or setScale().
class CGameAvatarView : public CComponent {
    Q_OBJECT

public:
    enum Image : int { IMAGE_FRAME, IMAGE_NPC_MARK, IMAGE_CHECKIN };

    explicit CGameAvatarView(CGameAvatarImageFactory& avatars);

    /// For the views that are built from now on. An `imageID` that is no Image is ignored.
    static void setBitmapData(int imageID, const CPicture& picture);

    /// The source alone.
    QString imageSrc() const;

    /// Takes a source, which may be followed by "||" and its picture JSON.
    void setImageSrc(const QString& text);

    /// The source, followed by its picture JSON once there is a picture.
    QString imageFullSrc() const;

    bool npc() const { return _imageNPCMark->visible(); }
    void setNpc(bool npc) { _imageNPCMark->setVisible(npc); }

    bool checked() const { return _imageCheckIn->visible(); }
    void setChecked(bool checked) { _imageCheckIn->setVisible(checked); }

private:
    void showPicture();
    void onImageCompleted(const QString& src);

    CGameAvatarImageFactory& _avatars;
    CPictureNode* _imageAvatar = nullptr;
    CPictureNode* _imageNPCMark = nullptr;
    CPictureNode* _imageCheckIn = nullptr;
    QString _imageSrc;
};

} // namespace vesk
