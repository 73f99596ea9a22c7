"""The list of files to bake, each with its source and the conversion that it needs."""

import json
import math
import plistlib
from pathlib import PurePosixPath

from baker import convert
from baker.picture import Picture

_SHEET_WIDTH = 2048
_SHEET_GUTTER = 2


class Pack:
    def __init__(self):
        self.recipes = {}

    def _add(self, path, conversion, source):
        if path in self.recipes:
            raise ValueError(f"two recipes make {path}")
        self.recipes[path] = (conversion, source.encode() if isinstance(source, str) else source)

    def picture(self, path, picture):
        """A PNG or a JPEG, by the path's extension."""
        self._add(path, convert.jpeg if path.endswith(".jpg") else convert.png, picture.svg())

    def sheet(self, path, frames):
        """A sprite sheet from {frame name: Picture}: the list at `path` and a PNG beside it."""
        places, body = {}, []
        x = y = width = height = 0
        for name, frame in frames.items():
            if x and x + frame.width > _SHEET_WIDTH:
                x, y = 0, height + _SHEET_GUTTER
            places[name] = {"x": x, "y": y, "width": math.ceil(frame.width),
                            "height": math.ceil(frame.height)}
            body.append(frame.at(x, y))
            width = max(width, x + places[name]["width"])
            height = max(height, y + places[name]["height"])
            x += places[name]["width"] + _SHEET_GUTTER
        texture = PurePosixPath(path).with_suffix(".png")
        self.picture(str(texture), Picture(width, height, "".join(body)))
        self.plist(path, {"texture": texture.name, "frames": places})

    def text(self, path, text):
        self._add(path, convert.unchanged, text)

    def json(self, path, value):
        self.text(path, json.dumps(value, ensure_ascii=False, indent=1) + "\n")

    def plist(self, path, value):
        self.text(path, plistlib.dumps(value, sort_keys=False))

    def music(self, path, abc):
        """An Ogg loop from a tune in ABC notation."""
        self._add(path, convert.ogg, abc)
