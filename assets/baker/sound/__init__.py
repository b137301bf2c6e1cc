"""The card sounds, the two flourishes and the background music."""

from . import cardstock, scores
from .samples import faded, levelled, ogg, wav

# Loudness as the mean level in dB below full scale. The game turns the music down to 0.3 by itself.
CARD_LEVEL = -27
FLOURISH_LEVEL = -21
MUSIC_LEVEL = -22.5

FLOURISH_SECONDS = 3.4
FLOURISHES = {"RSoundGameOverWin": "win", "RSoundGameOverLose": "lose"}
MUSIC = {"RMusicBg_0": "evening-waltz", "RMusicBg_1": "lamplight"}
# The bars of a phrase, the bar where the first one begins, and the tracks of the tune (the first track holds the
# tempo, the others follow the voices).
PHRASING = {"evening-waltz": (4, 0, (1, 2)), "lamplight": (4, 2, (1, 3))}


def bake(oven):
    noises = {f"RSoundCall{letter}": cardstock.landing(throw) for letter, throw in cardstock.THROWS.items()}
    noises["RSoundShuffling"] = cardstock.shuffle()
    for name, samples in noises.items():
        oven.file(f"{name}.wav", wav(levelled(faded(samples, 0.03), CARD_LEVEL)))
    for name, score in FLOURISHES.items():
        samples = scores.perform(score, FLOURISH_SECONDS).mean(axis=1, keepdims=True)
        oven.file(f"{name}.wav", wav(levelled(faded(samples, 0.8), FLOURISH_LEVEL)))
    for name, score in MUSIC.items():
        samples = scores.perform(score, phrasing=PHRASING[score])
        oven.file(f"{name}.ogg", ogg(levelled(faded(samples, 3), MUSIC_LEVEL)))
