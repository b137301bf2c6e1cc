"""Titles, labels and messages. A picture is as wide as its ink and as high as its lines, so that baselines agree."""

import math
from typing import NamedTuple

from ..lettering import SANS, SANS_BOLD, SERIF_BOLD, SERIF_BOLD_ITALIC, TITLE, Typeface
from ..oven import BakeError
from ..palette import INK
from .sources import DENSITY, draw, translations

CLARET, SEPIA = "#861820", "#57432E"
# Blank space around the room, in which ink that does not fit is found.
MARGIN = 8


class Style(NamedTuple):
    typeface: Typeface
    size: float
    colour: str
    line_height: int
    baseline: float


STYLES = {
    "title": Style(TITLE, 32, CLARET, 40, 29),
    "heading": Style(TITLE, 30, CLARET, 38, 28),
    "lead": Style(SERIF_BOLD, 15, INK, 20, 14.5),
    "accent": Style(SERIF_BOLD, 15, CLARET, 20, 14.5),
    "label": Style(SANS_BOLD, 14, INK, 18, 13.5),
    "tally": Style(SANS_BOLD, 14, INK, 16, 12),
    "message": Style(SANS, 15, INK, 19, 14),
    "question": Style(SERIF_BOLD, 18, INK, 27, 21),
    "note": Style(SANS, 13, SEPIA, 17, 12.5),
    "empty": Style(SERIF_BOLD_ITALIC, 16, SEPIA, 22, 16),
}


def _print(group, name, text):
    """Lays the lines out, centred, and returns the function that draws them."""
    style, lines = STYLES[group["style"]], text.split("\n")
    room_width, room_height = group["room"]
    height = len(lines) * style.line_height
    centre = room_width / 2 + MARGIN
    half = max(style.typeface.width(line, style.size) for line in lines) / 2
    words = "".join(
        style.typeface.outline(line, style.size, centre, MARGIN + style.baseline + row * style.line_height, align=0.5)
        for row, line in enumerate(lines))

    def cropped():
        image = draw("caption", style=group["style"], colour=style.colour, words=words, width=2 * centre,
                     height=height + 2 * MARGIN, left=centre - half, right=centre + half, middle=MARGIN + height / 2)
        left, top, right, bottom = (edge / DENSITY for edge in image.getchannel("A").getbbox())
        # An even width keeps a centred picture on whole units.
        width = 2 * math.ceil((right - left) / 2)
        if max(width, 2 * half) > room_width or height > room_height or top < MARGIN or bottom > MARGIN + height:
            raise BakeError(f"{text!r} does not fit the {room_width} x {room_height} of {name}")
        x = round((left + right - width) / 2 * DENSITY)
        return image.crop((x, MARGIN * DENSITY, x + width * DENSITY, (MARGIN + height) * DENSITY))

    return cropped


def pictures():
    for group, name, language, text in translations("captions"):
        yield f"{name}_{language}", _print(group, name, text)
