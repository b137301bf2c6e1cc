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
# Sparkles that would fall on the bare field by the name get a gilded star to catch the light. The others lie on
# the frame's beads, on the letters, or on the stars that tip the ribbon's tails.
FIELD_STARS = {"RU": ((280, 227),), "EN": ((190, 175), (230, 260), (445, 250))}
# The star: its long points, its short ones between them, and how far from the middle their sides begin.
STAR_POINT, STAR_SHORT_POINT, STAR_WAIST = 6.5, 3.6, 2.1
# The way to the lamp, at the top left, in the drawing's plane.
LAMP = (-0.6, -0.8)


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


def _star():
    """A faceted star of four long points and four short ones, centred on the origin, in the greys that brass takes.

    Each point is a ridge with a face to either side; a face is lighter the more it leans towards the lamp.
    """
    faces, outline = [], []
    for index in range(8):
        angle = math.radians(index * 45 - 90)
        reach = STAR_SHORT_POINT if index % 2 else STAR_POINT
        tip = (reach * math.cos(angle), reach * math.sin(angle))
        outline.append(tip)
        for turn in (-1, 1):
            waist = angle + turn * math.radians(22.5)
            side = (STAR_WAIST * math.cos(waist), STAR_WAIST * math.sin(waist))
            if turn == 1:
                outline.append(side)
            # Off the ridge, and a little down the point towards its tip.
            across = angle + turn * math.pi / 2
            lean = (0.8 * math.cos(across) + 0.2 * math.cos(angle), 0.8 * math.sin(across) + 0.2 * math.sin(angle))
            grey = round(0xA8 + 0x48 * (lean[0] * LAMP[0] + lean[1] * LAMP[1]))
            faces.append(f'<path d="M0 0L{tip[0]:.2f} {tip[1]:.2f} {side[0]:.2f} {side[1]:.2f}Z" '
                         f'fill="#{grey:02X}{grey:02X}{grey:02X}"/>')
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in outline) + "Z", "".join(faces)


def _emblem(language, name, motto):
    if TITLE.width(name, NAME_SIZE) > NAME_ROOM or SERIF_BOLD.width(motto, MOTTO_SIZE, MOTTO_TRACKING) > MOTTO_ROOM:
        raise BakeError(f"{name!r} or {motto!r} does not fit the logo")
    glints = "".join(f'<use href="#glint" transform="translate({x} {y}) scale(0.3)"/>' for x, y in SPARKLES[language])
    stars = "".join(f'<use href="#set-star" transform="translate({x} {y})"/>' for x, y in FIELD_STARS[language])
    star_outline, star_faces = _star()
    return partial(draw, "logo", name=TITLE.outline(name, NAME_SIZE, CENTRE, NAME_BASELINE, align=0.5),
                   motto=_along_ribbon(motto), glints=glints, star_outline=star_outline, star_faces=star_faces,
                   stars=stars)


def pictures():
    words = table()["logo"]
    for language, name, motto in zip(LANGUAGES, words["name"], words["motto"], strict=True):
        yield f"LogoA_{language}", _emblem(language, name, motto)
    yield "ApplicationIcon", partial(draw, "application-icon")
