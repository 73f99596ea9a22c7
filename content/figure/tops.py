"""Shirts, knitwear and other tops."""

from figure.ink import both, brush, cel, folds, piece, raised, seam, symmetric
from figure.tailoring import (COLLAR_NECK, V_NECK, WAIST, Garment, argyle, bodice, bow_tie, buttons,
                              cables, checks, column, hem_band, necktie, placket, pocket, ribbing,
                              scattered, shirt_collar, sleeve, stripes)
from kit.palette import GOLD, ROSE, WHITE, darker, lighter
from kit.svg import circle, placed

LINEN = "#FCFAF8"


def _neckband(colour):
    return cel(symmetric("0,140 13,134 19.5,118! 26,122! 18,139 0,147"), colour, ribbing(colour), 0,
               1.2)


def shirt(colour=LINEN, weave="", tie=""):
    front = (weave + placket(colour, lighter(colour, 0.6))
             + pocket(20, 190, 24, 27, colour) * (not weave))
    return Garment(bodice(colour, COLLAR_NECK, WAIST, 3.5, front) + tie + shirt_collar(colour),
                   sleeve(colour, ease=3.5, weave=weave, cuff=colour))


def office_shirt(colour, tie):
    return shirt(colour, tie=necktie(tie, stripes(lighter(tie, 0.45), 11, 2.5, 35)))


def tee(colour, trim, motif=""):
    return Garment(bodice(colour, details=motif) + _neckband(trim),
                   sleeve(colour, 0.3, cuff=trim, cuff_length=0.03))


def paw_print(colour):
    toes = "".join(circle(x, y, 5.2, colour) for x, y in ((-16, -6), (-6, -15), (6, -15), (16, -6)))
    return placed(toes + cel(symmetric("0,-5 8,0 13,10 8,15 0,13"), colour, depth=0, line=0), 0,
                  215)


def breton(colour):
    bars = stripes(colour, 15, 5.5)
    return Garment(bodice(LINEN, "0,142 17,137 27,124!", 348, details=bars),
                   sleeve(LINEN, 0.8, weave=bars, cuff=LINEN))


def roll_neck(colour):
    collar = cel(symmetric("0,112 12,109 20,101! 21.5,114 24,127! 13,134 0,136"), colour,
                 ribbing(colour) + folds("-20,116 0,125 20,117"), 5)
    return Garment(bodice(colour, "0,128 20,118!", 344, 3.5, hem_band(colour, 344)) + collar,
                   sleeve(colour, ease=3.5, cuff=colour, ribbed=True))


def cable_knit(colour):
    return Garment(bodice(colour, hem=358, ease=5.5, details=cables(colour) + hem_band(colour, 358))
                   + _neckband(colour),
                   sleeve(colour, ease=4.5, weave=cables(colour), cuff=colour, ribbed=True))


def hoodie(colour):
    pouch = piece("-26,276! 26,276! 32,300 42,312! 40,336! -40,336! -42,312! -32,300", colour)
    hood = both(raised("19,106! 34,110 45,126 34,144 -2,156! 12,134", lighter(colour, 0.12),
                       folds("36,118 28,136 10,148")))
    cords = both(seam("10,150 12,176 10,202", WHITE, 2.2) + seam("10,202 10,208", GOLD, 2.6))
    return Garment(bodice(colour, hem=358, ease=5.5, details=pouch + hem_band(colour, 358)) + hood
                   + cords,
                   sleeve(colour, ease=4.5, cuff=colour, ribbed=True))


def polo(colour, trim):
    front = (piece("-90,196! 90,196! 90,214! -90,214!", trim, line=0)
             + piece("-5,134! 5,134! 5,184! -5,184!", colour) + buttons("0,152 0,172", WHITE, 2))
    return Garment(bodice(colour, COLLAR_NECK, 348, details=front) + shirt_collar(trim),
                   sleeve(colour, 0.28, cuff=trim, cuff_length=0.035, ribbed=True))


def _open_shirt(colour, weave, arm):
    return Garment(bodice(colour, V_NECK, 362, 5, weave + placket(colour, LINEN, 166, 362))
                   + shirt_collar(colour, is_open=True), arm)


