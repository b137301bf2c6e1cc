"""Sets text as SVG outlines, so that its width is known exactly and no font is ever substituted."""

import functools
import logging
from pathlib import Path

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from .oven import BakeError

FONTS = Path("/usr/share/fonts")

# The PT fonts have more kerning pairs than their table header can count; they are read whole all the same.
logging.getLogger("fontTools").setLevel(logging.ERROR)


class Typeface:
    """One font file, found by its name among the system's fonts."""

    def __init__(self, file_name):
        self.file_name = file_name

    @functools.cached_property
    def path(self):
        if not (found := sorted(FONTS.rglob(self.file_name))):
            raise BakeError(f"the font {self.file_name} is not installed")
        return found[0]

    @functools.cached_property
    def _font(self):
        return TTFont(self.path, lazy=False)

    @functools.cached_property
    def _kerning(self):
        return self._font["kern"].kernTables[0].kernTable if "kern" in self._font else {}

    def _layout(self, text, size, tracking):
        """Returns the scale, each glyph with its offset, and the width of the line."""
        scale = size / self._font["head"].unitsPerEm
        names = self._font.getBestCmap()
        placed, x, previous = [], 0.0, None
        for character in text:
            if (glyph := names.get(ord(character))) is None:
                raise BakeError(f"{self.file_name} has no glyph for {character!r} in {text!r}")
            if previous:
                x += self._kerning.get((previous, glyph), 0) * scale + tracking
            placed.append((glyph, x))
            x += self._font["hmtx"][glyph][0] * scale
            previous = glyph
        return scale, placed, x

    def width(self, text, size, tracking=0):
        return self._layout(text, size, tracking)[2]

    def _draw(self, pen, text, size, x, y, align, tracking):
        scale, placed, width = self._layout(text, size, tracking)
        glyphs = self._font.getGlyphSet()
        for glyph, offset in placed:
            glyphs[glyph].draw(TransformPen(pen, (scale, 0, 0, -scale, x + offset - align * width, y)))
        return pen

    def outline(self, text, size, x=0, y=0, align=0, tracking=0):
        """Path data of a line on the baseline `y`; `align` 0 starts it at `x`, 0.5 centres it, 1 ends it there."""
        pen = SVGPathPen(self._font.getGlyphSet(), ntos=lambda value: f"{value:.2f}")
        return self._draw(pen, text, size, x, y, align, tracking).getCommands()

    def ink(self, text, size, x=0, align=0, tracking=0):
        """The left and right edges of what a line prints, which may overhang its advance widths."""
        left, _, right, _ = self._draw(BoundsPen(self._font.getGlyphSet()), text, size, x, 0, align, tracking).bounds
        return left, right


TITLE = Typeface("OldStandard-Bold.ttf")
SERIF_BOLD = Typeface("PTF75F.ttf")
SERIF_BOLD_ITALIC = Typeface("PTF76F.ttf")
SANS = Typeface("PTS55F.ttf")
SANS_BOLD = Typeface("PTS75F.ttf")
