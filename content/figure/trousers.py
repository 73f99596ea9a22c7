"""Trousers and shorts."""

from functools import cache

from figure.body import trouser_leg
from figure.ink import both, brush, cel, folds, piece, seam, stitches
from figure.skeleton import LEG_GIRTH, eased
from figure.tailoring import Garment, band, buttons, checks, pocket, ribbing, scattered, stripes
from kit.palette import GOLD, PAPER, WHITE, darker, lighter
from kit.svg import circle, ellipse, radial, rect

_SLIM = ((0, 29.6), (0.2, 28.4), (0.36, 24.6), (0.5, 21.6), (0.65, 22.4), (0.85, 17.6), (1, 16))
_STRAIGHT = ((0, 30.5), (0.2, 29), (0.36, 25.5), (0.5, 23.5), (0.65, 23), (0.85, 20), (1, 19))
_ROOMY = ((0, 31), (0.2, 30), (0.36, 28), (0.5, 26), (0.65, 26), (0.85, 22), (0.93, 17), (1, 16))
_WIDE = ((0, 31), (0.2, 29.5), (0.5, 28), (0.75, 29), (1, 30))
_CREASES = (((0.1, 28), (0.19, 14), (0.32, 6)),
            ((0.44, -20), (0.49, -9), (0.51, 6)), ((0.52, 20), (0.56, 11), (0.64, 3)),
            ((0.85, -18), (0.9, -5), (0.91, 12)), ((0.94, 18), (0.955, 4), (0.95, -10)))
_WAISTBAND = "-52,321! 0,324 52,321! 53.5,333! 0,336 -53.5,333!"
_LEATHER = "#5C3A32"


def _belt(colour, leather=_LEATHER):
    loops = both(rect(30, 321.5, 4, 14, colour, line=0.9))
    return (piece(_WAISTBAND, leather) + loops + rect(-7, 323.5, 14, 13, GOLD, 2, line=1)
            + rect(-3.5, 327, 7, 6, leather) + seam("8,338 8,372 1,382", darker(colour, 0.55), 0.9))


def _drawstring(colour):
    return piece(_WAISTBAND, colour, ribbing(colour)) + both(seam("2,331 7,346 5,364", PAPER, 1.8))


def _legs(colour, girth, stop=1.0, weave="", trim=None, cuff=None, ribbed=False):
    @cache
    def draw(leg):
        details = (weave + (trim(leg) if trim else "")
                   + seam("38,334 43,354 57,366", darker(colour, 0.55), 1)
                   + "".join(folds(leg.along(*crease), 5) for crease in _CREASES))
        cloth = cel(trouser_leg(leg, girth, stop), colour, details, 8)
        if not cuff:
            return cloth
        return cloth + band(leg, girth, stop - 0.04, stop, cuff, ribbing(cuff) if ribbed else "")
    return draw


def _pressed(colour):
    return lambda leg: brush(leg.along((0.02, 3), (0.5, 1), (1, 1)), lighter(colour, 0.35), 1.6,
                             0.7)


def _side_stripe(colour, width):
    return lambda leg: seam(leg.edge(eased(LEG_GIRTH, 0, 13), 1, 0, 1), colour, width)


def slacks(colour, weave=""):
    return Garment(_belt(colour), _legs(colour, _STRAIGHT, 1.01, weave, _pressed(colour)))


def pinstriped(colour):
    return slacks(colour, stripes(lighter(colour, 0.35), 8, 0.7, 90))


def chinos(colour):
    return Garment(_belt(colour), _legs(colour, _SLIM, 0.92, cuff=lighter(colour, 0.25)))


def tartan(colour):
    return Garment(_belt(colour),
                   _legs(colour, _SLIM, 0.89, checks(darker(colour, 0.6), GOLD, 26), cuff=colour))


def jeans(colour, ripped=False):
    def wear(leg):
        fading = leg.carry(ellipse(2, 0, 19, 110, radial((WHITE, 0.26), (WHITE, 0))), 0.27)
        tears = "".join(brush(leg.along((t, -11), (t + 0.004, 0), (t, 12)), "#F1EEF4", 3.2)
                        for t in (0.3, 0.315, 0.47, 0.485, 0.5)) * ripped
        return fading + tears + stitches(leg.edge(eased(LEG_GIRTH, 0, 13), 1, 0, 1), "#F0C987")
    return Garment(_belt(colour) + both(buttons("40,339", GOLD, 1.4)),
                   _legs(colour, _SLIM, 0.97, trim=wear,
                         cuff=None if ripped else lighter(colour, 0.5)))


def cargo(colour):
    return Garment(_belt(colour, darker(colour, 0.5)),
                   _legs(colour, _ROOMY, 0.96,
                         trim=lambda leg: leg.carry(pocket(2, 0, 26, 42, colour, flap=True), 0.22),
                         cuff=colour))


def joggers(colour):
    return Garment(_drawstring(colour),
                   _legs(colour, _ROOMY, 0.95, trim=_side_stripe(PAPER, 4), cuff=colour,
                         ribbed=True))


def wide_legs(colour):
    def pleats(leg):
        return "".join(folds(leg.along((-0.06, out * 0.6), (0.5, out), (0.93, out * 1.2)), 5)
                       for out in (-9, 11))
    sash = (piece(_WAISTBAND, darker(colour, 0.4))
            + piece("14,328! 26,370! 17,374! 11,340! 7,366! 0,362!", darker(colour, 0.4)))
    return Garment(sash, _legs(colour, _WIDE, 0.94, trim=pleats))


def bermudas(colour):
    return Garment(_belt(colour, PAPER), _legs(colour, _STRAIGHT, 0.45, cuff=lighter(colour, 0.25)))


def beach_shorts(colour):
    weave = scattered(circle(0, 0, 5.5, GOLD) + circle(0, 0, 3.6, lighter(GOLD, 0.6)), 30)
    return Garment(_drawstring(colour), _legs(colour, _ROOMY, 0.38, weave, cuff=WHITE))


def pyjamas(colour):
    return Garment(_drawstring(colour),
                   _legs(colour, _STRAIGHT, 0.98, stripes(lighter(colour, 0.7), 12, 5, 90),
                         cuff=PAPER))


def breeches(colour):
    return Garment(_belt(colour),
                   _legs(colour, _ROOMY, 0.66, checks(darker(colour, 0.25), PAPER, 12),
                         cuff=darker(colour, 0.3)))


def dress_trousers(colour):
    return Garment(piece(_WAISTBAND, GOLD), _legs(colour, _STRAIGHT, 1.01, trim=lambda leg: (
        _pressed(colour)(leg) + _side_stripe(GOLD, 3)(leg))))
