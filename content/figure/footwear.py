"""Socks and shoes. A shoe is drawn about the ankle, with its toe turned outwards."""

from figure.body import on_foot
from figure.hair import cloud
from figure.ink import (both, brush, cel, fill, piece, points, seam, shape, stitches, symmetric,
                        without)
from figure.skeleton import LEG_GIRTH, SHIN, eased, girth_at
from figure.tailoring import Garment, band, buttons, ribbing
from kit.palette import GOLD, PAPER, PLUM, ROSE, WHITE, darker, lighter
from kit.svg import circle, ellipse, rect

_SOCK_GIRTH = eased(LEG_GIRTH, 1.1)
_SOCK_FOOT = shape("-10.8,-8! 10.8,-8! 12.5,7 22.5,21 28.5,31 21,36.5 3,35.5 -10.5,27 -12.5,12")
_ABOVE_ANKLE = shape("-20,-20! 20,-20! 20,-5! -20,-5!")
_TOE_AND_HEEL = "25,17 34,29 32,37! 18,40 1,38 -13,30! -15,14"
_SOLE = "-14.5,26! 1,34 18,36 34,32! 34,38 19,43 1,41.5 -14,34!"


def socks(colour, top, welt=None, weave="", trim=None):
    """`top` is the place on the leg that they reach; `trim` is drawn about that place, in the
    stead of a plain welt."""
    welt = welt or colour

    def draw(leg):
        toe_and_heel = ellipse(24, 33, 13, 10, welt) + ellipse(-12, 23, 8, 11, welt)
        foot = cel(_SOCK_FOOT, colour, weave + toe_and_heel, 4)
        finish = (leg.carry(trim(girth_at(_SOCK_GIRTH, top) + 0.8, welt), top) if trim else
                  band(leg, _SOCK_GIRTH, top, top + 0.03, welt, ribbing(welt)))
        return (cel(leg.tube(_SOCK_GIRTH, top, 0.99), colour, weave, 4)
                + on_foot(leg, without(foot, _ABOVE_ANKLE)) + finish)
    return Garment(limb=draw)


# Trims for the top of a sock, which is `half` wide to each side.


def turned_down(half, colour):
    return cel(symmetric([(0, 2), (half, -1, True), (half, 22, True), (0, 25)]), colour,
               ribbing(colour) + seam("-30,8 0,11 30,8|-30,14 0,17 30,14", PAPER, 2), 3)


def flashed(half, colour):
    """A walker's turn-down, with the ends of the garter showing."""
    return (piece("3,20! 13,20! 13,42! 8,37! 3,42!", GOLD, seam("8,20 8,36", PLUM, 0.6))
            + turned_down(half, colour))


def slouched(half, colour):
    def roll(y):
        wide = half - y / 14
        return cel(shape([(-wide, y), (0, y + 2 - y % 4), (wide, y + 1), (wide, y + 9), (0, y + 14),
                          (-wide, y + 10)]), colour, ribbing(colour), 3, 1.1)
    return "".join(roll(y) for y in range(47, -9, -11))


def fleecy(half, colour):
    ring = [(x * (half - 1.5), y) for x, y in ((-1, -2), (-0.35, 0), (0.35, 0), (1, -2), (1, 9),
                                               (0.35, 12), (-0.35, 12), (-1, 9))]
    return (seam("0,10 -4,24|0,10 5,29", colour, 1.3)
            + cel(cloud(ring, 0.22), PAPER, depth=3, line=1)
            + circle(-4, 26, 3.8, PAPER, line=0.9) + circle(5, 31, 3.8, PAPER, line=0.9))


def cat_faced(half, colour):
    ear = piece([(half, 4, True), (half - 1, -11, True), (2, 1, True)], colour)
    eye = circle(5.5, 9, 1.5, PLUM) + seam("7,14 12,13|7,16 11.5,17.5", PLUM, 0.7)
    return (both(ear) + piece([(-half, 0, True), (0, -1), (half, 0, True), (half - 2, 17), (0, 22),
                               (2 - half, 17)], colour)
            + both(eye) + ellipse(0, 13, 1.9, 1.4, ROSE))


def clasped(half, _colour):
    """Festival socks, which close up the side."""
    return seam("4,1 4,30 9,52", PAPER, 1) + "".join(
        rect(3, y, half - 7, 3.4, GOLD, 1.7, line=0.6) for y in range(5, 36, 8))


def bobbled(half, colour):
    return (seam([(-half + 2, 1), (0, 3), (half - 2, 1)], colour, 3)
            + circle(-8, 2, 5, colour, line=1))


