#pragma once

#include "PLATFORM/SCENE/CTextNode.h"

namespace vesk {

struct CChatMessageEntity;

/// A line of the chat: its author's name and what they wrote, never read as markup.
class CGameChatBoxItem : public CTextNode {
    Q_OBJECT

public:
    explicit CGameChatBoxItem(const CChatMessageEntity& message);
};

} // namespace vesk
