"""What lies under a card: the rest of the stock, and shadows."""

import random

from ..oven import document, render
from .press import CORNER_RADIUS, HEIGHT, WIDTH

# The pile lies over the trump, so it leans to the right, where it hides nothing, and hardly at all downwards.
LEAN_X, LEAN_Y = 0.27, 0.035
BESIDE_THE_TRUMP = "M0 0H109V96H80V72H20V96H0Z"


def _shadow(x, y, width, height, blur, opacity):
    return (
        f'<filter id="blur" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="{blur}"/></filter>'
        f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{CORNER_RADIUS}" opacity="{opacity}" '
        'filter="url(#blur)"/>'
    )


def card_shadow():
    """The shadow of one upright card that lies on the picture's centre."""
    margin = 8
    shadow = _shadow(margin + 1.2, margin + 1.8, WIDTH, HEIGHT, blur=1.9, opacity=0.55)
    return render(document(WIDTH + 2 * margin, HEIGHT + 2 * margin, shadow))


def _buried_card(depth):
    """A card `depth` places below the top one. It lies a little askew, and the same in piles of every height."""
    chance = random.Random(depth)
    x, y = 10 + depth * LEAN_X + chance.uniform(-0.2, 0.2), 10 + depth * LEAN_Y
    tone = 97 - depth * 0.5
    return (
        f'<rect x="{x:.2f}" y="{y:.2f}" width="{HEIGHT}" height="{WIDTH}" rx="{CORNER_RADIUS}" '
        f'transform="rotate({chance.uniform(-0.7, 0.7):.2f} 50 40)" '
        f'fill="rgb({tone}%,{tone - 4}%,{tone - 14}%)" stroke="#6B5A3C" stroke-width="0.3" '
        f'stroke-opacity="{0.9 if depth % 4 == 1 else 0.1}"/>'
    )


def pile(count):
    """The sides and the shadow of `count` cards, the top one of which the game lays across at (10, 10)."""
    shadow = _shadow(10.5, 11.5, HEIGHT + 0.5 + count * (LEAN_X + 0.08), WIDTH, 1.1 + count * 0.025, opacity=0.6)
    cards = "".join(_buried_card(depth) for depth in range(count - 1, 0, -1))
    clip = f'<clipPath id="clear"><path d="{BESIDE_THE_TRUMP}"/></clipPath>'
    return render(document(109, 96, f'{clip}<g clip-path="url(#clear)">{shadow}{cards}</g>'))
