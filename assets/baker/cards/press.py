"""Reads the drawings in assets/cards/ and prints them on card stock.

A card is drawn 300 x 400, five to a unit. The drawings are SVG with three shorthands, which any element may carry:

    data-finish="pearls"  paints it in the layers that finishes.toml lists under that name
    data-mirror="x"       adds its reflection in the line x = 0
    data-around="8"       repeats it that many times around the origin
"""

import copy
import functools
import tomllib
from xml.etree import ElementTree
from xml.etree.ElementTree import Element

from PIL import Image

from ..oven import ASSETS, BakeError, document, render

SOURCES = ASSETS / "cards"
WIDTH, HEIGHT = 60, 80
CORNER_RADIUS = 4
DENSITY = 3

# Hairlines and filters come out cleaner when they are rendered large and then reduced.
OVERSAMPLING = 3

FINISHES = tomllib.loads((SOURCES / "finishes.toml").read_text())


def _group(children, **attributes):
    group = Element("g", attributes)
    group.extend(children)
    return group


def _layer(element, paint):
    """A copy of the element in the paint of one layer of a finish."""
    layer, paint = copy.deepcopy(element), dict(paint)
    width = float(element.get("stroke-width", 0))
    if "width" in paint:
        paint["stroke-width"] = f"{width * paint.pop('width') + paint.pop('grow', 0):g}"
    if "dashes" in paint:
        paint["stroke-dasharray"] = " ".join(f"{width * dash:g}" for dash in paint.pop("dashes"))
    layer.attrib.update(paint)
    return layer


def _expand(element):
    """Turns the shorthands of an element and its descendants into plain SVG."""
    element.tag = element.tag.rpartition("}")[2]
    element[:] = [_expand(child) for child in element]
    finish, mirror, around = (element.attrib.pop(f"data-{key}", None) for key in ("finish", "mirror", "around"))
    if finish:
        if finish not in FINISHES:
            raise BakeError(f"there is no finish called {finish}")
        layers = [_layer(element, paint) for paint in FINISHES[finish]["layers"]]
        element = _group(layers, filter=FINISHES[finish].get("filter", "none"))
    if mirror:
        element = _group([element, _group([element], transform="scale(-1 1)")])
    if around:
        turns = [360 * step / int(around) for step in range(int(around))]
        element = _group([_group([element], transform=f"rotate({turn:g})") for turn in turns])
    return element


@functools.cache
def drawing(name):
    """The drawing assets/cards/<name>.svg as a piece of a card."""
    root = _expand(ElementTree.parse(SOURCES / f"{name}.svg").getroot())
    root.attrib.update(width="300", height="400")
    return ElementTree.tostring(root, encoding="unicode")


def print_card(body):
    """A blank card with `body` printed on it."""
    artwork = drawing("materials") + drawing("suits") + drawing("stock") + body
    svg = document(WIDTH, HEIGHT, f'<g transform="scale(0.2)">{artwork}</g>')
    return render(svg, DENSITY * OVERSAMPLING).resize((WIDTH * DENSITY, HEIGHT * DENSITY), Image.Resampling.LANCZOS)
