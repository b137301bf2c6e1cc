"""Bakes the three bitmap fonts: a strip of glyphs for each colour, and the table of the glyphs' cells."""

import string
from dataclasses import dataclass, field

import numpy as np
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.svgLib.path import parse_path
from PIL import Image, ImageColor

from . import palette
from .lettering import SERIF_BOLD_ITALIC, Typeface
from .oven import BakeError, document, render

DENSITY = 2

# The glyphs stand in the order of Windows-1251, of whose upper half the fonts have the Russian letters and these signs.
SIGNS = "„…€‰‹‘’“”•–—™›¤§Ё©«®°µ¶·ё№»"
CHARACTERS = bytes(range(0x20, 0x7F)).decode() + SIGNS + bytes(range(0xC0, 0x100)).decode("cp1251")

# All of them read on paper.
COLOURS = {
    "black": palette.INK,
    "red": palette.RED,
    "blue": "#23479B",
    "bluelight": "#3A8FCB",
    "green": "#23753F",
    "yellow": "#C79A00",
    "orange": "#D06A14",
    "brown": "#74451F",
    "magenta": "#96308A",
}

# The names on paper: an ink outline around deep shades that sit with the baize, the brass and the red of the suits.
# White alone would vanish on paper, so a brass line runs inside its outline.
OUTLINED_COLOURS = {
    "white": ("#A88434", "#FFFBEF"),
    "red": (palette.RED, palette.RED),
    "blue": ("#23407E", "#23407E"),
    "green": (palette.BAIZE, palette.BAIZE),
    "magenta": ("#7E2A68", "#7E2A68"),
}


@dataclass
class Font:
    """How a typeface is set into cells. Lengths are in units."""

    resource: str
    typeface: Typeface
    size: float
    height: int
    baseline: int
    colours: str
    narrowest: int
    widest: int
    gap: int
    # Widths that the screens count on.
    fixed: dict = field(default_factory=dict)
    narrowing: float = 1
    # Cells do not overlap, so an italic has to stand more upright for its letters to stand close.
    shear: float = 0
    outline: float = 0
    # The width of a line just inside the outline, which a colour may draw in a shade of its own.
    rim: float = 0

    def order(self):
        return CHARACTERS

    def gap_before(self, character):
        """A wide gap stands where the code page has characters that the font lacks."""
        previous = CHARACTERS[max(CHARACTERS.index(character) - 1, 0)]
        step = character.encode("cp1251")[0] - previous.encode("cp1251")[0]
        return {0: 0, 1: self.gap}.get(step, 4 * self.gap)

    def glyph(self, character):
        """Returns the width of a character's cell, and its path with the matrix that puts it into that cell."""
        path = self.typeface.outline(character, self.size)
        pen = BoundsPen(None)
        parse_path(path, TransformPen(pen, (1, 0, self.shear, 1, 0, 0)))
        left, top, right, bottom = pen.bounds or (0, 0, 1, 0)
        if top - self.outline < -self.baseline or bottom + self.outline > self.height - self.baseline:
            raise BakeError(f"{character!r} is too tall for {self.resource}")
        if not self.outline:
            left, right = min(left, 0), max(right, self.typeface.width(character, self.size))

        natural = (right - left) * self.narrowing + 2 * self.outline
        width = self.fixed.get(character) or min(max(round(natural), self.narrowest), self.widest)
        scale = min(self.narrowing, (width - 2 * self.outline) / (right - left))
        return width, path, (scale, 0, scale * self.shear, 1, (width - scale * (left + right)) / 2, self.baseline)


class DisplayFont(Font):
    """Its strip is closed up, but for one gap after ASCII, and ends with the blank."""

    def order(self):
        return CHARACTERS[1:] + " "

    def gap_before(self, character):
        return 40 if character == SIGNS[0] else self.gap


