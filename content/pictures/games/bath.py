"""The bath game. The sizes of the suds and of the bubbles set how far a stroke must go."""

from baker.picture import Picture
from kit.icons import WOOD, icon
from kit.palette import BLUSH, GOLD, LAVENDER, PAPER, ROSE, SKY, WHITE, darker, lighter
from kit.shapes import sparkle
from kit.svg import circle, ellipse, gradient, placed, rect, shaded, stroke

_CLUSTER = ((-10, -6, 44), (34, 28, 24), (-40, 40, 15), (40, -38, 13))


def _bubble(x, y, radius):
    film = gradient((lighter(SKY), 0.85), (lighter(LAVENDER), 0.7), (BLUSH, 0.9), towards=(1, 1))
    shine = placed(stroke("M-70-22Q-60-60-22-70", WHITE, 14) + circle(44, 48, 9, WHITE),
                   x, y, radius / 100)
    return circle(x, y, radius, film, line=2.5, stroke=darker(SKY, 0.35)) + shine


def bubbles(size, count):
    return Picture(size, size, placed("".join(_bubble(*one) for one in _CLUSTER[:count]),
                                      size / 2, size / 2, size / 124))


def brush():
    """The game holds it by the middle of its canvas, so that is where its head is."""
    stick = rect(-11, 30, 22, 124, shaded(WOOD), 11, line=3) + circle(0, 140, 4, PAPER, line=2)
    tufts = "".join(f"M-44 {y}H0" for y in range(-42, 43, 12))
    bristles = (rect(-46, -54, 50, 108, shaded(GOLD), 10, line=3)
                + stroke(tufts, darker(GOLD, 0.4), 2.5))
    back = rect(-10, -64, 36, 128, shaded(ROSE), 18, line=3) + icon("heart", 8, 0, 22, WHITE)
    return Picture(220, 280, placed(placed(stick, 8) + bristles + back, 110, 140, angle=-32))


def suds():
    puffs = "".join(circle(x, y, radius, WHITE, line=2, stroke=lighter(SKY)) for x, y, radius in
                    ((14, 46, 12), (52, 50, 11), (33, 54, 10), (10, 20, 7), (56, 16, 8)))
    return Picture(66, 66, puffs + sparkle(34, 8, 7))


def bake(pack):
    for number, (size, count) in enumerate(((130, 4), (104, 2), (78, 1)), 1):
        pack.picture(f"pic/Bathe/bt_paopao_{number}.png", bubbles(size, count))
    pack.picture("pic/Bathe/bt_brush.png", brush())
    pack.picture("pic/Bathe/bt_brush_handle.png", suds())
    pack.picture("pic/Bathe/bt_rain.png", Picture(32, 32, ellipse(
        16, 16, 4, 15, gradient((SKY, 0.2), darker(SKY, 0.1)))))