def _shaft(top):
    """It hugs the calf, so that the slimmest trousers still go over it."""
    side = [(max(13, girth_at(LEG_GIRTH, 1 - rise / (2 * SHIN)) + 2), -rise, rise == top)
            for rise in (top, top * 0.5)]
    return [(-x, y, corner) for x, y, corner in reversed(side)] + [(0, 3 - top), *side, (14, 4)]


def _shoe(colour, sole, details="", top=0, over="", gloss=0.4):
    """`top` is how far the shaft rises above the ankle."""
    collar = _shaft(top) if top else points("-13,3! -4,10 6,8 12.5,1!")
    shine = brush("15,19 23,23 27,30", WHITE, 3.6, gloss)
    drawn = (piece(_SOLE, sole)
             + cel(shape(collar + points(_TOE_AND_HEEL)), colour, details + shine, 4) + over)
    return Garment(limb=lambda leg: on_foot(leg, drawn))


def _laces(colour, top, count):
    rungs = [(max(0, y) * 0.42, y) for y in range(top, top + count * 5, 5)]
    return "".join(seam([(x - 3, y + 1.5), (x + 8, y - 1.5)], colour, 1.5) for x, y in rungs)


def trainers(colour, flash):
    return _shoe(colour, WHITE,
                 ellipse(25, 34, 15, 10, WHITE, line=1) + brush("-13,16 -5,25 8,28", flash, 5)
                 + _laces(darker(colour, 0.45), 11, 3),
                 gloss=0)


def high_tops(colour):
    return _shoe(colour, WHITE, ellipse(25, 34, 15, 11, WHITE, line=1) + _laces(WHITE, -14, 8)
                 + circle(-8, 2, 4, PAPER), 20, gloss=0)


def oxfords(colour, cap=None):
    return _shoe(colour, darker(colour, 0.6),
                 ellipse(26, 33, 15, 12, cap or colour, line=0.9)
                 + stitches("-13,18 -2,24 4,32", lighter(colour, 0.4))
                 + _laces(lighter(colour, 0.4), 11, 3))


def loafers(colour):
    return _shoe(colour, darker(colour, 0.6),
                 stitches("2,16 12,30 28,29 20,14", lighter(colour, 0.5))
                 + seam("0,19 18,12", darker(colour, 0.4), 5) + buttons("9,15.5", GOLD))


def chelsea_boots(colour):
    return _shoe(colour, PLUM,
                 fill(shape("-12,-30! -2,-30! -3,8 -7,12 -11,8"), darker(colour, 0.55)), 26)


def work_boots(colour):
    return _shoe(colour, "#5C3A32",
                 seam("-16,-36 0,-33 16,-36", darker(colour, 0.55), 9) + _laces(PAPER, -26, 10)
                 + stitches("8,32 14,23 27,20", PAPER),
                 38, gloss=0.2)


def rain_boots(colour):
    return _shoe(colour, darker(colour, 0.5), seam("-22,-68 0,-65 22,-68", WHITE, 6)
                 + brush("7,-56 6,-24 7,4", WHITE, 3.5, 0.5), 74)


def riding_boots(colour):
    return _shoe(colour, PLUM,
                 seam("-26,-112 0,-108 26,-112", "#A9744F", 22)
                 + seam("-14,2 0,8 15,2", "#A9744F", 4) + buttons("2,7", GOLD)
                 + brush("8,-90 7,-50 7,-8", WHITE, 3.5, 0.3),
                 120)


def _open_shoe(sole, straps):
    drawn = piece("-13,27! 2,35.5 20,36.5 31,31! 33,38 19,42 1,41 -14,34!", sole) + straps
    return Garment(limb=lambda leg: on_foot(leg, drawn))


def sandals(colour):
    return _open_shoe("#D9B382",
                      piece("-4,29! 6,19 19,16! 24,22! 11,25 3,35!", colour)
                      + piece("-12,5! 0,7 12,2! 14,8! 0,13 -12,11!", colour)
                      + buttons("7,8", GOLD, 1.8))


def rabbit_slippers(colour):
    ears = "".join(piece(f"{x},20 {x - 5},6 {x - 1},-4 {x + 5},6 {x + 5},20", colour,
                         brush(f"{x},0 {x + 2},18", ROSE, 3, 0.5)) for x in (7, 20))
    face = (circle(12, 26, 1.5, PLUM) + circle(25, 24, 1.5, PLUM)
            + ellipse(19.5, 29.5, 2.2, 1.6, ROSE))
    return _shoe(colour, "#F29CB7",
                 over=ears + piece("0,28 6,17 22,14 34,26 30,37 10,38", colour) + face, gloss=0)
