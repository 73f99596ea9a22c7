"""Turns a recording of a tune into a loop without a seam."""

import re
from array import array

RATE = 44100
CHANNELS = 2
_PEAK = 0.7 * 32767  # Leaves room for the overshoot of lossy encoding.


def tune_seconds(abc):
    """The length of a tune in quarter-note time whose first voice has every bar written out."""
    beats = int(re.search(r"^M:(\d+)/4$", abc, re.M)[1])
    tempo = int(re.search(r"^Q:1/4=(\d+)$", abc, re.M)[1])
    bars = re.split(r"^V:.*$", abc, flags=re.M)[1].count("|")
    return bars * beats * 60 / tempo


def seamless(recording, seconds):
    """16-bit samples from float ones, with what rings on past the end laid over the beginning."""
    samples = array("f", recording)
    length = round(seconds * RATE) * CHANNELS
    for index, ringing in enumerate(samples[length:]):
        samples[index] += ringing
    del samples[length:]
    gain = _PEAK / max(map(abs, samples))
    return array("h", (round(sample * gain) for sample in samples)).tobytes()
