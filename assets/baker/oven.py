"""Renders drawings and stores a group's results under the names by which the game asks for them."""

import io
import subprocess
from pathlib import Path

from PIL import Image

ASSETS = Path(__file__).resolve().parent.parent
BAKED = ASSETS / "baked"
SHEETS = ASSETS.parent / "build-sheets"


class BakeError(Exception):
    """A source cannot be turned into a sound resource."""


def run(*command, stdin=b""):
    """Runs a tool in assets/ and returns its output."""
    done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, cwd=ASSETS)
    if done.returncode:
        raise BakeError(f"{command[0]}: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def document(width, height, body):
    """Wraps SVG elements into a drawing whose size is given in units of the game's area."""
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">{body}</svg>'
    )


def render(svg, density=2):
    """Rasterises an SVG text at `density` pixels a unit."""
    png = run("rsvg-convert", "--zoom", density, stdin=svg.encode())
    return Image.open(io.BytesIO(png)).convert("RGBA")


class Oven:
    """Collects the files of one group; leaving the `with` block removes those that were not baked again."""

    def __init__(self, group):
        self.folder = BAKED / group
        self.files = set()

    def __enter__(self):
        self.folder.mkdir(parents=True, exist_ok=True)
        return self

    def __exit__(self, error, *_):
        if error is None:
            for stale in set(self.folder.iterdir()) - self.files:
                stale.unlink()

    def file(self, name, data):
        """Stores bytes as they are. An unchanged file is not touched, so that the game is not built again."""
        path = self.folder / name
        self.files.add(path)
        if not path.exists() or path.read_bytes() != data:
            path.write_bytes(data)

    def picture(self, name, image, density=2, photo=False):
        """Stores a picture with its density in its name. An opaque, grainy `photo` is far smaller as a JPEG."""
        data = io.BytesIO()
        if photo:
            image.convert("RGB").save(data, "JPEG", quality=92, subsampling=0)
        else:
            image.save(data, "PNG", optimize=True)
        self.file(f"{name}@{density}x.{'jpg' if photo else 'png'}", data.getvalue())

    def sheet(self, name, images, width=1800, background="#1F5C3F", gap=10):
        """Lays pictures out in rows on a contact sheet in build-sheets/, to be looked at and not shipped."""
        places, x, y, bottom = [], gap, gap, gap
        for image in images:
            if x > gap and x + image.width + gap > width:
                x, y = gap, bottom
            places.append((image, x, y))
            x += image.width + gap
            bottom = max(bottom, y + image.height + gap)
        sheet = Image.new("RGBA", (width, bottom), background)
        for image, x, y in places:
            sheet.alpha_composite(image.convert("RGBA"), (x, y))
        SHEETS.mkdir(exist_ok=True)
        sheet.convert("RGB").save(SHEETS / f"{name}.png")
