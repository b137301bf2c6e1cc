"""Plays the ABC scores of assets/sound/ on the Fluid instrument bank."""

import tempfile
from pathlib import Path

import numpy as np

from ..oven import ASSETS, BakeError, run
from . import touch
from .samples import RATE, count

BANK = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
ROOM = {"room-size": 0.6, "damp": 0.45, "width": 0.8, "level": 0.7}
SILENCE = 0.001  # of the peak

# Key velocities of a bar's first note, its other beats and the notes between. abc2midi's own are 25 apart, which
# makes a quiet tune limp.
DYNAMICS = {"pp": "42 39 36", "p": "54 50 45", "mp": "66 62 57", "mf": "77 73 68", "f": "87 83 78"}


def interpret(text):
    """Spells out the marks of a score that abc2midi would play badly."""
    for mark, velocities in DYNAMICS.items():
        text = text.replace(f"!{mark}!", f"[I:MIDI=beat {velocities} 1]")
    # A player lifts the pedal before pressing it again; otherwise one harmony rings into the next.
    return text.replace("!ped!", "[I:MIDI=control 64 0]!ped!")


def perform(score, seconds=None, phrasing=None):
    """Returns a score in stereo, up to where it has died away or for `seconds` at most. With a phrasing (the bars of
    a phrase, the bar where the first begins, and the tracks that carry the tune) it is played with a touch."""
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, raw = (Path(folder, f"score.{kind}") for kind in ("abc", "mid", "raw"))
        abc.write_text(interpret((ASSETS / "sound" / f"{score}.abc").read_text()))
        # abc2midi reports a bar of the wrong length and the like, but carries on and succeeds.
        report = run("abc2midi", abc, "-o", midi).decode()
        if "Error" in report or "Warning" in report:
            raise BakeError(f"{score}.abc: {report}")
        if phrasing:
            midi.write_bytes(touch.perform(midi.read_bytes(), score, *phrasing))
        room = [f"-osynth.reverb.{name}={value}" for name, value in ROOM.items()]
        run("fluidsynth", "-niq", "--chorus=0", *room, "-r", RATE, "-T", "raw", "-O", "float", "-F", raw, BANK, midi)
        samples = np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)
    level = np.abs(samples).max(axis=1)
    end = np.flatnonzero(level > SILENCE * level.max())[-1]
    return samples[: min(end, count(seconds)) if seconds else end]
