"""Reads the drawings in assets/interface/ and the table of captions."""

import functools
import tomllib
from string import Template

from .. import palette
from ..oven import ASSETS, render

DENSITY = 2
# Lighting filters leave stepped edges, so everything is drawn this many times larger and averaged down.
OVERSAMPLING = 2
COLOURS = {name: value for name, value in vars(palette).items() if name.isupper()}
LIBRARY = ("materials", "ornaments", "signs")
LANGUAGES = ("RU", "EN")


def _fill_in(drawing, **values):
    return Template((ASSETS / "interface" / f"{drawing}.svg").read_text("utf-8")).substitute(COLOURS, **values)


@functools.cache
def _library():
    return "".join(_fill_in(drawing) for drawing in LIBRARY)


def draw(drawing, **values):
    """Renders a drawing. Its `$names` are the palette's colours, the shared `library` and the given values."""
    svg = _fill_in(drawing, library=_library(), **values)
    return render(svg, DENSITY * OVERSAMPLING).reduce(OVERSAMPLING)


@functools.cache
def table():
    return tomllib.loads((ASSETS / "captions.toml").read_text("utf-8"))


def translations(section):
    """Yields the settings of its group, the name, the language and the text for every text of a section."""
    for group in table()[section]:
        for name, texts in group["text"].items():
            for language, text in zip(LANGUAGES, texts, strict=True):
                yield group, name, language, text
