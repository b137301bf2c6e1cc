/*
 * Starts a screen hidden, with an optional background picture, and lets a flag switch its
 * children's pointer input.
 */
#include "ENGINE/VIEW/CGameScreenObject.h"

namespace vesk {

CGameScreenObject::CGameScreenObject(const QString& background)
{
    CNode::setVisible(false);
    fadeAsOne();
    if (!background.isEmpty())
        _bg->setPicture(CPicture(background));
}

void CGameScreenObject::setEnabled(bool enabled)
{
    _enabled = enabled;
    setChildrenPointerEnabled(enabled);
}

} // namespace vesk
