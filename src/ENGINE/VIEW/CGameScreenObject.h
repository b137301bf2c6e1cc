#pragma once

#include "LIB/WIDGETS/CComponent.h"
#include "PLATFORM/SCENE/CPictureNode.h"

#include <QStringList>

namespace vesk {

/// The base of every screen: it starts hidden, fills the drawing area, and reports ids of CGameEngineEvent. A screen
/// that has to know when it is shown or hidden overrides setVisible(). Its name is its object name.
class CGameScreenObject : public CComponent {
    Q_OBJECT

public:
    /// `background` names the picture under everything else, such as "RImageBackgroundA".
    explicit CGameScreenObject(const QString& background = {});

    /// Reports the id at once, also when it is the same as the last.
    void setEventID(int eventID) { report(eventID); }

    /// A disabled screen is still drawn and animated, but its children take no pointer input.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

    /// The names of the screens to go back to, the latest last.
    QStringList& stack() { return _stack; }

private:
    CPictureNode* _bg = add<CPictureNode>();
    bool _enabled = true;
    QStringList _stack;
};

} // namespace vesk
