"""The surfaces that everything else lies on."""

from functools import partial

from .sources import draw

BACKGROUNDS = {"BackgroundA": "background-menu", "BackgroundB": "background-sheet", "BackgroundC": "background-table"}


def _dialog(width, height, headpiece_y):
    # `across` and `down` are the sides of the printed border.
    return draw("dialog", width=width, height=height, across=width - 30, down=height - 30, centre=width / 2,
                headpiece_y=headpiece_y)


def pictures():
    for name, drawing in BACKGROUNDS.items():
        yield name, partial(draw, drawing)
    yield "DialogBgA", partial(_dialog, 400, 240, headpiece_y=39)
    yield "DialogBgB", partial(_dialog, 440, 320, headpiece_y=31)
    yield "MenuBg", partial(draw, "menu-panel")
    yield "GamePreviewFrame", partial(draw, "preview-frame")
