"""A rug for each companion's room. They are drawn from above, then laid where he stands."""

from kit.palette import BLUSH, MINT, PLUM, ROSE, SKY, WHITE, darker, lighter
from kit.shapes import heart_outline, star_outline
from kit.svg import circle, clipped, group, path, placed, polygon, rect, stroke
from scenery.paint import BRASS, CREAM, LAMPLIGHT, LEAF, around, cycle, paired, spread, twinkle

_MIDDLE = 998
_FORESHORTENING = 0.29
_RADIUS = 290
_NUMERALS = ("XII", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI")
_LETTERS = {"I": "v48", "V": "m-10 0l10 48l10-48", "X": "m-10 0l20 48m0-48l-20 48"}


def _laid(shapes, pattern):
    """`shapes` are the rug itself, and `pattern` is cut to them."""
    def lying(body, y, **more):
        return group(body, transform=f"translate(0 {y}) scale(1 {_FORESHORTENING})", **more)

    under = clipped(rect(-400, -400, 800, 800, PLUM), shapes)
    return (lying(under, _MIDDLE + 6, opacity=0.25)
            + lying(shapes + clipped(pattern, shapes), _MIDDLE))


def _patch(left, right, far, near, fill, **more):
    """A part of an oblong rug, which widens towards us."""
    corners = ((left, far), (right, far), (right, near), (left, near))
    return polygon([(x * (1 + y / 1500), y) for x, y in corners], fill, **more)


def _border(inset, colour, width, **more):
    return _patch(inset - 250, 250 - inset, inset * 1.6 - 270, 270 - inset * 1.6, "none",
                  line=width, stroke=colour, **more)


def _oblong(colour, pattern, fringe=None):
    tassels = "".join(_patch(side * 248, side * 270, y, y + 9, fringe)
                      for y in range(-268, 270, 22) for side in (1, -1) if fringe)
    return _laid(_patch(-250, 250, -270, 270, colour) + tassels, pattern)


def _ring(radius, colour, width, **more):
    return circle(0, 0, radius, "none", line=width, stroke=colour, **more)


def _numeral(letters):
    lines = "".join(f"M{21 * i} -228{_LETTERS[letter]}" for i, letter in enumerate(letters))
    return placed(stroke(lines, BRASS, 6), 10.5 * (1 - len(letters)))


def clock_face(colour):
    hours = "".join(placed(_numeral(numeral), angle=30 * hour)
                    for hour, numeral in enumerate(_NUMERALS))
    return _laid(circle(0, 0, _RADIUS, colour),
                 _ring(274, BRASS, 9) + around(rect(-2, -268, 4, 20, BRASS), 60) + hours
                 + circle(0, 0, 160, lighter(colour, 0.14)) + _ring(160, BRASS, 5))


def rag_stripes():
    colours = ("#F7B26B", CREAM, "#E8776B", CREAM, "#7CC4CF", CREAM)
    return _oblong(CREAM, "".join(_patch(x, x + (24 if i % 2 else 40), -270, 270, cycle(colours, i))
                                  for i, x in enumerate(range(-240, 230, 31))), CREAM)


def doily():
    lace = "".join(circle(0, -258, 42, WHITE, transform=f"rotate({turn})")
                   for turn in range(0, 360, 15))
    return _laid(lace + circle(0, 0, 262, WHITE),
                 around(circle(0, -268, 12, BLUSH), 24) + circle(0, 0, 236, lighter(MINT, 0.35))
                 + around(path(heart_outline(0, -190, 44), lighter(ROSE, 0.3)), 14)
                 + _ring(140, WHITE, 9, stroke_dasharray="2 22"))


def kilim(colour):
    def lozenge(x, size, fill):
        return polygon([(x - size, 0), (x, -size * 2), (x + size, 0), (x, size * 2)], fill)

    row = "".join(lozenge(x, size, fill) for x in (-136, 0, 136)
                  for size, fill in ((66, colour), (44, CREAM), (24, "#E2A08C")))
    return _oblong("#F3E3C8", _border(14, colour, 16) + _border(34, "#E2A08C", 5) + row, WHITE)


def chequered_mat(colour):
    squares = "".join(_patch(x, x + 25, y, y + 45, CREAM)
                      for column, x in enumerate(range(-250, 250, 25))
                      for row, y in enumerate(range(-270, 270, 45)) if (row + column) % 2)
    return _oblong("#4A4258", squares + _patch(-200, 200, -180, 180, colour)
                   + _patch(-200, 200, -50, -14, CREAM) + _patch(-200, 200, 14, 50, CREAM))


def great_leaf():
    green = lighter(LEAF, 0.22)
    veins = "".join(f"M{x} 0Q{x + 30} {side * 130} {x + 110} {side * 220}"
                    for x in range(-250, 200, 80) for side in (1, -1))
    blade = "M-290 0C-330-330 130-380 330 0C130 380-330 330-290 0Z"
    return _laid(path(blade, green),
                 rect(-340, 0, 680, 300, darker(green, 0.08)) + stroke(veins, lighter(green, 0.5), 8)
                 + stroke("M-290 0H310", lighter(green, 0.6), 18)
                 + stroke(blade, darker(green, 0.22), 18))


def keyboard(colour):
    edges = spread(-224, 224, 29)
    ivories = "".join(_patch(x + 0.7, x + 15.3, 90, 230, CREAM) for x in edges[:-1])
    ebonies = "".join(_patch(x - 4.5, x + 4.5, 90, 175, PLUM)
                      for key, x in enumerate(edges) if key % 7 not in (0, 3))
    staff = "".join(_patch(-224, 224, y, y + 6, BRASS) for y in range(-190, 40, 50))
    notes = "".join(circle(x, y, 17, BRASS) for x, y in ((-180, -10), (-120, -110), (130, -60),
                                                         (176, -160)))
    return _oblong(colour, _border(12, BRASS, 7) + staff + notes + ivories + ebonies, BRASS)


def star_map(colour):
    stars = ((110, 120), (160, 20), (206, 60), (190, -90), (120, -150))
    figure = (stroke("M" + "L".join(f"{x} {y}" for x, y in stars), LAMPLIGHT, 3)
              + "".join(placed(twinkle(20, LAMPLIGHT), x, y) for x, y in stars))
    return _laid(path(star_outline(0, 0, 330, 0.8, 12), colour),
                 _ring(246, LAMPLIGHT, 6) + circle(0, 0, 236, darker(colour, 0.3)) + paired(figure)
                 + _ring(96, SKY, 4, stroke_dasharray="2 16"))
