"""Brushes and light for backgrounds.

A scene's x runs from the middle of the window and its y from the top. A thing that stands has its
origin at the middle of its foot, and a thing that hangs at its hook. Outlines are a shade of their
own fill, so that the plum-lined figures and buttons stand out in front.
"""

import math
from random import Random

from baker.picture import Picture
from kit.palette import PAPER, PLUM, WHITE, darker
from kit.shapes import heart_outline, sparkle
from kit.svg import circle, ellipse, gradient, group, path, placed, polygon, radial, rect, shaded

HEIGHT = 1136
WIDTH = 852
EDGE = 500
FLOOR = 820

WOOD = "#C8956C"
WALNUT = "#8A5A4E"
BRASS = "#E3B85C"
STEEL = "#A9AFC4"
CREAM = "#FFF1DC"
LEAF = "#6FB583"
CLAY = "#DB8F70"
LAMPLIGHT = "#FFE6A3"
NIGHT = "#2E2A5E"
PASTELS = ("#F29CB7", "#F7D380", "#8FD8C4", "#B9A3E3", "#8FC7EE", "#F5B08C")


def _outline(colour):
    return {"line": 2, "stroke": darker(colour, 0.42)}


def box(x, top, width, height, colour, radius=4):
    """A shaded, outlined block centred on `x`."""
    return rect(x - width / 2, top, width, height, shaded(colour), radius, **_outline(colour))


def slab(x, top, width, height, fill, radius=0, **more):
    """A flat block centred on `x`."""
    return rect(x - width / 2, top, width, height, fill, radius, **more)


def band(top, height, fill, **more):
    """A flat strip across the whole scene."""
    return slab(0, top, 2 * EDGE, height, fill, **more)


def shape(outline, colour):
    return path(outline, shaded(colour), **_outline(colour))


def oval(x, y, radius_x, radius_y, colour):
    return ellipse(x, y, radius_x, radius_y, shaded(colour), **_outline(colour))


def disc(x, y, radius, colour):
    return oval(x, y, radius, radius, colour)


def arch(width, height):
    """The outline of a round-headed opening that stands on the origin."""
    half = width / 2
    return f"M{-half} 0V{half - height}a{half} {half} 0 0 1 {width} 0V0Z"


def paired(body):
    """`body` and its mirror image."""
    return body + placed(body, flip=True)


def spread(first, last, count):
    return [first + (last - first) * i / max(count - 1, 1) for i in range(count)]


def repeated(body, xs, y=0, scale=1):
    return "".join(placed(body, x, y, scale) for x in xs)


def around(body, count):
    """`body` turned about the origin in even steps."""
    return "".join(placed(body, angle=360 * i / count) for i in range(count))


def cycle(choices, index):
    return choices[index % len(choices)]


def scattered(draw, count, area, seed=1):
    """`draw(dice)` at `count` places in (left, top, right, bottom); the same at every bake."""
    dice = Random(seed)
    left, top, right, bottom = area
    return "".join(placed(draw(dice), dice.uniform(left, right), dice.uniform(top, bottom))
                   for _ in range(count))


def sag(left, right, depth, count):
    """Points along a string that hangs between two x positions."""
    return [(x, depth * math.sin(math.pi * (x - left) / (right - left)))
            for x in spread(left, right, count)]


def shadow(width):
    return ellipse(0, 0, width * 0.62, width * 0.07 + 5,
                   radial((PLUM, 0.34), (PLUM, 0.24), (PLUM, 0)))


def glow(x, y, radius, colour=LAMPLIGHT, strength=0.7, squash=1):
    fading = [(colour, round(strength * share, 3)) for share in (1, 0.66, 0.3, 0.08, 0)]
    return ellipse(x, y, radius, radius * squash, radial(*fading))


def beam(source, target, source_width, target_width, colour=LAMPLIGHT, strength=0.4):
    """A shaft of light that fades on its way down."""
    (x0, y0), (x1, y1) = source, target
    return polygon([(x0 - source_width / 2, y0), (x0 + source_width / 2, y0),
                    (x1 + target_width / 2, y1), (x1 - target_width / 2, y1)],
                   gradient((colour, strength), (colour, strength * 0.6), (colour, 0)))


def sunbeam(weather, *course, strength=0.3):
    """A `beam` from a window, which is faint moonlight at night."""
    return beam(*course, WHITE, strength / 3 if weather == "night" else strength)


def twinkle(size, colour=WHITE):
    return sparkle(0, 0, size, colour)


def love_heart(colour):
    return shape(heart_outline(0, 0, 50), colour)


def motes(count=26, colour=WHITE, area=(-EDGE, 80, EDGE, 900)):
    return scattered(lambda dice: circle(0, 0, dice.uniform(1.5, 4.5), colour,
                                         opacity=dice.uniform(0.2, 0.6)), count, area, seed=count)


def tint(colour, strength):
    return band(0, HEIGHT, colour, opacity=strength)


def after_dark(scene, lamps):
    """`scene` in blue shadow, but for warm pools round the `lamps`, each (x, y, radius)."""
    light = band(0, HEIGHT, "#7D76B8") + "".join(glow(x, y, radius * 1.5, "#FFEBC8", 1)
                                                 for x, y, radius in lamps)
    return (scene + group(light, style="mix-blend-mode:multiply")
            + "".join(glow(x, y, radius * 0.6, strength=0.16) for x, y, radius in lamps))


def backdrop(body, width=WIDTH):
    """The finished picture: a veil of haze pushes it back, and darker corners frame it."""
    vignette = ellipse(0, HEIGHT / 2, 720, 860,
                       radial((PLUM, 0), (PLUM, 0), (PLUM, 0.03), (PLUM, 0.26)))
    return Picture(width, HEIGHT, placed(group(body, tint(PAPER, 0.05), vignette), width / 2))
