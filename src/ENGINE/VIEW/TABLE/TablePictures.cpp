/*
 * Hands the table's views their pictures by resource name, once per run. The names are built from
 * numbers, so the constants and number formats here have to match the names of the resources.
 */
#include "ENGINE/VIEW/TABLE/TablePictures.h"

#include "ENGINE/VIEW/TABLE/CGameAvatarView.h"
#include "ENGINE/VIEW/TABLE/CGamePackPlayingCardsView.h"
#include "ENGINE/VIEW/TABLE/CGamePlayingCardView.h"
#include "ENGINE/VIEW/TABLE/CGameShufflingView.h"

#include <utility>

namespace vesk {

namespace {

constexpr int SHIRT_COUNT = 5;
constexpr int SHUFFLING_FRAME_COUNT = 56;

void registerAvatarMarks()
{
    CGameAvatarView::setBitmapData(CGameAvatarView::IMAGE_FRAME, CPicture("RImageAvatarFrameA"));
    CGameAvatarView::setBitmapData(CGameAvatarView::IMAGE_NPC_MARK, CPicture("RImageNPCA"));
    CGameAvatarView::setBitmapData(CGameAvatarView::IMAGE_CHECKIN, CPicture("RImageCheckinA"));
}

void registerCards()
{
    // Both loops rely on the suits and the ranks being consecutive numbers.
    for (int suit = CPlayingCard::SUIT_SPADE; suit <= CPlayingCard::SUIT_HEART; ++suit) {
        for (int rank = CPlayingCard::RANK_6; rank <= CPlayingCard::RANK_A; ++rank) {
            // The name has the suit first, in two digits each, while setCardImage() takes the rank
            // first.
            const CPicture face(QString::asprintf("RImageCard%02d%02d", suit, rank));
            CGamePlayingCardView::setCardImage(rank, suit, face);
        }
    }
    for (int number = 1; number <= SHIRT_COUNT; ++number)
        CGamePlayingCardView::addCardShirt(CPicture(QString::asprintf("RImageCardShirtV%02d", number)));
}

} // namespace

void registerTablePictures()
{
    static bool registered = false;
    // Frames are appended below, so a second pass would make the shuffle play twice as long.
    if (std::exchange(registered, true))
        return;
    registerAvatarMarks();
    registerCards();
    // The views count shadows from 0, the names from 01.
    for (int i = 0; i < CPackPlayingCards::SIZE; ++i)
        CGamePackPlayingCardsView::setShadowImage(i, CPicture(QString::asprintf("RImagePackShadow%02d", i + 1)));
    for (int number = 1; number <= SHUFFLING_FRAME_COUNT; ++number)
        CGameShufflingView::frames().append(CPicture(QString::asprintf("RImageShuffling_%03d", number)));
}

} // namespace vesk
