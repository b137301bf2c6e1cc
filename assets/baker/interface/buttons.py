"""The buttons that carry a caption."""

from functools import partial

from ..lettering import SERIF_BOLD
from ..oven import BakeError
from .sources import draw, translations

# Measures of plaque.svg before it is scaled: its height, the middle of its face, the width of either end, and how
# far in from either edge the diamonds at the ends reach.
HEIGHT, MIDDLE, END, ORNAMENT = 36, 17.2, 15, 14.1
# The bare enamel that a caption leaves between itself and either diamond, so that the two never seem to touch.
CLEARANCE = 9
# How far the baseline lies below the middle of the face, as a share of the type size.
BASELINE_DROP = 0.31
# A pressed button sinks this far into the panel.
PRESSED_DROP = 1


def _caption(group, name, language, text):
    width, height = group["size"]
    size, scale = group["type"], height / HEIGHT
    left, right = SERIF_BOLD.ink(text, size, width / 2, align=0.5)
    if (gap := min(left, width - right) - ORNAMENT * scale) < CLEARANCE * scale:
        raise BakeError(f"{text!r} comes within {gap:.1f} of the ornaments of Button{name}_{language}, which need "
                        f"{CLEARANCE * scale:.1f} clear")
    return SERIF_BOLD.outline(text, size, width / 2, MIDDLE * scale + BASELINE_DROP * size, align=0.5)


def _plaque(group, name, caption, state):
    width, height = group["size"]
    scale = height / HEIGHT
    tone = next((tone for tone in ("red", "walnut") if name in group.get(tone, ())), "green")
    return partial(draw, "plaque", width=width, height=height + group.get("clear_below", 0), scale=scale,
                   span=width / scale - 2 * END, tone=tone, state=state, caption=caption,
                   drop=PRESSED_DROP if state == "Active" else 0)


def pictures():
    for group, name, language, text in translations("buttons"):
        caption = _caption(group, name, language, text)
        states = ["Normal", "Hover", "Active"] + (["Disabled"] if name in group.get("can_be_disabled", ()) else [])
        for state in states:
            yield f"Button{name}{state}_{language}", _plaque(group, name, caption, state)
