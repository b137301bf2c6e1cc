/*
 * Reopens the screen named last on the current screen's stack, removing that name.
 */
#include "ENGINE/VIEW/CONTROLLER/CClientView.h"

namespace vesk {

void CClientView::goBack() const
{
    if (QStringList& stack = current().stack(); !stack.isEmpty())
        open(screens.findObjectByName(stack.takeLast()));
}

} // namespace vesk
