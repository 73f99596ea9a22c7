"""What garments are made of: bodices, sleeves, collars, buttons and woven patterns."""

from dataclasses import dataclass
from functools import cache
from typing import Callable

from baker.picture import define
from figure.ink import (both, cel, edge_of, fill, folds, piece, points, raised, seam, shadow, shape,
                        symmetric)
from figure.skeleton import ARM_GIRTH, eased, girth_at
from kit.palette import WHITE, darker, lighter
from kit.svg import circle, path, rect

WAIST = 326
CUFF = 0.985


@dataclass(frozen=True)
class Garment:
    """`limb` draws what an arm or a leg wears; `trunk` lies over that and does not move."""

    trunk: str = ""
    limb: Callable = lambda limb: ""


def _woven(width, height, tile, angle=0):
    weave = define("pattern", f'patternUnits="userSpaceOnUse" width="{width}" height="{height}" '
                              f'patternTransform="rotate({angle})"', tile)
    return rect(-220, -120, 480, 900, weave)


def stripes(colour, period, width, angle=0):
    """Cloth patterns cover any garment; hand them to `cel` as details."""
    return _woven(period, period, rect(0, 0, period, width, colour), angle)


def checks(colour, thread, period=24, angle=0):
    band, line = period * 0.42, period * 0.7
    return _woven(period, period,
                  rect(0, 0, period, band, colour, opacity=0.45)
                  + rect(0, 0, band, period, colour, opacity=0.45)
                  + path(f"M0 {line}H{period}M{line} 0V{period}", stroke=thread, stroke_width=0.9,
                         opacity=0.7),
                  angle)


def scattered(motif, period):
    """`motif`, drawn about its origin, repeated in offset rows."""
    return _woven(period, period,
                  "".join(f'<g transform="translate({period * at} {period * at})">{motif}</g>'
                          for at in (0.25, 0.75)),
                  12)


def argyle(colour, thread, width=20):
    half = width / 2
    return _woven(width, width * 1.5,
                  path(f"M{half} 0L{width} {half * 1.5}L{half} {width * 1.5}L0 {half * 1.5}Z",
                       colour)
                  + path(f"M0 0L{width} {width * 1.5}M{width} 0L0 {width * 1.5}", stroke=thread,
                         stroke_width=0.7))


def cables(colour):
    thread = darker(colour, 0.24)
    return _woven(22, 14,
                  path("M6 0C6 7 16 7 16 14M16 0Q16 3 13 5M9 9Q6 11 6 14M1.5 0V14M20.5 0V14",
                       stroke=thread, stroke_width=1.1))


def ribbing(colour):
    return stripes(darker(colour, 0.22), 4, 1, 90)


def buttons(written, colour, radius=2.4):
    return "".join(circle(x, y, radius, colour, stroke=edge_of(colour), stroke_width=0.8)
                   + circle(x - radius / 3, y - radius / 3, radius / 3.2, WHITE, opacity=0.7)
                   for x, y, _ in points(written))


def column(x, top, bottom, count):
    return [(x, top + (bottom - top) * index / (count - 1)) for index in range(count)]


def flank(ease, hem, flare=0):
    """The right edge of a bodice, from the shoulder down to the hem."""
    edge = [(39, 135.5 - ease * 0.7), (60.5 + ease * 0.4, 148.8 - ease * 0.5, True),
            (57.5 + ease * 0.45, 180), (54.5 + ease * 0.65, 210), (50.5 + ease * 0.9, 250),
            (47 + ease * 1.05, 298)]
    if hem <= WAIST + 4:
        return edge + [(49 + ease * 0.8, hem, True)]
    if hem > 400:
        edge.append((57 + ease + flare * 0.25, 368))
    return (edge
            + [(min(56, 50 + (hem - WAIST) / 6) + ease + flare + max(0, hem - 380) / 14, hem,
                True)])


CREW_NECK = "0,141 14,135 20.5,119!"
V_NECK = "0,167! 16,141 21,119!"
COLLAR_NECK = "0,134! 13,129 21,118!"
_BODY_FOLDS = ("-53,214 -42,238 -37,268|54,220 45,246 41,272"
               "|-46,286 -32,304 -14,312|47,292 36,308 24,314")


