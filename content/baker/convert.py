"""Conversions from a source's bytes to a baked file's bytes."""

import subprocess
import tempfile
from pathlib import Path

from baker import loop

_SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"


def _pipe(data, *commands):
    for command in commands:
        done = subprocess.run(command.split(), input=data, capture_output=True)
        if done.returncode:
            raise RuntimeError(f"{command}: {done.stderr.decode().strip()}")
        data = done.stdout
    return data


def unchanged(source):
    return source


def png(svg):
    return _pipe(svg, "rsvg-convert")


def jpeg(svg):
    return _pipe(svg, "rsvg-convert --background-color white", "pngtopnm",
                 "pnmtojpeg --quality=92 --sample=1x1")


def ogg(abc):
    with tempfile.TemporaryDirectory() as folder:
        tune, midi, recording = (Path(folder, name)
                                 for name in ("tune.abc", "tune.mid", "tune.raw"))
        tune.write_bytes(abc)
        _pipe(b"", f"abc2midi {tune} -o {midi}")
        _pipe(b"", f"fluidsynth -niq -r {loop.RATE} -O float -T raw -F {recording} "
                   f"{_SOUND_FONT} {midi}")
        samples = loop.seamless(recording.read_bytes(), loop.tune_seconds(abc.decode()))
    # The stream's serial number is random unless it is given.
    return _pipe(samples, f"oggenc --quiet --raw --raw-rate {loop.RATE} --quality 4 --serial 1 -")
