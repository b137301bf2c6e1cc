"""Synthesises the noises of playing cards on baize out of shaped bursts of noise."""

from typing import NamedTuple

import numpy as np

from .samples import RATE, count

PACK_SIZE = 36


class Throw(NamedTuple):
    """How a player puts a card down. The three strengths are relative to the slap of the card's face."""

    seed: int
    pitch: float  # above 1 for a stiffer, brighter card
    flight: float  # seconds from leaving the hand to landing
    snap: float  # the corner springing off the thumb
    thud: float  # the table under the cloth
    skid: float  # the slide to a stop


THROWS = {
    "A": Throw(seed=1, pitch=1.0, flight=0.035, snap=0.7, thud=0.8, skid=0.05),  # snapped down
    "B": Throw(seed=2, pitch=1.15, flight=0.06, snap=0.2, thud=0.4, skid=0.3),  # skimmed across
    "C": Throw(seed=3, pitch=0.75, flight=0.05, snap=0.1, thud=1.2, skid=0.08),  # slapped flat
    "D": Throw(seed=4, pitch=0.9, flight=0.085, snap=0.45, thud=0.55, skid=0.18),  # flicked from afar
}


class Take:
    """A stretch of silence into which noises are mixed."""

    def __init__(self, seconds, seed):
        self.samples = np.zeros((count(seconds), 1))
        self.random = np.random.RandomState(seed)

    def burst(self, start, strength, centre, octaves, rise, decay):
        """Adds noise `octaves` wide around `centre` hertz that swells for `rise` seconds and then dies away."""
        time = np.arange(count(rise + 7 * decay)) / RATE
        frequencies = np.fft.rfftfreq(len(time), 1 / RATE).clip(min=1)
        band = np.exp(-(np.log2(frequencies / centre) / octaves) ** 2)
        noise = np.fft.irfft(band * np.exp(2j * np.pi * self.random.rand(len(band))), len(time))
        envelope = np.minimum((time / rise) ** 2, np.exp((rise - time) / decay))
        room = self.samples[count(start) :, 0][: len(time)]
        room += (strength * envelope * noise / noise.std())[: len(room)]

    def flick(self, start, strength, pitch):
        """A card's edge springs free: a tick, and the brief hollow ring of the bent sheet."""
        self.burst(start, strength, 3800 * pitch, 1.1, rise=0.0003, decay=0.0018)
        self.burst(start, strength * 0.45, 1250 * pitch, 0.5, rise=0.0006, decay=0.005)

    def knock(self, start, strength, pitch):
        """The table answers through the cloth."""
        self.burst(start, strength, 190 * pitch, 0.9, rise=0.002, decay=0.014)

    def flutter(self, start, seconds, strength, pitch):
        """The whole pack runs off the thumbs, gathering speed, loudest in the middle."""
        for share in np.linspace(0, 1, PACK_SIZE):
            moment = start + seconds * (share**0.8 + self.random.uniform(-0.3, 0.3) / PACK_SIZE)
            force = strength * (0.45 + 0.55 * np.sin(np.pi * share)) * self.random.uniform(0.6, 1)
            self.flick(moment, force, pitch * (0.85 + 0.3 * share) * self.random.uniform(0.9, 1.1))
        self.burst(start, strength * 0.07, 2600 * pitch, 1.4, rise=seconds * 0.7, decay=seconds * 0.15)


def landing(throw):
    """One card leaves a hand and comes to rest on the table."""
    take = Take(0.28, throw.seed)
    take.flick(0.005, throw.snap, throw.pitch)
    take.burst(0.005, 0.1, 3000 * throw.pitch, 1.2, rise=throw.flight, decay=0.01)
    # One edge touches first, then the face.
    take.flick(throw.flight - 0.006, 0.3, throw.pitch * 0.8)
    take.burst(throw.flight, 1, 1500 * throw.pitch, 1.7, rise=0.001, decay=0.009)
    take.knock(throw.flight, throw.thud, throw.pitch)
    take.burst(throw.flight, throw.skid, 3200 * throw.pitch, 1.2, rise=0.02, decay=0.035)
    return take.samples


def shuffle():
    """A riffle, the bridge and two taps to square the pack, as long as two passes of the shuffling animation."""
    take = Take(2 * 56 / 60, seed=5)
    take.burst(0.01, 0.08, 2400, 1.2, rise=0.06, decay=0.025)
    take.flutter(0.12, 0.66, strength=1, pitch=1)
    take.knock(0.79, 0.25, 1.2)
    take.flutter(0.95, 0.36, strength=0.5, pitch=0.7)
    take.burst(1.28, 0.1, 2800, 1.2, rise=0.07, decay=0.03)
    for start, strength in ((1.5, 0.6), (1.67, 0.45)):
        take.flick(start, strength, 0.55)
        take.knock(start, strength, 1.3)
    return take.samples
