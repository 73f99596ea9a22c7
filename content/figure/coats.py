"""Jackets and coats. Each is roomier than any top, which shows through the open front."""

from figure.ink import (both, brush, cel, folds, piece, points, raised, seam, shadow, shape,
                        shifted, stitches)
from figure.tailoring import (Garment, buttons, cables, checks, column, flank, hem_band, pocket,
                              ribbing, scattered, sleeve, stripes)
from kit.palette import GOLD, PAPER, ROSE, WHITE, darker, lighter
from kit.shapes import star_outline
from kit.svg import circle, ellipse, path

EASE = 9
SILVER = "#D5D8E4"
_NOTCHED = "22,112! 31,118 44,146! 35,152! 46,160! 30,208 {x},{y}! 17,180"
_FOLDS = "58,220 49,246 46,276|54,292 44,304 34,306"


def _front(colour, opening, hem, details="", flare=0):
    """The right front; `opening` is its free edge, from the hem up to the neck."""
    outline = shape(points(opening) + [(23, 116, True)] + flank(EASE, hem, flare))
    drape = folds(f"50,380 54,{(380 + hem) / 2} 62,{hem - 6}", 7) if hem > 440 else ""
    return (shadow(shifted(outline, -3, 3))
            + cel(outline, colour, details + folds(_FOLDS) + drape, 5))


def _sleeve(colour, **more):
    return sleeve(colour, ease=6.8, **more)


def _lapel(colour, x=3, y=262):
    return raised(_NOTCHED.format(x=x, y=y), colour)


def _flap(colour, y=322):
    return raised(f"30,{y}! 58,{y - 2}! 59,{y + 9}! 31,{y + 11}!", colour)


def _cuff_buttons(colour):
    return lambda arm: buttons(arm.along((0.89, 8), (0.92, 7.5), (0.95, 7)), colour, 1.5)


def blazer(colour, handkerchief=PAPER, weave=""):
    half = (_front(colour, "26,390 8,372 -2,300 -2,262! 16,180", 384, weave + _flap(colour))
            + _lapel(lighter(colour, 0.1), -1))
    breast = (piece("34,208! 39,197! 44,204! 49,198! 52,207!", handkerchief, line=1)
              + piece("32,208! 54,206! 54,211! 32,213!", colour))
    return Garment(both(half) + breast + buttons("3,272 3,302", GOLD, 3),
                   _sleeve(colour, weave=weave, trim=_cuff_buttons(GOLD)))


def tweed(colour):
    return blazer(colour, ROSE, checks(darker(colour, 0.3), PAPER, 18))


def mess_jacket(colour, facing):
    half = (_front(colour, "26,360! 16,296 14,250! 19,180", 342,
                   buttons("30,270 30,294 31,318", GOLD, 2.8))
            + raised("22,112! 31,118 41,146! 34,154! 53,150! 36,206 14,256! 18,180", facing))
    pin = seam("42,176 46,196 58,190", GOLD, 1) + buttons("42,174", GOLD, 3.2)
    return Garment(both(half) + pin, _sleeve(colour, trim=_cuff_buttons(GOLD)))


def tailcoat(colour, facing):
    tail = cel(shape("50,320! 60,320! 68,410 68,540! 57,490 53,400"), darker(colour, 0.2))
    jacket = mess_jacket(colour, facing)
    return Garment(both(tail) + jacket.trunk, jacket.limb)


def cardigan(colour):
    edge = seam("22,114 19,190 14,260 15,376", darker(colour, 0.12), 15)
    half = _front(colour, "13,372! 12,260 18,180", 368,
                  cables(colour) + hem_band(colour, 368) + pocket(30, 306, 26, 32, colour) + edge)
    return Garment(both(half) + buttons(column(17, 236, 352, 5), "#A9744F", 2.8),
                   _sleeve(colour, weave=cables(colour), cuff=colour, ribbed=True))


def denim_jacket(colour):
    thread = "#F0C987"
    details = (stitches("20,176 70,172|36,216 34,326|50,216 48,326|27,150 25,330", thread)
               + pocket(30, 184, 26, 30, colour, flap=True)
               + piece("10,324! 80,322! 80,350! 10,350!", colour))
    half = (_front(colour, "19,342! 19,250 19,160", 338, details)
            + raised("21,110! 32,117 49,152! 31,150! 18,166! 20,136", lighter(colour, 0.18)))
    return Garment(both(half) + buttons(column(-24, 180, 332, 5), GOLD, 2.2),
                   _sleeve(colour, cuff=colour))


def bomber(colour, sleeves):
    rib = darker(colour, 0.35)
    half = (_front(colour, "15,350! 17,250 16,150", 346,
                   hem_band(rib, 346, 16) + seam("10,339 70,336", PAPER, 2)
                   + seam("38,276 48,308", sleeves, 4))
            + raised("20,110! 29,116 30,134 16,156! 19,132", rib, ribbing(rib)))
    star = path(star_outline(39, 201, 13), GOLD, line=1.2)
    return Garment(both(half) + star + buttons(column(-22, 172, 316, 5), PAPER),
                   _sleeve(sleeves, cuff=rib, ribbed=True, trim=lambda arm: seam(
                       arm.along((0.22, -32), (0.23, 0), (0.22, 32)), colour, 7)))


def biker(colour):
    gloss = brush("54,164 50,200 45,236|44,290 50,316", WHITE, 4, 0.22)
    zips = seam("34,272 50,300|21,236 19,336", SILVER, 2)
    half = (_front(colour, "15,344! 17,230 19,160", 338,
                   gloss + zips + piece("10,324! 80,322! 80,350! 10,350!", colour))
            + raised("19,146! 55,166! 17,238!", lighter(colour, 0.1))
            + raised("21,110! 33,117 54,150! 34,158! 19,146!", lighter(colour, 0.14))
            + buttons("47,149 47,168", SILVER, 1.9))
    return Garment(both(half), _sleeve(colour, cuff=colour, trim=lambda arm: brush(
        arm.along((0.02, 12), (0.2, 14), (0.42, 10)), WHITE, 4, 0.22)))


