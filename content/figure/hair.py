"""Hair, built up from tapered locks over a cap."""

import math
from dataclasses import dataclass, replace
from functools import cache

from figure.face import EAR, TAPERED, outline
from figure.ink import (brush, curve, edge_of, fill, inside, lens, normal, pen, points, ramp,
                        shape, shifted, symmetric, warped, without)
from figure.skeleton import head_sized
from kit.palette import darker, lighter, mix
from kit.svg import clipped, element, ellipse, group, radial

CAP = symmetric("0,-13 25,-7 41,14 45,40 41,57! 37.5,57! 35.5,68! 33,44 23,26 9,20 0,21!")
_LEFT_EAR = shape("-35,60 -39.5,56 -43,60 -42,69 -38,77 -33,79")
_NECK_AND_TRUNK = symmetric("0,90! 17,90! 17.5,111! 24,113! 29,124! 60,139! 84,165! 84,400! 0,400!")

# The part of its width that a lock has at each inner point, by the length of its spine.
_SWELLS = {3: (1,), 4: (1, 0.66), 5: (0.8, 1, 0.55), 6: (0.7, 1, 0.85, 0.55)}


@dataclass(frozen=True)
class Lock:
    """A strand along `spine`, which runs from the root to the tip."""

    spine: tuple
    width: float

    @cache
    def sides(self):
        root, tip = self.spine[0], self.spine[-1]
        sides = []
        for side in (1, -1):  # Clockwise like the cap, or their overlap would be a hole.
            x, y = normal(root, self.spine[1])
            run = [(root[0] + x * side * self.width * 0.1, root[1] + y * side * self.width * 0.1,
                    True)]
            for before, here, after, swell in zip(self.spine, self.spine[1:], self.spine[2:],
                                                  _SWELLS[len(self.spine)]):
                x, y = normal(before, after)
                half = side * self.width / 2 * swell
                run.append((here[0] + x * half, here[1] + y * half, False))
            sides.append(run)
        return sides[0] + [(*tip[:2], True)] + sides[1][::-1]

    @cache
    def outline(self):
        return shape(self.sides())


@dataclass(frozen=True)
class Hair:
    """`locks` lie over the cap, the last on top; `behind` and `mass` hang behind head and neck.
    `wisps` are stray hairs, which keep a cut from looking like a helmet."""

    colour: str
    locks: tuple
    behind: tuple = ()
    mass: str = ""
    cap: str = CAP
    under: str = ""
    over: str = ""
    shine_y: float = 17
    wisps: str = ""

    @cache
    def turned(self, turn):
        """The fringe and the parting go with the face; the edges of the skull stay."""
        def move(x, y):
            return x + turn * 1.15 * max(0, 1 - (x / 46) ** 2) * min(1, max(0, 130 - y) / 40), y

        return replace(self, cap=warped(self.cap, move),
                       locks=tuple(Lock(tuple(move(*point[:2]) for point in lock.spine), lock.width)
                                   for lock in self.locks))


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
    comma = ((-0.35, -1.2), (0.45, -0.6), (0.62, 0.2), (0.2, 0.85), (-0.5, 0.95))
    return tuple(Lock(tuple((x + dx * size * (-1) ** index, y + dy * size) for dx, dy in comma),
                      size * 1.2) for index, (x, y, _) in enumerate(points(centres)))


def cloud(written, lobes):
    """A path round clockwise points, whose edges billow by `lobes` of their length."""
    ring, billowed = points(written), []
    for start, end in zip(ring, ring[1:] + ring[:1]):
        x, y = normal(start, end)
        rise = math.dist(start[:2], end[:2]) * lobes
        billowed += [(*start[:2], True),
                     ((start[0] + end[0]) / 2 + x * rise, (start[1] + end[1]) / 2 + y * rise)]
    return shape(billowed)


def _lock(lock, tones, colour):
    """It shades the locks under it, and has a lighter ridge; both fade out towards the root."""
    root, tip = lock.spine[0], lock.spine[-1]

    def fading(tone, opacity):
        return ramp(root, tip, (0.15, tone, 0), (0.7, tone, opacity))

    return (fill(shifted(lock.outline(), -1.4, 2), fading(darker(colour, 0.7), 0.42))
            + fill(lock.outline(), tones)
            + fill(lens(lock.spine, lock.width * 0.2), fading(lighter(colour, 0.5), 0.4))
            + pen(curve(lock.sides()), fading(edge_of(colour), 0.8), 0.7))


def _cut_to(outlines, body):
    return clipped(body, "".join(f'<path d="{one}"/>' for one in outlines))


def _layer(base, some, tones, colour):
    """One outline round everything, then each lock with its own fading edges."""
    outlines = [base] * bool(base) + [lock.outline() for lock in some]
    contour = element("path", d="".join(outlines), fill=colour, stroke=edge_of(colour),
                      stroke_width=1.55, stroke_miterlimit=5)
    under = ramp((0, 4), (0, 34), (0, darker(colour, 0.05), 1), (1, darker(colour, 0.24), 1))
    return (contour
            + _cut_to(outlines,
                      fill(base, under) + "".join(_lock(lock, tones, colour) for lock in some)))


def _shine(hair):
    """A ring of light round the crown, in fine strokes that follow the fall of the hair."""
    strokes = []
    for index, x in enumerate(range(-36, 38, 3)):
        reach = (5, 8, 3.5, 6.5, 10, 4, 7)[index % 7] * (1 - (x / 52) ** 2)
        y, lean = hair.shine_y + 2 - x * x / 240 + (0, 1.2, -0.8)[index % 3], x / 62
        strokes.append(lens([(x - lean * reach * 1.2, y - reach * 0.8), (x, y),
                             (x + lean * reach * 0.7, y + reach)], 1 + reach * 0.2))
    light = mix(lighter(hair.colour, 0.62), "#FFF3DC", 0.12)
    return (ellipse(6, hair.shine_y, 44, 17, radial((light, 0.4), (light, 0)))
            + fill("".join(strokes),
                   ramp((-40, 0), (40, 0), (0, light, 0.1), (0.7, light, 0.8), (1, light, 0.3))))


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
    return (inside(outline(TAPERED), on_brow) + hair.under
            + _layer(hair.cap, hair.locks, tones, colour)
            + _cut_to(outlines, _shine(hair)) + hair.over
            + (brush(hair.wisps, darker(colour, 0.3), 1.1) if hair.wisps else ""))


def whole_hair(hair, jaw=TAPERED):
    """Both layers as one that lies over the finished figure. Cut for the narrowest jaw, it leaves
    no gap beside any other."""
    face = outline(jaw)
    hanging = [hair.mass] + [lock.outline() for lock in hair.behind]
    behind = back_hair(hair) + _cut_to(hanging, pen(face, edge_of(hair.colour), 2))
    return head_sized(without(behind, face, EAR, _LEFT_EAR, _NECK_AND_TRUNK) + front_hair(hair))
