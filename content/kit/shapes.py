"""Outlines (path data) and small ornaments that the icons and the panels share."""

import math

from kit.palette import WHITE
from kit.svg import circle, path, radial


def polar(radius, degrees, x=0, y=0):
    """The point `degrees` clockwise from twelve o'clock on a circle around (x, y)."""
    turn = math.radians(degrees)
    return x + radius * math.sin(turn), y - radius * math.cos(turn)


def _pair(point):
    return f"{point[0]:.2f} {point[1]:.2f}"


def heart_outline(x, y, size):
    """A heart `size` wide, centred on (x, y)."""
    def at(*points):
        return " ".join(_pair((x + u * size / 100, y + v * size / 100)) for u, v in points)
    return (f"M{at((0, -26))}C{at((-10, -52), (-50, -48), (-50, -14))}"
            f"C{at((-50, 12), (-22, 30), (0, 46), (22, 30), (50, 12), (50, -14))}"
            f"C{at((50, -48), (10, -52), (0, -26))}Z")


def star_outline(x, y, radius, inner=0.52, points=5):
    corners = (polar(radius * (inner if i % 2 else 1), 180 * i / points, x, y)
               for i in range(2 * points))
    return "M" + "L".join(map(_pair, corners)) + "Z"


def scallop_outline(x, y, radius, lobes=12):
    """A disc with a frilled edge, like a seal or a doily."""
    half_step = math.pi / lobes
    base = radius / (math.cos(half_step) + 0.62 * math.sin(half_step))
    lobe = f"{base * math.sin(half_step) * 1.12:.2f}"
    corners = [_pair(polar(base, 360 * i / lobes, x, y)) for i in range(lobes + 1)]
    return f"M{corners[0]}" + "".join(f"A{lobe} {lobe} 0 0 1 {end}" for end in corners[1:]) + "Z"


def sparkle(x, y, radius, colour=WHITE, halo=False, **more):
    """A four-pointed glint."""
    tips = [_pair(polar(radius, 90 * i, x, y)) for i in range(5)]
    waists = [_pair(polar(radius * 0.16, 45 + 90 * i, x, y)) for i in range(4)]
    outline = f"M{tips[0]}" + "".join(f"Q{waist} {tip}" for waist, tip in zip(waists, tips[1:]))
    behind = circle(x, y, radius * 0.9, radial((colour, 0.7), (colour, 0))) if halo else ""
    return behind + path(outline + "Z", colour, **more)