def trench(colour):
    dark = darker(colour, 0.55)
    half = (_front(colour, "-8,536! -8,330 -8,226! 15,170", 526, seam("40,350 50,388", dark, 2.5),
                   6)
            + raised("21,108! 33,114 52,146! 37,152! 54,168! -6,232! 16,170", lighter(colour, 0.14))
            + piece("42,129! 64,141! 61,147! 40,135!", colour))
    belt = (raised("-60,296! 0,299 60,296! 60,311! 0,314 -60,311!", darker(colour, 0.1))
            + piece("-9,295! 9,295! 9,317! -9,317!", GOLD)
            + piece("-4,300! 4,300! 4,312! -4,312!", colour))
    return Garment(both(half) + belt + both(buttons("20,244 20,278 20,338 20,372", dark, 3)),
                   _sleeve(colour,
                           trim=lambda arm: seam(arm.along((0.88, -22), (0.88, 22)), dark, 4)))


def lab_coat():
    colour = "#FAFBFF"
    half = (_front(colour, "24,512! 17,330 15,250! 18,180", 506, pocket(34, 346, 30, 38, colour))
            + _lapel(colour, 15, 250))
    pens = seam("43,196 43,212", ROSE, 2.6) + seam("49,198 49,212", "#5B6BB5", 2.6)
    return Garment(both(half) + pens + pocket(37, 206, 21, 24, colour)
                   + buttons(column(-22, 270, 370, 3), SILVER), _sleeve(colour))


def _hood(colour, details=""):
    return raised("20,104! 38,106 56,124 50,146 14,166! 20,136", colour, details)


def duffle(colour):
    toggles = "".join(seam([(-22, y), (22, y)], "#6B4632", 2)
                      + both(piece(f"18,{y}! 30,{y - 6}! 30,{y + 6}!", "#6B4632"))
                      + ellipse(x, y, 3, 8, PAPER, line=1)
                      for x, y in column(0, 200, 332, 4))
    half = (_front(colour, "-1,446! -1,300 -1,168! 16,146", 440,
                   pocket(26, 354, 34, 42, colour, flap=True))
            + _hood(lighter(colour, 0.12), folds("46,120 38,140 22,154")))
    return Garment(both(half) + toggles, _sleeve(colour, cuff=colour))


def puffer(colour):
    quilts = "".join(folds(f"8,{y} 40,{y + 5} 76,{y - 2}", 7)
                     + brush(f"24,{y + 15} 40,{y + 17} 54,{y + 14}", WHITE, 5, 0.3)
                     for y in range(166, 350, 31))
    half = (_front(colour, "12,364! 13,250 13,150", 360, quilts + seam("16,150 15,364", SILVER, 2))
            + raised("22,98! 33,104 37,130! 13,152! 19,126", lighter(colour, 0.15)))
    return Garment(both(half),
                   sleeve(colour, ease=9.5, cuff=darker(colour, 0.3), cuff_length=0.04,
                          trim=lambda arm: "".join(folds(arm.along((t, -32), (t + 0.02, 0),
                                                                   (t, 32)),
                                                         7)
                                                   for t in (0.08, 0.22, 0.36, 0.66, 0.8))))


def haori(colour):
    wave = "".join(circle(0, 0, radius, "none", stroke=lighter(colour, 0.4), stroke_width=0.9)
                   for radius in (3, 6.5))
    weave = scattered(wave, 34)
    half = _front(colour, "22,436! 20,300 19,170", 430,
                  weave + seam("25,112 24,300 27,440", darker(colour, 0.5), 14), 4)
    cord = (seam("-20,262 0,272 20,262", GOLD, 2.4) + both(brush("0,272 4,284 5,298", GOLD, 4))
            + buttons("0,272", GOLD, 3.6))
    girth = ((0, 20.5), (0.2, 23), (0.5, 25), (0.75, 26), (1, 27))
    under = sleeve(darker(colour, 0.5), ease=6)
    return Garment(both(half) + cord,
                   lambda arm: under(arm)
                   + cel(arm.tube(girth, 0, 0.84), colour,
                         weave + folds(arm.along((0.25, -10), (0.5, 4), (0.8, 8)), 7), 8))


def ceremonial(colour):
    fringe = piece("53,144! 74,152! 79,174! 57,162!", GOLD, stripes(darker(GOLD, 0.4), 3.5, 1, 90))
    half = (_front(colour, "-1,402! -1,300 -1,138! 12,130", 394,
                   seam("2,140 2,398! 74,390", GOLD, 2.4))
            + piece("20,104! 25,122! 14,134 1,139! 2,124 13,117", darker(colour, 0.2))
            + seam("19,107 13,119 3,126", GOLD, 1.6) + fringe
            + piece("36,127! 65,140 75,153! 54,151 34,134!", GOLD)
            + "".join(seam([(4, y), (18, y + 3), (34 - (y - 170) / 12, y)], GOLD, 2.2)
                      + buttons([(34 - (y - 170) / 12, y)], GOLD, 2.8)
                      for y in range(170, 290, 26)))
    sash = (raised("-60,298! 0,301 60,298! 60,313! 0,316 -60,313!", "#B83A5E")
            + buttons("0,308", GOLD, 8))
    return Garment(both(half) + sash + seam("-57,160 -50,206 -30,200", GOLD, 2),
                   _sleeve(colour, cuff=GOLD, cuff_length=0.06))
