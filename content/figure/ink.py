"""Curves through points, tapered lines and cel shading: the pen that every figure is drawn with.

Points are written "x,y x,y! x,y". A curve runs smoothly through them, but for a corner at each `!`.
"""

import math
import re
from functools import cache

from baker.picture import define
from kit.palette import PLUM, WHITE, darker
from kit.svg import clipped, element, gradient, group

LINE = 1.45
SHADE = "#381650"
_LIGHT_FALL = gradient((WHITE, 0.12), (WHITE, 0), (SHADE, 0.08))
_PAIR = re.compile(r"(-?[\d.]+),(-?[\d.]+)")


def points(written):
    """(x, y, is a corner) for each point of a text, or of a list of (x, y[, corner])."""
    if not isinstance(written, str):
        return [(point[0], point[1], len(point) > 2 and point[2]) for point in written]
    return [(*map(float, word.rstrip("!").split(",")), word[-1] == "!") for word in written.split()]


def normal(start, end):
    """The unit vector to the right of the picture for a line that runs down it."""
    length = math.hypot(end[0] - start[0], end[1] - start[1]) or 1
    return (end[1] - start[1]) / length, (start[0] - end[0]) / length


def _segment(before, start, end, after):
    reach = math.hypot(end[0] - start[0], end[1] - start[1]) * 0.35
    if start[2] and end[2]:
        return f"L{end[0]:.1f},{end[1]:.1f}"
    across, along = normal(before, end)
    x1, y1 = start[0] - along * reach, start[1] + across * reach
    across, along = normal(start, after)
    x2, y2 = end[0] + along * reach, end[1] - across * reach
    if start[2]:
        x1, y1 = (start[0] + x2) / 2, (start[1] + y2) / 2
    if end[2]:
        x2, y2 = (end[0] + x1) / 2, (end[1] + y1) / 2
    return f"C{x1:.1f},{y1:.1f} {x2:.1f},{y2:.1f} {end[0]:.1f},{end[1]:.1f}"


def _through(run):
    return (f"M{run[1][0]:.1f},{run[1][1]:.1f}"
            + "".join(map(_segment, run, run[1:], run[2:], run[3:])))


def curve(written):
    """An open path."""
    first, *middle, last = points(written)
    first, last = (*first[:2], True), (*last[:2], True)
    return _through([first, first, *middle, last, last])


def shape(written):
    """A closed path."""
    ring = points(written)
    return _through([ring[-1], *ring, *ring[:2]]) + "Z"


def symmetric(written):
    """A closed path from its right half, which is written from the top down."""
    half = points(written)
    return shape(half + [(-x, y, corner) for x, y, corner in reversed(half) if x])


def warped(outline, move):
    """A path with `move(x, y)` in the place of each of its points."""
    return _PAIR.sub(lambda pair: "%.1f,%.1f" % move(float(pair[1]), float(pair[2])), outline)


@cache
def shifted(outline, right, down):
    return warped(outline, lambda x, y: (x + right, y + down))


def mirrored(body):
    return f'<g transform="scale(-1 1)">{body}</g>'


def both(body):
    """`body` and its mirror image."""
    return mirrored(body) + body


def fill(outline, colour, opacity=1):
    return f'<path d="{outline}" fill="{colour}" fill-opacity="{opacity}"/>'


