"""Composes the 36 faces: corner indexes around pips, a court figure or an ace."""

from ..lettering import SERIF_BOLD
from ..palette import BLACK, RED
from .press import drawing, print_card

# In the order of the game's suit numbers, each with its ink.
SUITS = {"spades": BLACK, "clubs": BLACK, "diamonds": RED, "hearts": RED}
RANKS = range(6, 15)
LETTERS = {11: "J", 12: "Q", 13: "K", 14: "A"}
COURTS = {11: "jack", 12: "queen", 13: "king"}

# A fan of twenty-five leaves the left 70 of each card's 300 in sight; the index keeps within them.
INDEX_CENTRE, INDEX_WIDTH, INDEX_SIZE = 36, 58, 88
INDEX_TRACKING = -8
# Turned round, a 6 reads as a 9 and a 9 as a 6, so both stand on a bar: the trump under the stock shows only its
# turned corner.
TURNABLE, BAR_TOP, BAR_WIDTH, BAR_HEIGHT = (6, 9), 81, 40, 4.6


def _pairs(*rows):
    return [(x, y) for y in rows for x in (105, 195)]


PIPS = {
    6: _pairs(68, 200, 332),
    7: _pairs(68, 200, 332) + [(150, 134)],
    8: _pairs(68, 200, 332) + [(150, 134), (150, 266)],
    9: _pairs(56, 152, 248, 344) + [(150, 200)],
    10: _pairs(56, 152, 248, 344) + [(150, 104), (150, 296)],
}


def _both_ways(body):
    return f'{body}<g transform="rotate(180 150 200)">{body}</g>'


def _pip(x, y, scale):
    """A suit sign; those in the lower half stand on their heads."""
    turn = 180 if y > 200 else 0
    return f'<use href="#pip" transform="translate({x} {y}) rotate({turn}) scale({scale})"/>'


def _index(rank):
    text = LETTERS.get(rank, str(rank))
    # The tails of J and Q would touch the suit sign, so these two are set smaller and higher.
    size, baseline = (INDEX_SIZE * 0.9, 70) if text in "JQ" else (INDEX_SIZE, 76)
    squeeze = min(1, INDEX_WIDTH / SERIF_BOLD.width(text, size, INDEX_TRACKING))
    outline = SERIF_BOLD.outline(text, size, align=0.5, tracking=INDEX_TRACKING)
    letter = f'<path transform="translate({INDEX_CENTRE} {baseline}) scale({squeeze:.3f} 1)" d="{outline}"/>'
    if rank in TURNABLE:
        letter += (f'<rect x="{INDEX_CENTRE - BAR_WIDTH / 2}" y="{BAR_TOP}" width="{BAR_WIDTH}" '
                   f'height="{BAR_HEIGHT}" rx="1"/>')
    return letter + _pip(INDEX_CENTRE, 118, 0.47)


def _middle(suit, rank):
    if rank in PIPS:
        pips = "".join(_pip(x, y, 0.66 if rank < 9 else 0.58) for x, y in PIPS[rank])
        return f'<g filter="url(#ink)">{pips}</g>'
    if rank in COURTS:
        figure = drawing(f"courts/{suit}-{COURTS[rank]}")
        return f'{drawing("anatomy")}<defs><g id="figure">{figure}</g></defs>{drawing("court")}'
    return drawing(f"aces/{suit}")


def face(suit, rank):
    """Prints one face. Its drawings find the card's suit sign as #pip and its ink as the current colour."""
    sign = f'<defs><use id="pip" href="#{suit}"/></defs>'
    ink = SUITS[suit]
    return print_card(f'{sign}<g fill="{ink}" color="{ink}">{_middle(suit, rank)}{_both_ways(_index(rank))}</g>')
