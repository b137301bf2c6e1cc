"""Everything around the cards: backgrounds, the logo, buttons, icons and captions."""

from concurrent.futures import ThreadPoolExecutor

from ..indexed import indexed
from . import buttons, captions, icons, logo, scenery
from .sources import LANGUAGES

WORKERS = 3
FULL_COLOUR = ("Background", "Logo", "ApplicationIcon")
# A captioned button comes in three or four states and two languages. Its enamel and brass look the same in half a
# palette, which keeps the pictures of its pressed state from growing the game.
CAPTIONED_BUTTON_COLOURS = 128
# Each subject has a contact sheet, on the colour that most of its pictures lie on.
SUBJECTS = {scenery: "#1F5C3F", logo: "#1F5C3F", buttons: "#F3E9CF", icons: "#F3E9CF", captions: "#F3E9CF"}


def _finish(name, drawing):
    """Draws a picture. Most look the same with a palette, which halves their size."""
    image = drawing()
    if name.startswith(FULL_COLOUR):
        return image
    captioned_button = name.startswith("Button") and name.endswith(LANGUAGES)
    return indexed(image, CAPTIONED_BUTTON_COLOURS if captioned_button else 256)


def bake(oven):
    """A subject's `pictures()` yields each name with a function that draws it, so that several are drawn at once.

    Typefaces are not safe to share between threads: `pictures()` itself sets the text, never the function.
    """
    for subject, background in SUBJECTS.items():
        jobs = dict(subject.pictures())
        with ThreadPoolExecutor(WORKERS) as pool:
            images = list(pool.map(_finish, jobs, jobs.values()))
        for name, image in zip(jobs, images):
            oven.picture(f"RImage{name}", image, photo=name in scenery.BACKGROUNDS)
        oven.sheet(f"interface-{subject.__name__.rpartition('.')[2]}", images, background=background)
