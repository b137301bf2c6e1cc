"""Finishes and encodes sounds: arrays with a row for each sample and a column for each channel, full scale at 1."""

import io
import wave

import numpy as np

from ..oven import BakeError, run

RATE = 44100
HIGHEST_PEAK = 0.89  # 1 dB of room for the encoder and the player's resampler
FADE_IN_SECONDS = 0.003
VORBIS_QUALITY = 2


def count(seconds):
    """The number of samples in a time."""
    return round(seconds * RATE)


def faded(samples, seconds):
    """Starts from silence and returns to it over the last `seconds`, so that neither end clicks."""
    position = np.arange(len(samples))
    ramp = np.minimum(position / count(FADE_IN_SECONDS), position[::-1] / count(seconds)).clip(max=1)
    return samples * np.sin(ramp * np.pi / 2)[:, None] ** 2


def levelled(samples, decibels):
    """Brings the mean level to `decibels`."""
    samples = samples * 10 ** (decibels / 20) / np.sqrt(np.mean(samples**2))
    if (peak := np.abs(samples).max()) > HIGHEST_PEAK:
        raise BakeError(f"a sound would peak at {peak:.2f} of full scale at a level of {decibels} dB")
    return samples


def wav(samples):
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setnchannels(samples.shape[1])
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(np.round(samples * 32767).astype("<i2").tobytes())
    return data.getvalue()


def ogg(samples):
    # Without -R the stream gets a random serial number.
    return run("sox", "-R", "-t", "wav", "-", "-t", "ogg", "-C", VORBIS_QUALITY, "-", stdin=wav(samples))
