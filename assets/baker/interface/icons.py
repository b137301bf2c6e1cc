"""The pictures without words: round buttons, toggles and marks."""

from functools import partial

from .sources import draw

TWO_STATES = ("Normal", "Hover")
THREE_STATES = (*TWO_STATES, "Active")
FOUR_STATES = (*THREE_STATES, "Disabled")
# A pressed button sinks into the panel: it shrinks a little and moves down.
PRESSED_SCALE, PRESSED_DROP = 0.95, 1

# Name: sign, enamel, size, states.
MEDALLIONS = {
    "MenuItemHome": ("home", "walnut", 52, FOUR_STATES),
    "MenuItemNetwork": ("network", "walnut", 52, FOUR_STATES),
    "MenuItemPreference": ("gear", "walnut", 52, FOUR_STATES),
    "MenuItemProfile": ("bust", "walnut", 52, FOUR_STATES),
    "MenuItemChat": ("speech", "walnut", 52, FOUR_STATES),
    "MenuItemExit": ("door", "red", 52, FOUR_STATES),
    "ButtonAvatarLoad": ("add-portrait", "green", 44, FOUR_STATES),
    "ButtonAvatarDelete": ("remove-portrait", "red", 44, FOUR_STATES),
    "ButtonProfileSave": ("tick", "green", 44, FOUR_STATES),
    "ButtonProfileDelete": ("bin", "red", 44, FOUR_STATES),
    "ButtonInfo": ("chart", "walnut", 44, FOUR_STATES),
    "ButtonBalance": ("coins", "walnut", 44, FOUR_STATES),
    "ButtonSendMessage": ("send", "green", 40, FOUR_STATES),
    "ButtonClose": ("cross", "red", 22, THREE_STATES),
    "ButtonPrevA": ("previous", "green", 36, THREE_STATES),
    "ButtonNextA": ("next", "green", 36, THREE_STATES),
    "ButtonStatisticC": ("chart", "walnut", 32, THREE_STATES),
    "ButtonWWW": ("globe", "green", 44, THREE_STATES),
}


def pictures():
    for name, (sign, tone, size, states) in MEDALLIONS.items():
        for state in states:
            scale, drop = (PRESSED_SCALE, PRESSED_DROP) if state == "Active" else (1, 0)
            yield name + state, partial(draw, "medallion", sign=sign, tone=tone, size=size, state=state, scale=scale,
                                        drop=drop)
    for state in ("Off", "On"):
        yield f"CheckboxA{state}", partial(draw, "checkbox", state=state)
        yield f"RadioButton{state}", partial(draw, "radio", state=state)
    yield "SoundAOff", partial(draw, "mute-mark", sign="speaker")
    yield "MusicAOff", partial(draw, "mute-mark", sign="notes")
    yield "FlashLightA", partial(draw, "sparkle")
    yield "PreloaderItemA", partial(draw, "spinner-dot")