def pen(outline, colour, width=LINE, more=""):
    return (f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round" {more}/>')


@cache
def edge_of(colour):
    """The plum outline, tinted by the colour that it surrounds."""
    return darker(colour, 0.8) if _brightness(colour) > 90 else "#241228"


def _brightness(colour):
    return sum(int(colour[i:i + 2], 16) for i in (1, 3, 5)) / 3


def lens(written, width):
    """The path of a brush stroke that swells to `width` and ends in points."""
    spine = points(written)
    if len(spine) == 2:
        spine.insert(1, ((spine[0][0] + spine[1][0]) / 2, (spine[0][1] + spine[1][1]) / 2))
    left, right = [], []
    for before, here, after in zip(spine, spine[1:], spine[2:]):
        x, y = normal(before, after)
        left.append((here[0] - x * width / 2, here[1] - y * width / 2))
        right.append((here[0] + x * width / 2, here[1] + y * width / 2))
    return shape([(*spine[0][:2], True), *left, (*spine[-1][:2], True), *reversed(right)])


@cache
def _lenses(written, width):
    return "".join(lens(one, width) for one in written.split("|"))


def _strokes(written, width):
    return _lenses(written, width) if isinstance(written, str) else lens(written, width)


def brush(written, colour=PLUM, width=1.5, opacity=1):
    """Tapered strokes; a text holds several, parted by `|`."""
    return fill(_strokes(written, width), colour, opacity)


def folds(written, width=4):
    """Creases in cloth of any colour: a soft shadow with a fine line in it."""
    return (fill(shifted(_strokes(written, width * 0.6), 1, -2.2), WHITE, 0.13)
            + fill(shifted(_strokes(written, width * 1.3), -0.5, 1.5), SHADE, 0.12)
            + brush(written, "#22102B", 0.9, 0.4))


def seam(written, colour, width=1.1):
    strokes = written.split("|") if isinstance(written, str) else [written]
    return pen("".join(map(curve, strokes)), colour, width)


def stitches(written, colour):
    return group(seam(written, colour, 0.9), stroke_dasharray="2.4 2.4")


def shadow(outline, opacity=0.18):
    return fill(outline, SHADE, opacity)


def inside(outline, body):
    return clipped(body, f'<path d="{outline}"/>')


def rim(outline, depth, colour, opacity):
    """The strip along a shape's left edge (right, for a negative `depth`), to be cut to it."""
    return (f'<path d="{outline}{shifted(outline, depth, -abs(depth) / 3)}" fill="{colour}" '
            f'fill-opacity="{opacity}" fill-rule="evenodd"/>')


def cel(outline, colour, details="", depth=5, line=LINE):
    """A filled and outlined shape with `details` cut to it, lit from the upper right."""
    if depth:
        details += (fill(outline, _LIGHT_FALL) + rim(outline, depth, SHADE, 0.15)
                    + rim(outline, -depth / 2.2, WHITE, 0.13))
    return (fill(outline, colour) + (inside(outline, details) if details else "")
            + pen(outline, edge_of(colour), line))


def piece(written, colour, details="", line=1.3):
    """A small flat part, such as a pocket or a cuff."""
    return cel(shape(written), colour, details, 0, line)


def raised(written, colour, details=""):
    """A part that throws a shadow on what lies under it, such as a collar."""
    return shadow(shifted(shape(written), 0, 3), 0.22) + piece(written, colour, details)


def ramp(start, end, *stops):
    """A fill along a line of the drawing itself; stops are (offset, colour, opacity)."""
    return define("linearGradient",
                  f'gradientUnits="userSpaceOnUse" x1="{start[0]:.1f}" '
                  f'y1="{start[1]:.1f}" x2="{end[0]:.1f}" y2="{end[1]:.1f}"',
                  "".join(element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
                          for offset, colour, opacity in stops))


def without(body, *outlines):
    """`body` with holes where the `outlines` are."""
    area = 'x="-400" y="-200" width="800" height="1200"'
    holes = "".join(fill(outline, "#000") for outline in outlines)
    return group(body, mask=define("mask", f'maskUnits="userSpaceOnUse" {area}',
                                   f'<rect {area} fill="#fff"/>{holes}'))


def outlined(body, colour, width):
    """`body` with a firm line round its silhouette, which keeps pale cloth off a pale ground."""
    return group(body, filter=define(
        "filter", 'x="-20%" y="-20%" width="140%" height="140%"',
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{width}"/>'
        '<feComponentTransfer result="spread"><feFuncA type="linear" slope="2.4"/>'
        f'</feComponentTransfer><feFlood flood-color="{colour}"/>'
        '<feComposite in2="spread" operator="in"/><feComposite in="SourceGraphic"/>'))


def veiled(body, colour, strength=1):
    """`body` mixed with one colour; at full strength it is a silhouette."""
    red, green, blue = (f"{int(colour[i:i + 2], 16) / 255 * strength:.3f}" for i in (1, 3, 5))
    kept = f"{1 - strength:.2f}"
    matrix = f"{kept} 0 0 0 {red} 0 {kept} 0 0 {green} 0 0 {kept} 0 {blue} 0 0 0 1 0"
    return group(body, filter=define("filter", 'color-interpolation-filters="sRGB"',
                                     f'<feColorMatrix values="{matrix}"/>'))
