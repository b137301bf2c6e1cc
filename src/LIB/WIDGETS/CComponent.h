#pragma once

#include "PLATFORM/SCENE/CNode.h"

#include <any>

namespace vesk {

class CSimpleButton;

/// A node that tells its owner what has happened by an event id: the base of widgets, boxes, dialogs and screens.
class CComponent : public CNode {
    Q_OBJECT

public:
    // Free for the owner.
    std::any tag;
    int id = 0;

    /// The id of the last report, 0 before the first.
    int eventID() const { return _eventID; }

Q_SIGNALS:
    /// A report; it does not travel on to the containers. Its handler may hide or destroy the component.
    void changed();

protected:
    /// False when the owner has destroyed the component in answer.
    bool report(int eventID);

    /// Stores an id without reporting it.
    void storeEventID(int eventID) { _eventID = eventID; }

    /// Adds CSimpleButton(name, buttonID) by its centre, and reports its every press as the button's `id`.
    CSimpleButton* addButton(const QString& name, int buttonID, QPointF centre);

private:
    int _eventID = 0;
};

} // namespace vesk