def bodice(colour, neckline=CREW_NECK, hem=352, ease=4, details=""):
    """The closed trunk of a top, which throws a shadow on the trousers."""
    outline = symmetric(points(neckline) + flank(ease, hem) + [(0, hem + 4)])
    under_hem = symmetric([(0, hem), (49, hem - 2, True), (50, hem + 5, True), (0, hem + 9)])
    return shadow(under_hem) + cel(outline, colour, details + folds(_BODY_FOLDS), 9)


def hem_band(colour, hem, height=13):
    return piece([(-80, hem - height - 3, True), (0, hem - height + 4),
                  (80, hem - height - 3, True), (80, hem + 9, True), (-80, hem + 9, True)],
                 colour, ribbing(colour))


def band(limb, girth, start, stop, colour, details=""):
    """A cuff or a turn-up."""
    width = tuple((t, girth_at(girth, t) + 0.6) for t in (start, stop))
    return cel(limb.tube(width, start, stop), colour, details, 3, 1.3)


def sleeve(colour, stop=CUFF, ease=4, weave="", cuff=None, cuff_length=0.07, ribbed=False,
           trim=None):
    """A function that draws the sleeve on an arm; `trim` adds details for that arm."""
    girth = eased(ARM_GIRTH, ease, 12.5 + ease if stop < 0.5 else 0)
    if ribbed and stop > 0.9:  # The cloth blouses out above a tight cuff.
        girth = (*girth[:-1], (0.89, 9.4 + ease), (0.93, 8 + ease * 0.8), girth[-1])

    @cache
    def draw(arm):
        creases = "".join(folds(arm.along(*crease)) for crease in (
            ((0.12, -16), (0.24, -7), (0.38, -2)), ((0.49, -18), (0.46, -5), (0.41, 7)),
            ((0.51, -18), (0.54, -5), (0.6, 5)), ((0.76, 13), (0.83, 4), (0.87, -7))))
        cloth = cel(arm.tube(girth, 0, stop), colour, weave + creases + (trim(arm) if trim else ""),
                    7)
        if not cuff:
            return cloth
        return (cloth
                + band(arm, girth, stop - cuff_length, stop, cuff, ribbing(cuff) if ribbed else ""))
    return draw


def shirt_collar(colour, is_open=False):
    if is_open:
        return both(raised("18.5,110! 26,117 37,143! 23,141! 19,154! 1,166! 15,135", colour))
    return both(raised("18.5,110! 25,117 28,130 18,150! 0.5,133! 12,125", colour))


def placket(colour, button, top=138, bottom=WAIST):
    return (seam(f"-4.5,{top} -4.5,{bottom + 8}|4.5,{top} 4.5,{bottom + 8}", darker(colour, 0.35),
                 0.9)
            + buttons(column(0, top + 14, bottom - 14, max(2, (bottom - top) // 32)), button, 2))


def pocket(x, y, width, height, colour, flap=False):
    right = x + width
    bag = piece([(x, y, True), (right, y, True), (right, y + height - 4, True),
                 (x + width / 2, y + height, True), (x, y + height - 4, True)], colour, line=1)
    if not flap:
        return bag + seam([(x, y + 5), (right, y + 5)], darker(colour, 0.4), 0.8)
    return bag + raised([(x - 1, y - 1, True), (right + 1, y - 1, True), (right + 1, y + 7, True),
                         (x + width / 2, y + 11, True), (x - 1, y + 7, True)], colour) + buttons(
                             [(x + width / 2, y + 6)], lighter(colour, 0.5), 1.6)


def necktie(colour, weave=""):
    return (raised("-3.5,144! 3.5,144! 9,250! 0,264! -9,250!", colour, weave)
            + piece("-6.5,134! 6.5,134! 4,146! -4,146!", colour))


def bow_tie(colour):
    wing = raised("2,136! 19,128! 21,138 19,148! 2,141!", colour) + fill(
        shape("3,138! 13,135! 13,141!"), darker(colour, 0.5), 0.6)
    return both(wing) + rect(-4, 133.5, 8, 10, colour, 2.5, line=1.1)
