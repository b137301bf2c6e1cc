"""The pack: faces, backs, the stock's pile and the riffle, drawn from assets/cards/."""

from ..indexed import indexed
from . import faces, pile, riffle
from .press import DENSITY, drawing, print_card

BACKS = ("rosette", "stars", "peacock", "rowan", "stitch")


def bake(oven):
    fronts = {
        f"RImageCard{number:02}{rank:02}": faces.face(suit, rank)
        for number, suit in enumerate(faces.SUITS)
        for rank in faces.RANKS
    }
    backs = {
        f"RImageCardShirtV{number:02}": print_card(drawing(f"backs/{name}")) for number, name in enumerate(BACKS, 1)
    }
    # With a palette a card takes a third of the room, and looks the same even enlarged.
    for name, card in (fronts | backs).items():
        oven.picture(name, indexed(card), DENSITY)

    piles = [pile.pile(count) for count in range(1, len(fronts) + 1)]
    for count, picture in enumerate(piles, 1):
        oven.picture(f"RImagePackShadow{count:02}", picture)
    oven.picture("RImageCardShadow", pile.card_shadow())

    frames = riffle.frames(backs["RImageCardShirtV01"])
    for number, frame in enumerate(frames, 1):
        oven.picture(f"RImageShuffling_{number:03}", frame)

    oven.sheet("cards", [*fronts.values(), *backs.values()], width=1720)
    oven.sheet("cards-piles", piles)
    oven.sheet("cards-riffle", frames, width=3300, background="#102E20")
