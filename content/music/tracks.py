"""The background music: each tune in this folder becomes the loop of the same name."""

from pathlib import Path


def bake(pack):
    for tune in sorted(Path(__file__).parent.glob("*.abc")):
        pack.music(f"audio/mp3/{tune.stem}.ogg", tune.read_text("utf-8"))
