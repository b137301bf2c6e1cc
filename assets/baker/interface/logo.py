"""The emblem of the welcome screen, and the application's icon."""

import math
from functools import partial

from ..lettering import SERIF_BOLD, TITLE
from ..oven import BakeError
from .sources import LANGUAGES, draw, table

# All places are those of the welcome screen, as in logo.svg.
CENTRE = 300
NAME_SIZE, NAME_BASELINE, NAME_ROOM = 105, 255, 320
MOTTO_SIZE, MOTTO_TRACKING, MOTTO_BASELINE, MOTTO_ROOM = 14, 2.6, 305, 225
RIBBON_RADIUS = 530
# Where the screen's sparkles twinkle; the emblem catches the light there.
SPARKLES = {
    "RU": ((123, 253), (472, 312), (386, 161), (274, 153), (280, 227)),
    "EN": ((190, 175), (270, 180), (230, 260), (355, 180), (445, 250)),
}


def _along_ribbon(text):
    """Sets the letters one by one on the ribbon's arc."""
    width = partial(SERIF_BOLD.width, size=MOTTO_SIZE, tracking=MOTTO_TRACKING)
    letters = []
    for index, letter in enumerate(text):
        offset = width(text[:index + 1]) - width(letter) / 2 - width(text) / 2
        turn = f"rotate({-math.degrees(offset / RIBBON_RADIUS):.2f} {CENTRE} {MOTTO_BASELINE - RIBBON_RADIUS})"
        outline = SERIF_BOLD.outline(letter, MOTTO_SIZE, CENTRE, MOTTO_BASELINE, align=0.5)
        letters.append(f'<path transform="{turn}" d="{outline}"/>')
    return "".join(letters)


def _emblem(language, name, motto):
    if TITLE.width(name, NAME_SIZE) > NAME_ROOM or SERIF_BOLD.width(motto, MOTTO_SIZE, MOTTO_TRACKING) > MOTTO_ROOM:
        raise BakeError(f"{name!r} or {motto!r} does not fit the logo")
    glints = "".join(f'<use href="#glint" transform="translate({x} {y}) scale(0.3)"/>' for x, y in SPARKLES[language])
    return partial(draw, "logo", name=TITLE.outline(name, NAME_SIZE, CENTRE, NAME_BASELINE, align=0.5),
                   motto=_along_ribbon(motto), glints=glints)


def pictures():
    words = table()["logo"]
    for language, name, motto in zip(LANGUAGES, words["name"], words["motto"], strict=True):
        yield f"LogoA_{language}", _emblem(language, name, motto)
    yield "ApplicationIcon", partial(draw, "application-icon")
