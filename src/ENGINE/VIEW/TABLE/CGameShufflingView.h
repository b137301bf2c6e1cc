#pragma once

#include "PLATFORM/DEVICES/CSoundChannel.h"
#include "PLATFORM/SCENE/CPictureNode.h"

namespace vesk {

/// Dims the table and shows the pack being shuffled, with its sound. It is built hidden.
class CGameShufflingView : public CNode {
    Q_OBJECT

public:
    CGameShufflingView();

    /// The pictures of the animation, in playing order.
    static QList<CPicture>& frames();

    /// Showing it starts the sound from its beginning, also when it is shown already.
    void setVisible(bool visible) override;

    /// A sound that is muted plays on.
    void setMute(bool mute);

protected:
    void attached(CStage& stage) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void advance();
    void updateSound();

    CPictureNode* _scene = nullptr;
    int _index = 0;
    std::unique_ptr<CSoundChannel> _sound;
    bool _mute = false;
};

} // namespace vesk
