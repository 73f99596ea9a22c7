"""Walls, floors, windows and stairs: the shell of a room."""

from kit.palette import PLUM, WHITE, darker, lighter
from kit.svg import circle, clipped, ellipse, gradient, group, path, placed, polygon, rect, stroke
from scenery.outdoors import view
from scenery.paint import (BRASS, CREAM, EDGE, FLOOR, HEIGHT, arch, band, box, disc, glow, paired,
                           repeated, shape, slab, spread, twinkle)

_EYE_LEVEL = 430


def wall(colour, pattern=""):
    return (band(0, HEIGHT, colour)
            + band(0, FLOOR, gradient(darker(colour, 0.12), lighter(colour, 0.12), colour))
            + pattern)


def stripes(strength=0.16):
    return repeated(slab(0, 0, 26, FLOOR, WHITE, opacity=strength), range(-480, EDGE, 60))


def sprigs(colour=WHITE, strength=0.3):
    return group(*(repeated(twinkle(9, colour), range(-EDGE + row % 2 * 35, EDGE, 70), row * 60)
                   for row in range(14)), opacity=strength)


def bricks(colour):
    return "".join(rect(x - row % 2 * 44, row * 36, 83, 31,
                        darker(colour, (x * 7 + row * row * 3) % 11 * 0.022), 4)
                   for row in range(23) for x in range(-EDGE, EDGE + 50, 88))


def tiles(top, colour, size=48):
    lines = ("".join(f"M{x} {top}V{FLOOR}" for x in range(-480, EDGE, size))
             + "".join(f"M{-EDGE} {y}H{EDGE}" for y in range(top, FLOOR, size)))
    return (band(top, FLOOR - top, colour) + stroke(lines, lighter(colour, 0.6), 3)
            + box(0, top - 10, 2 * EDGE, 12, darker(colour, 0.1)))


def panelling(colour, height=190, foot=FLOOR):
    top = foot - height
    panel = slab(0, top + 30, 92, height - 70, darker(colour, 0.07), 5, line=2,
                 stroke=darker(colour, 0.22))
    return (band(top, height, colour) + repeated(panel, range(-480, EDGE, 120))
            + box(0, top - 6, 2 * EDGE, 16, lighter(colour, 0.15)))


def cornice(colour=CREAM):
    return (band(56, 44, gradient((PLUM, 0.2), (PLUM, 0))) + box(0, -4, 2 * EDGE, 44, colour)
            + repeated(box(0, 38, 16, 16, colour, 2), range(-EDGE, EDGE, 30))
            + box(0, 30, 2 * EDGE, 10, colour))


def _ground_point(x, y, top):
    """Where the line that leaves the wall at `x` has got to at height `y`."""
    return x * (y - top + FLOOR - _EYE_LEVEL) / (FLOOR - _EYE_LEVEL), y


def _ground_patch(left, right, far, near, top, fill):
    corners = ((left, far), (right, far), (right, near), (left, near))
    return polygon([_ground_point(x, y, top) for x, y in corners], fill, line=1.2,
                   stroke=PLUM, stroke_opacity=0.13)


def _ground_rows(top):
    edges = [top + 24 * i + 4.2 * i * i for i in range(11)]
    return enumerate(zip(edges, edges[1:]))


def _ground_light(top):
    return band(top, 90, gradient((PLUM, 0.24), (PLUM, 0))) + glow(0, 1000, 420, WHITE, 0.25, 0.35)


def skirting(colour=CREAM):
    return box(0, FLOOR - 24, 2 * EDGE, 25, colour, 0)


def floorboards(colour, top=FLOOR):
    boards = ""
    for i, x in enumerate(range(-522, EDGE, 58)):
        joint = top + 30 + i * 83 % 230
        for far, near in ((top, joint), (joint, HEIGHT)):
            boards += _ground_patch(x, x + 58, far, near, top,
                                    darker(colour, (i * 3 + far) % 5 * 0.025))
    return boards + _ground_light(top)


def chequer(colour, other, top=FLOOR):
    return "".join(_ground_patch(x, x + 84, far, near, top, other if (row + i) % 2 else colour)
                   for row, (far, near) in _ground_rows(top)
                   for i, x in enumerate(range(-546, EDGE, 84))) + _ground_light(top)


