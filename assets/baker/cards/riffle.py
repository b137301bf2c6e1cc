"""Animates a riffle: the pack is cut, the halves are bent up, let fall into each other, arched and squared.

Cards are bent sheets in space, in units of the game's area: x runs to the right, y towards the player, z upwards.
The last pose is the first one again, so the frames loop.
"""

from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFilter

from .press import HEIGHT, WIDTH

FRAMES = 56
CARDS = 28
THICKNESS = 0.5

# The near edges of the cards differ in tone, so that the side of a packet shows its leaves.
EDGE = 0.012
EDGE_TONES = ((226, 214, 184), (150, 132, 100), (208, 194, 162))

SIZE = np.array([236, 140])
ORIGIN = np.array([116, 84])
ZOOM = 1.15
DENSITY = 2
OVERSAMPLING = 2
PIXELS = DENSITY * OVERSAMPLING

# Where a step along x, y and z leads on the screen; where the sun puts its shadow; and where the sun stands.
CAMERA = ZOOM * np.array([[1, 0], [0, 0.72], [0, -0.8]])
SHADOW = ZOOM * np.array([[1, 0], [0, 0.72], [0.22, 0.12]])
SUN_TILT = 0.35

ALONG = np.linspace(0, 1, 33)


def _ease(time, start, end):
    """Rises smoothly from 0 at `start` to 1 at `end`."""
    part = np.clip((time - start) / (end - start), 0, 1)
    return part * part * (3 - 2 * part)


@dataclass
class Pose:
    """One card at one moment."""

    spine: np.ndarray  # points along its long middle line, from left to right
    slope: np.ndarray  # its angle to the table at each of them
    across: np.ndarray  # from its far edge to its near edge
    layer: int  # its place in the order of painting


def _pose(card, time):
    """Cards are numbered from the bottom of the shuffled pack; the odd ones come from the right half."""
    side = 1 if card % 2 else -1
    in_half = card // 2
    release = 0.29 + 0.36 * card / CARDS
    apart, fallen = _ease(time, 0, 0.18), _ease(time, release, release + 0.07)
    lifted = _ease(time, 0.13, 0.29) * (1 - fallen)
    squared = _ease(time, 0.76, 0.98)
    arch = _ease(time, 0.69, 0.8) * (1 - _ease(time, 0.79 + 0.1 * card / CARDS, 0.9 + 0.1 * card / CARDS))

    before_cut = in_half + (CARDS // 2 if side > 0 else 0)
    level = np.interp(_ease(time, 0.11, 0.2), (0, 1), (before_cut, in_half))
    level += (card - in_half) * _ease(time, 0.25, release + 0.07)
    hop = 7 * np.sin(np.pi * apart) if side > 0 else 0

    # Measured from the outer end, which stays on the table, to the inner end, which the thumb would hold.
    slope = lifted * (0.12 + 0.95 * ALONG) + arch * (0.55 + 0.3 * card / CARDS) * (1 - (1.25 + 0.75 * squared) * ALONG)
    step = HEIGHT / (len(ALONG) - 1)
    reach, rise = (np.cumsum(part(slope)) * step - part(slope[0]) * step for part in (np.cos, np.sin))

    spread = (45 * apart - 16 * _ease(time, 0.2, 0.33) - 5 * _ease(time, 0.66, 0.78)) * (1 - squared)
    turn = -side * (0.2 * apart * (1 - _ease(time, 0.66, 0.84)) + 0.035 * np.sin(card * 2.4) * fallen * (1 - squared))
    outwards = HEIGHT / 2 - reach
    spine = np.column_stack([
        side * (spread + outwards * np.cos(turn)),
        -side * outwards * np.sin(turn),
        level * THICKNESS + hop + rise,
    ])
    across = WIDTH * np.array([np.sin(turn), np.cos(turn), 0])
    layer = before_cut if time < 0.18 else card
    return Pose(spine[::-side], -side * slope[::-side], across, layer)


def _project(pose, view):
    """The card's far edge and the way from there to its near edge, in pixels."""
    return (ORIGIN + (pose.spine - pose.across / 2) @ view) * PIXELS, pose.across @ view * PIXELS


def _paint(canvas, pose, texture):
    """Finds for each pixel the point of the card that it shows, and lays the lit card on the canvas."""
    edge, across = _project(pose, CAMERA)
    outline = np.vstack([edge, edge + across])
    (left, top), (right, bottom) = outline.min(axis=0).astype(int), outline.max(axis=0).astype(int) + 1
    y, x = np.ogrid[top:bottom, left:right]

    # The card is straight in the direction `across`, so the distance from that line tells how far along a pixel is.
    normal = np.array([across[1], -across[0]])
    along = np.interp(x * normal[0] + y * normal[1], edge @ normal, ALONG, left=-1, right=-1)
    down = (y - np.interp(along, ALONG, edge[:, 1])) / across[1]
    inside = (along >= 0) & (down >= 0) & (down <= 1)

    rows, columns = texture.shape[:2]
    light = 0.35 + 0.65 * np.cos(pose.slope - SUN_TILT) / np.cos(SUN_TILT)
    lit = texture.astype(float)
    lit[..., :3] *= np.interp(np.linspace(0, 1, columns), ALONG, light)[:, None]
    lit = lit.clip(0, 255).astype(np.uint8)
    pixels = lit[(down.clip(0, 1) * (rows - 1)).astype(int), (along.clip(0, 1) * (columns - 1)).astype(int)]
    pixels[down > 1 - EDGE, :3] = EDGE_TONES[pose.layer % len(EDGE_TONES)]
    pixels[~inside] = 0
    canvas.alpha_composite(Image.fromarray(pixels), (left, top))


def _shadows(poses):
    mask = Image.new("L", tuple(SIZE * PIXELS))
    for pose in poses:
        edge, across = _project(pose, SHADOW)
        ImageDraw.Draw(mask).polygon(np.vstack([edge, edge[::-1] + across]).ravel().tolist(), fill=140)
    canvas = Image.new("RGBA", mask.size)
    canvas.putalpha(ImageChops.offset(mask, 0, PIXELS).filter(ImageFilter.GaussianBlur(2 * PIXELS)))
    return canvas


def _frame(time, texture):
    poses = sorted((_pose(card, time) for card in range(CARDS)), key=lambda pose: pose.layer)
    canvas = _shadows(poses)
    for pose in poses:
        _paint(canvas, pose, texture)
    # A palette makes a frame a third of the size, and each is seen for a sixtieth of a second.
    return canvas.reduce(OVERSAMPLING).quantize(80, Image.Quantize.LIBIMAGEQUANT, dither=Image.Dither.NONE)


def frames(back):
    """The frames of one riffle of cards with this back."""
    texture = np.array(back.transpose(Image.Transpose.ROTATE_90))
    return [_frame(number / FRAMES, texture) for number in range(FRAMES)]
