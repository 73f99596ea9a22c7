"""Hair, built up from tapered locks over a cap."""

import math
from dataclasses import dataclass
from functools import cache

from figure.face import EAR, OUTLINE
from figure.ink import (curve, edge_of, fill, inside, lens, normal, pen, points, ramp, shape, shifted,
                        symmetric, without)
from kit.palette import darker, lighter
from kit.svg import clipped, group

CAP = symmetric("0,-10 26,-4 42,16 45,40 41,57! 37.5,57! 35.5,68! 33,44 24,27 0,22")
_LEFT_EAR = shape("-36,60 -41,55.5 -44.5,60 -43,70 -39,78 -34,79")
_NECK_AND_TRUNK = symmetric("0,90! 18,90! 19,112! 26,114! 32,126! 72,140! 92,165! 92,400! 0,400!")


@dataclass(frozen=True)
class Lock:
    """A strand along `spine`, which runs from the root to the tip."""

    spine: tuple
    width: float

    @cache
    def sides(self):
        root, tip = self.spine[0], self.spine[-1]
        inner = len(self.spine) - 2
        sides = []
        for side in (-1, 1):
            x, y = normal(root, self.spine[1])
            run = [(root[0] + x * side * self.width * 0.1, root[1] + y * side * self.width * 0.1, True)]
            for index, (before, here, after) in enumerate(zip(self.spine, self.spine[1:], self.spine[2:])):
                x, y = normal(before, after)
                half = side * self.width / 2 * (1 - 0.55 * index / inner)
                run.append((here[0] + x * half, here[1] + y * half, False))
            sides.append(run)
        return sides[0] + [(*tip[:2], True)] + sides[1][::-1]

    @cache
    def outline(self):
        return shape(self.sides())


@dataclass(frozen=True)
class Hair:
    """`locks` lie over the cap, the last on top; `behind` and `mass` hang behind head and neck."""

    colour: str
    locks: tuple
    behind: tuple = ()
    mass: str = ""
    cap: str = CAP
    under: str = ""
    over: str = ""
    shine_y: float = 17


def locks(width, written):
    """Locks of one width along spines that are parted by `|`."""
    return tuple(Lock(tuple(points(spine)), width) for spine in written.split("|"))


def _on_skull(x, y, margin):
    """The point, pulled in until it is `margin` inside the dome that a head of hair makes."""
    rise = min(y - 44, 0)
    excess = max(1, math.hypot(x / (49 - margin), rise / (57 - margin)))
    return x / excess, y - rise + rise / excess


def fan(root, tips, width, bow=0.16, wave=0):
    """Locks from one root to each of `tips`, bowed over the skull; `wave` flicks their ends."""
    x, y, _ = points(root)[0]
    made = []
    for tip_x, tip_y, _ in points(tips):
        across, down = normal((x, y), (tip_x, tip_y))
        swell = math.hypot(tip_x - x, tip_y - y) * max(-1, min(1, (tip_x - x) / 28))
        middle = [_on_skull(x + (tip_x - x) * t + across * swell * out,
                            y + (tip_y - y) * t + down * swell * out, width * margin)
                  for t, out, margin in ((0.34, bow * 0.92, 0.5), (0.7, bow * 0.85 - wave, 0.3))]
        made.append(Lock(((x, y), *middle, (tip_x, tip_y)), width))
    return tuple(made)


def paired(some):
    """The locks and their mirror images."""
    return tuple(Lock(tuple((-p[0], p[1]) for p in lock.spine), lock.width) for lock in some) + some


def curls(centres, size):
    """Comma-shaped locks that turn alternately left and right."""
    comma = ((-0.3, -1.1), (0.5, -0.35), (0.45, 0.55), (-0.4, 0.95))
    return tuple(Lock(tuple((x + dx * size * (-1) ** index, y + dy * size) for dx, dy in comma),
                      size * 1.25) for index, (x, y, _) in enumerate(points(centres)))


def _lock(lock, tones, colour):
    root, tip = lock.spine[0], lock.spine[-1]
    fading = ramp(root, tip, (0.12, edge_of(colour), 0), (0.8, edge_of(colour), 0.9))
    return fill(lock.outline(), tones) + pen(curve(lock.sides()), fading, 0.9)


def _layer(base, some, tones, colour):
    """One outline round everything, then each lock with its own fading edges."""
    outlines = [base] * bool(base) + [lock.outline() for lock in some]
    return (pen("".join(outlines), edge_of(colour), 2.4) + fill(base, darker(colour, 0.3))
            + "".join(_lock(lock, tones, colour) for lock in some))


def _shine(hair):
    streaks = []
    for index, x in enumerate(range(-36, 37, 4)):
        y = hair.shine_y + 4 - x * x / 190 + (1.5, -1.5, 0.5)[index % 3]
        reach = (7, 4, 5.5, 3, 6)[index % 5]
        if index % 7 != 3:
            streaks.append(lens([(x - x * reach / 70, y - reach), (x + x * reach / 70, y + reach)], 3.2))
    band = lens([(-44, hair.shine_y - 6), (0, hair.shine_y + 4), (44, hair.shine_y - 6)], 13)
    return (fill(band, lighter(hair.colour, 0.5), 0.22)
            + fill("".join(streaks), lighter(hair.colour, 0.6), 0.7))


@cache
def back_hair(hair):
    """What hangs behind the head, to be drawn before the body."""
    deep = darker(hair.colour, 0.16)
    return _layer(hair.mass, hair.behind, deep, deep)


@cache
def front_hair(hair):
    colour = hair.colour
    tones = ramp((0, -14), (0, 84), (0, darker(colour, 0.06), 1), (0.36, lighter(colour, 0.1), 1),
                 (1, darker(colour, 0.14), 1))
    outlines = [hair.cap] + [lock.outline() for lock in hair.locks]
    on_brow = group(*(fill(shifted(one, -1, 4), "#B0506A") for one in outlines), opacity=0.26)
    shine = clipped(_shine(hair), "".join(f'<path d="{one}"/>' for one in outlines))
    return (inside(OUTLINE, on_brow) + hair.under + _layer(hair.cap, hair.locks, tones, colour)
            + shine + hair.over)


def whole_hair(hair):
    """Both layers as one that lies over the finished figure."""
    return without(back_hair(hair), OUTLINE, EAR, _LEFT_EAR, _NECK_AND_TRUNK) + front_hair(hair)
