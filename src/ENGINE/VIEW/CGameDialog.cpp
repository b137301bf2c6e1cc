/*
 * Lays out what dialogs share: backdrop, paper, and positions measured from the paper's centre,
 * which is y 0.
 */
#include "ENGINE/VIEW/CGameDialog.h"

#include "LIB/WIDGETS/LocalPicture.h"
#include "PLATFORM/SCENE/CShapeNode.h"

namespace vesk {

namespace {

constexpr qreal TITLE_INSET = 80;
constexpr qreal BUTTON_INSET = 60;

} // namespace

CGameDialog::CGameDialog(qreal backdropOpacity, const QString& paper)
    : _paperHeight(CPicture(paper).height())
{
    CNode::setVisible(false);
    setPos(AREA.center());
    // Comes before the paper, so that it lies under it, and reaches a full WIDTH and HEIGHT to
    // each side of the centre.
    add<CShapeNode>(QRectF(-WIDTH, -HEIGHT, 2 * WIDTH, 2 * HEIGHT), rgb(0x000000, backdropOpacity));
    add<CPictureNode>(CPicture(paper), CPictureNode::CENTRE);
}

CPictureNode* CGameDialog::addPicture(const CPicture& picture, qreal top)
{
    auto* node = add<CPictureNode>(picture, CPictureNode::TOP_CENTRE);
    node->setY(top);
    return node;
}

void CGameDialog::addTitle(const QString& name)
{
    // A paper 300 high puts the title at 80 - 150 = -70.
    add<CPictureNode>(localPicture(name), CPictureNode::CENTRE)->setY(TITLE_INSET - _paperHeight / 2);
}

qreal CGameDialog::buttonRow() const
{
    return _paperHeight / 2 - BUTTON_INSET;
}

} // namespace vesk
