/*
 * Announces a component's events, and the presses of buttons added to it, through one signal.
 */
#include "LIB/WIDGETS/CComponent.h"

#include "LIB/WIDGETS/CSimpleButton.h"

#include <QPointer>

namespace vesk {

bool CComponent::report(int eventID)
{
    // A handler may destroy this component; after false the caller must not touch it.
    const QPointer<CComponent> alive(this);
    _eventID = eventID;
    Q_EMIT changed();
    return !alive.isNull();
}

CSimpleButton* CComponent::addButton(const QString& name, int buttonID, QPointF centre)
{
    auto* button = add<CSimpleButton>(name, buttonID);
    button->setPos(centre);
    connect(button, &CSimpleButton::pressed, this, [this, button] { report(button->id); });
    return button;
}

} // namespace vesk
