"""Hats, scarves, bags and other accessories, placed for the standing pose."""

from figure.ink import both, brush, cel, folds, piece, raised, seam, shape, stitches, symmetric
from figure.skeleton import STANDING, head_sized
from figure.tailoring import Garment, bow_tie, buttons, checks, ribbing, stripes
from kit.palette import GOLD, MINT, PAPER, PLUM, ROSE, SKY, WHITE, darker, lighter
from kit.shapes import star_outline
from kit.svg import circle, ellipse, path, placed, rect


def bow(colour):
    return Garment(bow_tie(colour))


def pendant():
    star = path(star_outline(0, 197, 11), GOLD, line=1.2)
    return Garment(both(seam("20,120 16,152 0,187", darker(GOLD, 0.25), 1.4)) + star)


def scarf(colour):
    weave = checks(darker(colour, 0.45), PAPER, 18, 8)
    tassels = "".join(seam([(x, 258), (x, 270)], colour, 2.6) for x in range(15, 42, 5))
    return Garment(tassels + raised("8,136! 34,132! 40,200 42,258! 12,260! 13,200", colour, weave)
                   + raised("-23,102! 0,115 23,102! 35,116 33,138 0,154 -33,138 -35,116", colour,
                            weave + folds("-32,120 -4,136 30,120|-20,140 6,144 30,132", 5)))


def headphones(colour):
    cup = placed(ellipse(0, 0, 12, 16, PLUM) + ellipse(3, 0, 10.5, 14.5, colour, line=1.3)
                 + ellipse(4, 0, 5, 8, lighter(colour, 0.6)), 23, 140, angle=28)
    return Garment(both(seam("21,108 32,116 31,130", PLUM, 6) + cup))


def _hat(drawing):
    """Every hat is cut full enough for the tallest hair."""
    return Garment(head_sized(drawing))


def beret(colour):
    return _hat(seam("8,-28 11,-36", darker(colour, 0.5), 4)
                + cel(shape("-47,22! -58,6 -42,-19 4,-31 48,-20 64,8 48,25! 0,16"), colour,
                      folds("-46,13 0,5 52,17", 6)) + buttons("-32,3", GOLD, 4))


def _brimmed(colour, ribbon, crown, brim, weave=""):
    hatband = seam("-54,6 0,12 54,6", ribbon, 12)
    return _hat(placed(cel(symmetric(brim), colour, weave, 3)
                       + cel(symmetric(crown), colour, weave + hatband, 7), 0, 2, angle=-3))


def fedora(colour):
    return _brimmed(colour, darker(colour, 0.7), "0,-32 24,-36 42,-22 50,13! 0,20",
                    "0,2 52,1 78,15 50,29 0,33",
                    folds("-22,-30 -27,-16 -26,-4|20,-30 26,-16 25,-4"))


def straw_hat():
    straw = "#F0D391"
    return _brimmed(straw, SKY, "0,-33 30,-29 46,-13 50,13! 0,20", "0,0 58,1 88,19 54,33 0,35",
                    stripes(darker(straw, 0.16), 4, 0.9))


def beanie(colour):
    return _hat(circle(0, -33, 10, PAPER, line=1.4)
                + cel(symmetric("0,-31 33,-22 50,2 52,24! 0,20"), colour, stripes(PAPER, 16, 3), 7)
                + cel(symmetric("0,8 30,10 53,15! 53,36! 30,31 0,29"), colour, ribbing(colour), 4))


def crown():
    gold = piece("-26,0! -33,-32! -16,-17! 0,-40! 16,-17! 33,-32! 26,0! 0,4", GOLD,
                 seam("-30,-6 0,-2 30,-6", darker(GOLD, 0.25), 2))
    return _hat(placed(gold + buttons("-33,-33 0,-41 33,-33", WHITE, 3.4)
                       + buttons("0,-14", ROSE, 4.6), 8, 2, angle=10))


def satchel(colour):
    strap = raised("42,131! 52,136! -40,352! -50,348!", darker(colour, 0.2))
    bag = (cel(shape("-40,-26! 40,-26! 42,22 34,30 -34,30 -42,22"), colour)
           + raised("-41,-27! 41,-27! 40,2 0,10 -40,2", lighter(colour, 0.12))
           + stitches("-36,-22 -35,-1 0,5 35,-1 36,-22", PAPER)
           + rect(-5, 2, 10, 13, GOLD, 2, line=1))
    return Garment(strap + placed(bag, -52, 384, angle=8))


def camera():
    body = (rect(-16, -21, 16, 8, "#D5D8E4", 2, line=1.2)
            + rect(-26, -16, 52, 33, "#D5D8E4", 5, line=1.4) + rect(-25.3, -6, 50.6, 17, "#7A4B3A")
            + circle(2, 2, 13, PLUM) + circle(2, 2, 8, SKY) + circle(-1, -1, 2.6, WHITE))
    return Garment(both(seam("22,118 26,180 22,240", "#7A4B3A", 3.4)) + placed(body, 0, 254))


def bouquet():
    blooms = "".join(circle(x, y, 11, colour, line=1.2)
                     + seam([(x - 5, y), (x, y - 5), (x + 5, y + 1), (x, y + 4), (x - 1, y)],
                            darker(colour, 0.4))
                     for x, y, colour in ((-17, 102, ROSE), (17, 104, "#FFD3DF"), (0, 116, ROSE),
                                          (0, 96, PAPER)))
    leaves = both(brush("14,96 28,108 36,124", darker(MINT, 0.2), 11))
    wrap = piece("-5,16! 5,16! 5,48! 34,98! 0,106 -34,98! -5,48!", "#E4D7F7",
                 folds("0,52 -12,96|2,52 14,96"))
    return Garment(STANDING.right_arm.carry(leaves + wrap + blooms + seam("-7,60 7,60", ROSE, 5), 1,
                                            -8))


def stethoscope():
    tube = "#3FA39B"
    return Garment(seam("-22,116 -30,150 -27,196|22,116 30,150 28,214", tube, 3.4)
                   + seam("-27,196 -35,212 -32,232|-27,196 -19,212 -22,232", "#B5BBCF", 2.2)
                   + buttons("28,220", "#D5D8E4", 7))


def apron(colour):
    return Garment(both(piece("18,116! 23,117! 30,182! 24,182!", colour))
                   + cel(symmetric("0,178! 31,178! 36,250 54,296! 62,380 66,470! 0,476"), colour,
                         seam("-60,302 60,302", darker(colour, 0.25), 8)
                         + folds("-40,320 -46,400 -44,462|42,320 48,400 46,462", 6)
                         + piece("-26,340! 26,340! 24,380 0,386 -24,380", lighter(colour, 0.35)),
                         7))
