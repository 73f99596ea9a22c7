"""A vector picture, and the shared definitions (gradients, filters, clips) that it refers to."""

import hashlib
import re
from dataclasses import dataclass
from pathlib import Path

_definitions = {}
_REFERENCE = re.compile(r"url\(#(d[0-9a-f]{12})\)")


def define(tag, attributes, body=""):
    """Registers an SVG definition and returns the `url(#...)` that refers to it.

    The id derives from the content, so fragments from anywhere can be joined without clashes.
    """
    name = "d" + hashlib.sha1(f"{tag} {attributes}>{body}".encode()).hexdigest()[:12]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{body}</{tag}>'
    return f"url(#{name})"


def _definitions_used_by(fragment, found):
    for name in _REFERENCE.findall(fragment):
        if name not in found:
            found[name] = _definitions[name]
            _definitions_used_by(found[name], found)
    return found


@dataclass(frozen=True)
class Picture:
    """`body` is an SVG fragment on a canvas of `width` x `height` pixels, y pointing down."""

    width: int
    height: int
    body: str = ""

    @staticmethod
    def load(file):
        """Reads a hand-drawn SVG file whose root element states its width and height."""
        root, body = re.search(r"<svg([^>]*)>(.*)</svg>", Path(file).read_text("utf-8"), re.S).groups()
        width, height = (int(re.search(rf'\b{side}="(\d+)"', root)[1]) for side in ("width", "height"))
        return Picture(width, height, body)

    def at(self, x, y):
        """The picture as a fragment with its top left corner at (x, y), cut to its canvas."""
        return f'<svg x="{x}" y="{y}" width="{self.width}" height="{self.height}">{self.body}</svg>'

    def svg(self):
        definitions = "".join(_definitions_used_by(self.body, {}).values())
        return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{self.width}" height="{self.height}"><defs>{definitions}</defs>{self.body}</svg>')
