"""The rule pages and the about page: transparent overlays for the sheet of paper, drawn in assets/pages/."""

import base64
import re
import tomllib
from typing import NamedTuple
from xml.etree import ElementTree

from . import lettering, palette
from .indexed import indexed
from .oven import ASSETS, BAKED, BakeError, render

SOURCES = ASSETS / "pages"
RULES = ("pack", "deal", "defence", "throw-in", "drawing", "transfer", "pairs", "ending")
DECIMAL_MARKS = {"ru": ",", "en": "."}

SVG = "{http://www.w3.org/2000/svg}"
RANKS = {"J": 11, "Q": 12, "K": 13, "A": 14}
SUITS = "SCDH"
CARD_WIDTH = 43
CORNER_RADIUS = 0.075  # of the card's width, as in the clip path of sheet.svg
LINE_STEP = 1.26  # of the type's size
PARAGRAPH_GAP = 0.42


class Type(NamedTuple):
    face: lettering.Typeface
    size: float
    colour: str
    align: float = 0


TYPES = {
    "heading": Type(lettering.TITLE, 17, palette.WALNUT),
    "name": Type(lettering.TITLE, 56, palette.RED, align=0.5),
    "body": Type(lettering.SANS, 12, palette.INK),
    "note": Type(lettering.SERIF_BOLD, 11, palette.BRASS_SHADE),
    "figure": Type(lettering.SERIF_BOLD, 11, palette.INK, align=0.5),
    "caption": Type(lettering.SANS, 11, palette.PAPER, align=0.5),
}


def runs(line, style):
    """Splits a line at its stars into plain and stressed stretches, each with its type."""
    term = style._replace(face=lettering.SANS_BOLD, colour=palette.RED)
    return [(text, term if index % 2 else style) for index, text in enumerate(line.split("*"))]


def measure(line, style):
    return sum(kind.face.width(text, kind.size) for text, kind in runs(line, style))


def wrap(paragraph, style, width):
    """Breaks a paragraph into lines, never after a word of one letter nor before a dash."""
    # Starring each word of a term lets a line end inside it.
    paragraph = re.sub(r"\*.+?\*", lambda term: term[0].replace(" ", "* *"), paragraph)
    lines = []
    for word in re.split(r"(?<!\b\w) (?!—)", paragraph):
        if lines and measure(f"{lines[-1]} {word}", style) <= width:
            lines[-1] += f" {word}"
        elif measure(word, style) <= width:
            lines.append(word)
        else:
            raise BakeError(f"{word!r} is wider than {width}")
    return lines


def words(element, text):
    """Yields the outlines of a text that is set where a <words> element says."""
    style = TYPES[element.get("type", "caption")]
    style = style._replace(**{name: float(element.get(name)) for name in ("size", "align") if name in element.attrib})
    x, y, width = (float(element.get(name)) for name in ("x", "y", "width"))
    bottom = float(element.get("bottom", y))
    for paragraph in text.split("\n"):
        for line in wrap(paragraph, style, width):
            if y > bottom:
                raise BakeError(f"no room for the line {line!r}")
            left = x - style.align * measure(line, style)
            for stretch, kind in runs(line, style):
                yield "path", {"fill": kind.colour, "d": kind.face.outline(stretch, kind.size, left, y)}
                left += kind.face.width(stretch, kind.size)
            y += LINE_STEP * style.size
        y += PARAGRAPH_GAP * style.size


def baked(group, name):
    if not (found := sorted((BAKED / group).glob(f"{name}@*"))):
        raise BakeError(f"{name} is missing: bake the group {group} first")
    return found[0]


def card(element):
    """Yields the shadow and the picture that a <card> element asks for, and moves the element to the card's place."""
    face = element.get("face")
    rank, suit = face[:-1], face[-1]
    name = "ShirtV01" if face == "back" else f"{SUITS.index(suit):02}{int(RANKS.get(rank, rank)):02}"
    data = base64.b64encode(baked("cards", f"RImageCard{name}").read_bytes()).decode()
    width = float(element.get("width", CARD_WIDTH))
    height = width * 4 / 3
    element.set("transform", f"translate({element.get('x')} {element.get('y')}) rotate({element.get('turn', 0)})")
    box = {"x": -width / 2, "y": -height / 2, "width": width, "height": height}
    # rsvg drops a clipped image that lies under a filter, so a blank of the card's shape casts the shadow.
    yield "rect", {**box, "rx": width * CORNER_RADIUS, "fill": palette.PAPER, "filter": "url(#shadow)"}
    yield "image", {**box, "href": f"data:image/png;base64,{data}", "clip-path": "url(#corners)"}


def page(drawings, texts, language):
    """Lays drawings on the common sheet and turns their <card> and <words> elements into plain SVG."""
    sheet = ElementTree.parse(SOURCES / "sheet.svg").getroot()
    for drawing in drawings:
        sheet.extend(ElementTree.parse(SOURCES / f"{drawing}.svg").getroot())
    for element in sheet:
        if element.tag == f"{SVG}card":
            parts = card(element)
        elif element.tag == f"{SVG}words":
            key = element.get("key")
            parts = words(element, texts[key] if key else element.text.replace(".", DECIMAL_MARKS[language]))
        else:
            continue
        for tag, attributes in parts:
            ElementTree.SubElement(element, SVG + tag, {name: str(value) for name, value in attributes.items()})
        element.tag = f"{SVG}g"
    # A palette makes the file a third of the size.
    return indexed(render(ElementTree.tostring(sheet, "unicode")))


def bake(oven):
    texts = tomllib.loads((SOURCES / "pages.toml").read_text())
    for language in DECIMAL_MARKS:
        pages = {"RImageAboutA": page(["about"], texts["about"][language], language)}
        for index, name in enumerate(RULES):
            numbered = {**texts[name][language], "number": f"{index + 1} / {len(RULES)}"}
            pages[f"RImageRules{index}"] = page(["rules", name], numbered, language)
        for name, image in pages.items():
            oven.picture(f"{name}_{language.upper()}", image)
        oven.sheet(f"pages-{language}", pages.values(), width=3640, background=palette.PAPER)
