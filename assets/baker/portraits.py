"""The computer players' portraits and texts, and the frame, marks and stand-ins of the avatar view."""

import json
import tomllib

from PIL import Image

from . import lettering, palette
from .oven import ASSETS, BakeError, document, render

SOURCES = ASSETS / "portraits"
LANGUAGES = ("ru", "en")
FITTINGS = {
    "RImageAvatarFrameA": "frame",
    "RImageNPCA": "npc-mark",
    "RImageCheckinA": "check-mark",
    "RImageVacancyB": "vacancy",
}
WINDOW = (72, 92)
RIBBON_WIDTH = 54

# A portrait travels deflated in every snapshot, and few colours deflate well.
PORTRAIT_COLOURS = 96

# The typeface, size and total length that a text has on the recruit screen: a name under a slot, a description
# in four of the five lines beside the portrait.
ROOM = {
    "name": (lettering.Typeface("DejaVuSans.ttf"), 8, 58),
    "description": (lettering.Typeface("LiberationSans-Regular.ttf"), 12, 4 * 296),
}


def drawing(name, density=2):
    return render((SOURCES / f"{name}.svg").read_text(), density)


def portrait(name):
    image = drawing(name, density=1).convert("RGB")
    return image.quantize(PORTRAIT_COLOURS, Image.Quantize.LIBIMAGEQUANT, dither=Image.Dither.NONE).convert("RGB")


def localised(texts, face, size, length):
    """Joins a text's translations into the form in which the server stores them."""
    for text in texts.values():
        if "|" in text or "\n" in text or face.width(text, size) > length:
            raise BakeError(f"{text!r} is too long, or holds a bar or a line feed")
    return "||".join(f"{language}|{texts[language]}" for language in LANGUAGES)


def stranger(caption):
    face, size = lettering.SERIF_BOLD, 10
    if face.width(caption, size) > RIBBON_WIDTH:
        raise BakeError(f"{caption!r} is wider than its ribbon")
    outline = face.outline(caption, size, x=36, y=15, align=0.5)
    lettered = render(document(*WINDOW, f'<path fill="{palette.INK}" d="{outline}"/>'))
    return Image.alpha_composite(drawing("stranger"), lettered)


def framed(picture, fittings):
    """A picture as the avatar view shows it, with both marks, for the contact sheet."""
    view = Image.new("RGBA", fittings["frame"].size)
    x, y = view.width // 2, view.height // 2
    width, height = WINDOW
    view.paste(picture.resize((2 * width, 2 * height), Image.Resampling.BILINEAR), (x - width, y - height))
    for name, corner in (("frame", (0, 0)), ("npc-mark", (x - 20, y + 20)), ("check-mark", (x, y))):
        view.alpha_composite(fittings[name], corner)
    return view


def bake(oven):
    cast = tomllib.loads((SOURCES / "npcs.toml").read_text())
    texts = [{key: localised(npc[key], *room) for key, room in ROOM.items()} for npc in cast["npc"]]
    oven.file("RTextNPCs.json", json.dumps(texts, ensure_ascii=False, indent=2).encode() + b"\n")

    portraits = [portrait(npc["portrait"]) for npc in cast["npc"]]
    for number, image in enumerate(portraits):
        oven.picture(f"RImageNPC_{number}", image, density=1)
    strangers = {language: stranger(caption) for language, caption in cast["stranger"].items()}
    for language, image in strangers.items():
        oven.picture(f"RImageNoAvatarA_{language.upper()}", image)
    fittings = {source: drawing(source) for source in FITTINGS.values()}
    for name, source in FITTINGS.items():
        oven.picture(name, fittings[source])

    views = [framed(image, fittings) for image in (*portraits, *strangers.values())]
    slots = [view.reduce(2) for view in views]
    oven.sheet("portraits", [*views, *slots, fittings["vacancy"]], width=1100, background=palette.PAPER)
    oven.sheet("portraits-large", [drawing(npc["portrait"], density=6) for npc in cast["npc"]])
