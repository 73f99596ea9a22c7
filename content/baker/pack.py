"""The list of files to bake, each with its source and the conversion that it needs."""

import json
import math
import plistlib
from pathlib import PurePosixPath

from baker import convert
from baker.picture import Picture

# A page is decoded whole when one of its frames is first drawn, so pages are kept small.
_PAGE_SIDE = 900
_GUTTER = 2


def _pages(frames):
    """Sets the frames in rows, page after page; a page is {name: (frame, x, y)}."""
    page, x, y, bottom = {}, 0, 0, 0
    for name, frame in frames.items():
        if x and x + frame.width > _PAGE_SIDE:
            x, y = 0, bottom
        if y and y + frame.height > _PAGE_SIDE:
            yield page
            page, x, y, bottom = {}, 0, 0, 0
        page[name] = (frame, x, y)
        x += math.ceil(frame.width) + _GUTTER
        bottom = max(bottom, y + math.ceil(frame.height) + _GUTTER)
    yield page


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
        """A sprite sheet from {frame name: Picture}: the list at `path` and its pages beside it."""
        places = {}
        for number, page in enumerate(_pages(frames), 1):
            texture = PurePosixPath(path.removesuffix(".plist") + (f"-{number}" if number > 1 else "")
                                    + ".png")
            self.picture(str(texture), Picture(
                max(x + math.ceil(frame.width) for frame, x, _ in page.values()),
                max(y + math.ceil(frame.height) for frame, _, y in page.values()),
                "".join(frame.at(x, y) for frame, x, y in page.values())))
            places |= {name: {"texture": texture.name, "x": x, "y": y, "width": math.ceil(frame.width),
                              "height": math.ceil(frame.height)} for name, (frame, x, y) in page.items()}
        self.plist(path, {"frames": places})

    def text(self, path, text):
        self._add(path, convert.unchanged, text)

    def json(self, path, value):
        self.text(path, json.dumps(value, ensure_ascii=False, indent=1) + "\n")

    def plist(self, path, value):
        self.text(path, plistlib.dumps(value, sort_keys=False))

    def music(self, path, abc):
        """An Ogg loop from a tune in ABC notation."""
        self._add(path, convert.ogg, abc)