def rug(colour, trim=CREAM):
    return (ellipse(0, 1004, 304, 84, darker(colour, 0.35), opacity=0.5)
            + ellipse(0, 998, 300, 82, colour)
            + ellipse(0, 998, 272, 70, "none", line=5, stroke=trim, opacity=0.8)
            + ellipse(0, 998, 244, 59, "none", line=5, stroke=trim, stroke_dasharray="1 14")
            + ellipse(0, 998, 190, 43, lighter(colour, 0.16)))


def window(width, height, weather="day", frame=CREAM, arched=True, columns=2):
    outline = arch(width, height) if arched else f"M{-width / 2} 0v{-height}h{width}V0Z"
    bars = ("".join(f"M{x:.0f} 0V{-height}"
                    for x in spread(-width / 2, width / 2, columns + 1)[1:-1])
            + "".join(f"M{-width} {-height * i / 3:.0f}H{width}" for i in (1, 2)))
    sheen = stroke(f"M{-width} {-height * 0.1:.0f}L{width} {-height}", WHITE, 44, opacity=0.12)
    return (glow(0, -height / 2, max(width, height) * 0.85, WHITE,
                 0.12 if weather == "night" else 0.5)
            + clipped(view(weather, width, height) + sheen + stroke(bars, frame, 6), path(outline))
            + path(outline, line=18, stroke=darker(frame, 0.35))
            + path(outline, line=14, stroke=frame) + box(0, 0, width + 44, 16, frame))


def drape(height, colour):
    """A curtain gathered to the left; it hangs from its outer corner."""
    tie = round(height * 0.62)
    folds = "".join(f"M{x} 6Q{x} {tie * 0.7:.0f} {x * 0.3:.0f} {tie}L{x * 0.55:.0f} {height - 6}"
                    for x in (24, 50, 76))
    return (shape(f"M0 0H100Q98 {tie * 0.75:.0f} 32 {tie}Q56 {tie + 50} 58 {height}"
                  f"q-14 10-29 0t-29 0Z", colour)
            + stroke(folds, darker(colour, 0.25), 3, opacity=0.6)
            + box(16, tie - 6, 40, 12, BRASS, 6))


def curtains(width, height, colour):
    """A pair on a rail, whose middle is the origin."""
    return (paired(placed(drape(height, colour), -width / 2) + disc(width / 2 + 16, 0, 10, BRASS))
            + box(0, -5, width + 20, 9, BRASS))


def valance(colour):
    swag = (shape("M-90-4H90V40Q0 130-90 40Z", colour)
            + stroke("M-84 18Q0 92 84 18M-70 2Q0 54 70 2", darker(colour, 0.3), 3)
            + stroke("M-90 42Q0 132 90 42", BRASS, 6))
    return repeated(swag, range(-540, 541, 180))


def column(height, colour=CREAM):
    flutes = "".join(f"M{x} -46V{46 - height}" for x in (-15, 0, 15))
    return (box(0, -height, 56, height, colour) + stroke(flutes, darker(colour, 0.14), 4)
            + box(0, -32, 78, 32, colour) + box(0, -height, 84, 22, colour)
            + paired(disc(34, 28 - height, 12, colour) + circle(34, 28 - height, 4, BRASS)))


def balustrade(width, colour=CREAM):
    baluster = shape("M-5-84H5Q3-56 10-34Q12-20 5-8H-5Q-12-20-10-34Q-3-56-5-84Z", colour)
    return (repeated(baluster, spread(14 - width / 2, width / 2 - 14, width // 30))
            + box(0, -96, width, 14, colour) + box(0, -10, width, 10, colour))


def staircase(top, foot, widths, carpet, steps=8):
    """A flight that widens towards us, from `widths[0]` to `widths[1]`."""
    rise = (foot - top) / steps
    flight = ""
    for y, width in zip(spread(top, foot - rise, steps), spread(*widths, steps)):
        for span, colour in ((width, "#F7E6DA"), (width * 0.56, carpet)):
            flight += (slab(0, y, span, rise + 1,
                            gradient(darker(colour, 0.2), darker(colour, 0.06)))
                       + slab(0, y, span + 8, rise * 0.42, lighter(colour, 0.16), 3))
    return flight
