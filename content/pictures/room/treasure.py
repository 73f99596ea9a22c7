"""Chests and heaps of diamonds, drawn like icons: on a square of 100 units around the origin."""

from kit.icons import WOOD, icon
from kit.palette import GOLD, PLUM, ROSE, darker
from kit.shapes import heart_outline
from kit.svg import ellipse, path, placed, rect, shaded

_LINE = 4


def _trunk(colour):
    straps = "".join(rect(x, -2, 10, 42, shaded(GOLD), 2, line=3) for x in (-33, 23))
    return rect(-43, -2, 86, 42, shaded(darker(colour, 0.1)), 7, line=_LINE) + straps


def _clasp(y):
    return path(heart_outline(0, y, 26), shaded(GOLD), line=3) + ellipse(0, y + 1, 2.5, 4, PLUM)


def chest(colour=ROSE):
    lid = path("M-45 2V-12Q-45-36-22-36H22Q45-36 45-12V2Z", shaded(colour), line=_LINE)
    strap = path("M-33 2V-14Q-33-32-24-36H-15Q-23-30-23-14V2Z", shaded(GOLD), line=3)
    return _trunk(colour) + lid + strap + placed(strap, flip=True) + _clasp(4)


def diamond_pair():
    return icon("diamond", 20, -12, 50, angle=14) + icon("diamond", -10, 10, 70, angle=-8)


def diamond_heap():
    places = ((0, -24), (-17, 2), (17, 2), (-28, 27), (28, 27), (0, 27))
    return "".join(icon("diamond", x, y, 44) for x, y in places)


def diamond_chest():
    gems = "".join(icon("diamond", x, y, 40, angle=x * 0.6)
                   for x, y in ((0, -30), (-25, -13), (25, -13), (0, -9)))
    return gems + _trunk(WOOD) + _clasp(16)
