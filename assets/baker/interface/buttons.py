"""The buttons that carry a caption."""

from functools import partial

from ..lettering import SERIF_BOLD
from ..oven import BakeError
from .sources import draw, translations

# Measures of plaque.svg before it is scaled: its height, the middle of its face and the width of either end.
HEIGHT, MIDDLE, END = 36, 17.2, 15
# How far the baseline lies below the middle of the face, as a share of the type size.
BASELINE_DROP = 0.31


def _plaque(group, name, text, state):
    width, height = group["size"]
    size, scale = group["type"], height / HEIGHT
    room = width - 2 * (END + 2) * scale
    if (needed := SERIF_BOLD.width(text, size)) > room:
        raise BakeError(f"{text!r} is {needed:.0f} wide and the button {name} has room for {room:.0f}")
    caption = SERIF_BOLD.outline(text, size, width / 2, MIDDLE * scale + BASELINE_DROP * size, align=0.5)
    tone = next((tone for tone in ("red", "walnut") if name in group.get(tone, ())), "green")
    return partial(draw, "plaque", width=width, height=height + group.get("clear_below", 0), scale=scale,
                   span=width / scale - 2 * END, tone=tone, state=state, caption=caption)


def pictures():
    for group, name, language, text in translations("buttons"):
        states = ["Normal", "Hover"] + (["Disabled"] if name in group.get("can_be_disabled", ()) else [])
        for state in states:
            yield f"Button{name}{state}_{language}", _plaque(group, name, text, state)
