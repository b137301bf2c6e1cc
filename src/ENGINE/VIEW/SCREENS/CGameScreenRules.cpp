/*
 * Shows one picture caption at a time and swaps it when the pager moves.
 */
#include "ENGINE/VIEW/SCREENS/CGameScreenRules.h"

#include "ENGINE/VIEW/SCREENS/COMMON/CPagedList.h"

namespace vesk {

namespace {

// A number serves both as the pager's ID and as the caption's ending: 3 gives "RImageRules3".
constexpr int PAGES[] = {0, 1, 2, 3, 4, 5, 6, 7};

QString pageCaption(int page)
{
    return QString("RImageRules%1").arg(page);
}

} // namespace

CGameScreenRules::CGameScreenRules()
    : CPaperScreen("RImageTitleRulesA")
{
    auto* page = add<CCaption>(pageCaption(0), QPointF());

    auto* pages = add<CPagedList>(CPagedList::Places{{185, 380}, {415, 380}, std::nullopt});
    // Filled before the connection below exists, so the first caption is set by hand above.
    pages->refresh(PAGES, std::identity());
    connect(pages, &CPagedList::changed, this, [page, pages] { page->setCaption(pageCaption(pages->currentID())); });

    addButton("RImageButtonMainMenu", EVENT_MAIN_MENU, {MIDDLE, 380});
}

} // namespace vesk
