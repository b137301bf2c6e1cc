"""Gives a strictly quantised MIDI file a player's touch: phrases that breathe, and notes that are not all alike.

Every phrase keeps its length, so the piece keeps its length too; the random parts are seeded by the score's name, so
that a bake is repeatable.
"""

import math
import struct
import zlib

import numpy as np

# Of a phrase's length: how much quicker its middle runs, and how much it broadens towards its end, in exchange.
RUBATO = 0.05
# Of a note's velocity: the swell to the middle of a phrase and the spread of one note against the next. A note that
# is already loud is never raised, which keeps the loudest chords where the score has them.
SWELL = 0.1
SPREAD = 0.05
LOUD = 80
# In seconds: how far a note falls from the beat, and how far a tune's note comes before its accompaniment.
LOOSENESS = 0.006
LEAD = 0.012

NOTE_OFF, NOTE_ON, META, TEMPO, TIME_SIGNATURE, END_OF_TRACK = 0x80, 0x90, 0xFF, 0x51, 0x58, 0x2F


def read_number(data, at):
    """Reads a variable-length number and returns it with the position after it."""
    value = 0
    while True:
        byte = data[at]
        at += 1
        value = value << 7 | byte & 0x7F
        if byte < 0x80:
            return value, at


def write_number(value):
    groups = [value & 0x7F]
    while value := value >> 7:
        groups.append(value & 0x7F | 0x80)
    return bytes(reversed(groups))


def read_track(data):
    """Returns the events of a track as [tick, status, bytes after the status], with running status spelt out."""
    events, at, tick, status = [], 0, 0, 0
    while at < len(data):
        delta, at = read_number(data, at)
        tick += delta
        if data[at] & 0x80:
            status = data[at]
            at += 1
        if status == META:
            length, body = read_number(data, at + 1)
            events.append([tick, status, data[at : body + length]])
            at = body + length
        elif status in (0xF0, 0xF7):
            length, body = read_number(data, at)
            events.append([tick, status, data[at : body + length]])
            at = body + length
        else:
            size = 1 if status & 0xF0 in (0xC0, 0xD0) else 2
            events.append([tick, status, data[at : at + size]])
            at += size
    return events


def write_track(events):
    data, tick = b"", 0
    for when, status, body in events:
        data += write_number(when - tick) + bytes([status]) + body
        tick = when
    return data


def read(midi):
    """Returns the ticks to a quarter note and the tracks of a MIDI file."""
    _, _, _, _, division = struct.unpack(">4sIHHH", midi[:14])
    tracks, at = [], 14
    while at < len(midi):
        _, length = struct.unpack(">4sI", midi[at : at + 8])
        tracks.append(read_track(midi[at + 8 : at + 8 + length]))
        at += 8 + length
    return division, tracks


def write(division, tracks):
    chunks = [struct.pack(">4sIHHH", b"MThd", 6, 1, len(tracks), division)]
    for track in tracks:
        data = write_track(track)
        chunks.append(struct.pack(">4sI", b"MTrk", len(data)) + data)
    return b"".join(chunks)


def is_note_on(event):
    return event[1] & 0xF0 == NOTE_ON and event[2][1] > 0


def is_note_off(event):
    return event[1] & 0xF0 == NOTE_OFF or event[1] & 0xF0 == NOTE_ON and event[2][1] == 0


def bar_ticks(division, tracks):
    """The length of a bar, from the first time signature."""
    for track in tracks:
        for _, status, body in track:
            if status == META and body[0] == TIME_SIGNATURE:
                return division * 4 * body[2] // 2 ** body[3]
    return division * 4


def seconds_per_tick(division, tracks):
    """The first tempo's, which is near enough for offsets of a few milliseconds."""
    for track in tracks:
        for _, status, body in track:
            if status == META and body[0] == TEMPO:
                return int.from_bytes(body[2:5], "big") / 1e6 / division
    return 0.5 / division


def breathe(tick, phrase, start):
    """Moves a tick within its phrase, which sets out broadly, presses on in its middle and takes its time to close."""
    if tick < start:
        return tick
    offset, place = divmod(tick - start, phrase)
    return start + offset * phrase + round(place + RUBATO * phrase / (2 * math.pi) * math.sin(2 * math.pi * place / phrase))


def swell(tick, phrase, start):
    """A velocity's factor: louder towards the middle of a phrase, softer at its ends."""
    place = (max(tick - start, 0) % phrase) / phrase
    return 1 + SWELL * (math.sin(math.pi * place) - 0.5)


def perform(midi, seed, phrase_bars, first_phrase_bar, leads):
    """Returns the MIDI file played with a touch. Phrases of `phrase_bars` bars begin at bar `first_phrase_bar`;
    the tracks in `leads` carry the tune."""
    division, tracks = read(midi)
    bar = bar_ticks(division, tracks)
    phrase, start = phrase_bars * bar, first_phrase_bar * bar
    tick_seconds = seconds_per_tick(division, tracks)
    random = np.random.default_rng(zlib.crc32(seed.encode()))

    for number, track in enumerate(tracks):
        ahead = round(LEAD / tick_seconds) if number in leads else 0
        shifts = {}
        for event in track:
            written = event[0]
            event[0] = breathe(written, phrase, start)
            key = key_of(event)
            if key and is_note_on(event):
                shifts[key] = round(random.normal(0, LOOSENESS) / tick_seconds) - ahead
                rise = swell(written, phrase, start) * (1 + random.normal(0, SPREAD))
                velocity = event[2][1] * (min(rise, 1) if event[2][1] >= LOUD else rise)
                event[2] = bytes([event[2][0], int(np.clip(round(velocity), 1, 127))])
            if key:
                event[0] = max(event[0] + shifts.get(key, 0), 0)
        keep_notes_whole(track)
    return write(division, tracks)


def key_of(event):
    return (event[1] & 0x0F, event[2][0]) if event[1] & 0xF0 in (NOTE_ON, NOTE_OFF) else None


def keep_notes_whole(track):
    """A note that was moved still ends before its key is struck again, and the track still ends after its notes.
    The track's events are in their written order."""
    struck = {}
    for event in reversed(track):
        if (key := key_of(event)) and is_note_on(event):
            struck[key] = event[0]
        elif key and is_note_off(event) and key in struck:
            event[0] = min(event[0], struck[key])
    last = max(event[0] for event in track)
    for event in track:
        if event[1] == META and event[2][0] == END_OF_TRACK:
            event[0] = last
    track.sort(key=lambda event: (event[0], not is_note_off(event), event[1] == META and event[2][0] == END_OF_TRACK))