FONTS = (
    Font(
        "ArialBold16pt", Typeface("LiberationSans-Bold.ttf"), size=16, height=19, baseline=15,
        colours="black red blue bluelight green yellow orange brown magenta",
        narrowest=4, widest=15, gap=4, fixed=dict.fromkeys(string.digits, 9) | {"1": 8, " ": 5},
    ),
    Font(
        "Verdana5pt", Typeface("DejaVuSans.ttf"), size=12, height=15, baseline=12,
        colours="black blue bluelight brown green magenta orange red yellow",
        narrowest=4, widest=17, gap=6, fixed=dict.fromkeys(string.digits, 8) | {" ": 5},
    ),
    DisplayFont(
        "Mistral24pt", SERIF_BOLD_ITALIC, size=33, height=50, baseline=37,
        colours="white red blue green magenta",
        narrowest=8, widest=28, gap=6, fixed=dict.fromkeys(string.digits, 16) | {".": 9, " ": 8},
        narrowing=0.69, shear=0.12, outline=1, rim=1.1,
    ),
)


def set_strip(font):
    """Returns each character's (x, width), and the strip drawn in white, with any outline in black and rim in grey."""
    cells, paths, x = {}, [], 0
    for character in font.order():
        x += font.gap_before(character)
        width, path, matrix = font.glyph(character)
        cells[character] = x, width
        placed = SVGPathPen(None)
        parse_path(path, TransformPen(placed, (*matrix[:4], matrix[4] + x, matrix[5])))
        paths.append(placed.getCommands())
        x += width
    glyphs = "".join(paths)
    body = (
        f'<path d="{glyphs}" fill="#fff" stroke="#000" stroke-width="{2 * font.outline}" '
        'stroke-linejoin="round" paint-order="stroke"/>'
    )
    if font.rim:
        body += (
            f'<clipPath id="inside"><path d="{glyphs}"/></clipPath><path d="{glyphs}" fill="none" stroke="#808080" '
            f'stroke-width="{2 * font.rim}" stroke-linejoin="round" clip-path="url(#inside)"/>'
        )
    return cells, render(document(x, font.height, body), DENSITY)


def tint(strip, edge, rim, fill):
    """Colours a strip from clear to `edge`, on to `rim` and to `fill`; a palette takes a quarter of the room."""
    pixels = np.asarray(strip)
    shades = np.where(pixels[..., 3] < 255, pixels[..., 3] // 2, 128 + pixels[..., 0] // 2)
    edge, rim, fill = ((*ImageColor.getrgb(colour), 255) for colour in (edge, rim, fill))
    ramp = np.vstack([
        np.linspace((*edge[:3], 0), edge, 128),
        np.linspace(edge, rim, 64, endpoint=False),
        np.linspace(rim, fill, 64),
    ])
    image = Image.fromarray(shades.astype(np.uint8), "P")
    image.putpalette(ramp.round().astype(np.uint8).tobytes(), "RGBA")
    return image


def specimen(strip, cells):
    """All the characters side by side, as the game sets them."""
    pixels = np.asarray(strip.convert("RGBA"))
    line = np.hstack([pixels[:, x * DENSITY : (x + width) * DENSITY] for x, width in cells.values()])
    return [Image.fromarray(piece) for piece in np.array_split(line, line.shape[1] // 1700 + 1, axis=1)]


def bake(oven):
    specimens = []
    for font in FONTS:
        cells, strip = set_strip(font)
        table = "".join(f"{ord(character)} {x} {width} {font.height}\n" for character, (x, width) in cells.items())
        oven.file(f"RGlyphs{font.resource}.txt", table.encode())
        for letter, colour in zip(string.ascii_uppercase, font.colours.split()):
            if font.outline:
                tinted = tint(strip, palette.INK, *OUTLINED_COLOURS[colour])
            else:
                tinted = tint(strip, COLOURS[colour], COLOURS[colour], COLOURS[colour])
            oven.picture(f"RImageFont{font.resource}{letter}", tinted, DENSITY)
            if letter in "AB":
                specimens += specimen(tinted, cells)
    oven.sheet("fonts", specimens, background=palette.PAPER)