def flannel(colour):
    weave = checks(darker(colour, 0.7), lighter(colour, 0.7))
    return _open_shirt(colour, weave, sleeve(colour, 0.64, 4.5, weave, lighter(colour, 0.25), 0.09))


def holiday_shirt(colour):
    petals = "".join(placed(circle(0, -4.6, 3.6, WHITE), angle=angle)
                     for angle in range(0, 360, 72))
    weave = scattered(brush("2,2 10,10", "#2E8070", 5) + petals + circle(0, 0, 2.2, GOLD), 46)
    return _open_shirt(colour, weave, sleeve(colour, 0.36, 4, weave))


def _over_shirt(outline, colour, details, under):
    return Garment(under.trunk + cel(symmetric(outline), colour, details, 8), under.limb)


def knit_vest(colour):
    outline = "0,186! 29,123! 51,139! 49,175 59.5,212! 55.5,250 53,298 58,348! 0,352"
    details = (argyle(lighter(colour, 0.35), LINEN, 26) + hem_band(colour, 348)
               + seam("-32,121 0,190|0,190 32,121", darker(colour, 0.15), 8))
    return _over_shirt(outline, colour, details, shirt())


def waistcoat(colour, tie="#2F2842"):
    outline = ("0,222! 18,170 28,123! 48,137! 47,175 59,212! 55,250 52,298 56,336! "
               "14,356! 0,340!")
    details = (seam("0,222 0,340", darker(colour, 0.6)) + buttons(column(3, 234, 324, 4), GOLD)
               + both(piece("22,292! 44,289! 44,294! 22,297!", colour))
               + folds("-48,240 -38,270 -42,284") + seam("3,294 16,310 33,296", GOLD, 1.3))
    dressed = _over_shirt(outline, colour, details, shirt())
    return Garment(dressed.trunk + bow_tie(tie), dressed.limb)


def mandarin(colour):
    knots = "".join(seam([(-11, y), (11, y)], GOLD, 2.4) + buttons([(x, y)], GOLD)
                    for x, y in column(0, 152, 320, 6))
    bamboo = brush("34,350 36,290 32,240|33,270 46,252|35,292 22,272|35,310 50,296",
                   lighter(colour, 0.5), 3.4)
    collar = both(piece("19,106! 22.5,122! 13,133 0.5,137! 2,124 12,118", colour, line=1.3)
                  + seam("18.5,108 12,119 2.5,125", GOLD, 1.2))
    front = seam("0,136 0,380", darker(colour, 0.6)) + knots + bamboo
    return Garment(bodice(colour, COLLAR_NECK, 368, 4.5, front) + collar,
                   sleeve(colour, ease=4.5, cuff=LINEN, cuff_length=0.1))


def _frill(hem, half):
    outline = symmetric(f"0,{hem - 26} 6,{hem - 26}! {half},{hem}! "
                        f"{half / 2},{hem + 1}! 0,{hem + 7}")
    return cel(outline, LINEN, both(folds(f"3,{hem - 20} {half / 2},{hem}", 3)), 0, 1.1)


def ruffled(colour):
    tiers = _frill(206, 12) + _frill(186, 17) + _frill(164, 20)
    blouse = shirt(colour)
    return Garment(blouse.trunk + tiers + buttons("0,138", ROSE, 5), sleeve(
        colour, ease=4.5, cuff=LINEN, cuff_length=0.12, ribbed=True))


def chef_whites(trim):
    front = (seam("0,137 27,160! 27,366", darker(LINEN, 0.4))
             + both(buttons(column(18, 176, 316, 5), trim, 2.8)))
    scarf = (raised("-21,112! 0,124 21,112! 24,123! 0,138 -24,123!", trim)
             + both(raised("1,134! 14,146 15,164! 4,152", trim)) + buttons("0,135", trim, 4.5))
    return Garment(bodice(LINEN, COLLAR_NECK, 362, 5, front) + scarf,
                   sleeve(LINEN, 0.74, 4, cuff=trim, cuff_length=0.08))
