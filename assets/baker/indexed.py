"""Reduces a picture to 256 colours."""

import numpy as np
from PIL import Image


def _premultiplied(colours):
    colours = colours.astype(np.int32)
    colours[:, :3] = colours[:, :3] * colours[:, 3:] // 255
    return colours


def indexed(image, colours=256):
    """The quantiser picks the palette, but its dithering leaves stray specks: each pixel gets its nearest colour."""
    result = image.quantize(colours, method=Image.Quantize.LIBIMAGEQUANT)
    palette = np.array(result.getpalette("RGBA")).reshape(-1, 4)
    colours, pixels = np.unique(np.frombuffer(image.tobytes(), np.uint32), return_inverse=True)
    errors = _premultiplied(colours.view(np.uint8).reshape(-1, 4))[:, None] - _premultiplied(palette)
    nearest = (errors**2).sum(axis=2).argmin(axis=1).astype(np.uint8)
    result.frombytes(nearest[pixels].tobytes())
    return result
