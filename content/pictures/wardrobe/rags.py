"""The rags that a prank dresses him in: a sack, then its wear and tear, then its patches."""

from figure.body import trouser_leg
from figure.canvases import RAGS
from figure.draw import on_arms, on_legs
from figure.ink import both, brush, cel, folds, piece, points, seam, stitches, symmetric
from figure.skeleton import LEG_GIRTH, STANDING, eased
from figure.tailoring import checks, flank, scattered, sleeve, stripes
from kit.palette import MINT, PAPER, PLUM, ROSE, SKY, WHITE, darker
from kit.svg import circle, ellipse, placed

SACKING = "#C2A57E"
TWEED = "#857A86"


def _ragged_leg(leg):
    girth = eased(LEG_GIRTH, 5, 24)
    tatters = leg.carry(piece("-24,-8! 24,-8! 25,16! 15,5! 8,20! 0,6! -10,17! -16,4! -25,13!",
                              TWEED),
                        0.66)
    return (tatters
            + cel(trouser_leg(leg, girth, 0.66), TWEED,
                  folds(leg.along((0.2, -12), (0.4, 2), (0.6, 4)))))


def _sack():
    weave = checks(darker(SACKING, 0.12), darker(SACKING, 0.3), 7)
    hem = points("54,398! 45,416! 34,396! 22,412! 10,398! 0,418!")
    tunic = cel(symmetric(points("0,160! 21,122!") + flank(6, 408) + hem), SACKING,
                weave + both(folds("50,230 36,270 34,300|30,330 36,360 34,392")), 9)
    rope = seam("-57,304 0,311 57,304|6,311 14,340 10,366|6,311 -2,336 0,354", "#E8D5A4", 5)
    return (on_legs(_ragged_leg, STANDING) + on_arms(sleeve(SACKING, 0.34, 6, weave), STANDING)
            + tunic + rope + circle(6, 311, 6, "#E8D5A4", line=1.2))


def _wear_and_tear():
    stains = "".join(ellipse(x, y, size, size * 0.7, "#5E4536", opacity=0.35)
                     for x, y, size in ((-26, 200, 17), (-12, 212, 9), (30, 268, 15),
                                        (-34, 362, 14), (36, 470, 13), (-28, 520, 12)))
    rip = piece("-14,0! -6,-5! -2,-1! 5,-7! 14,-1! 6,5! 1,2! -5,7!", darker(SACKING, 0.7))
    rips = "".join(placed(rip, x, y, 1.2, angle) for x, y, angle in (
        (28, 186, 20), (-22, 262, -25), (26, 366, -10), (-28, 456, 12), (42, 556, -14)))
    return stains + rips + brush("-44,330 -34,338 -38,350|10,226 20,232 18,244", PLUM, 1.6)


def _patches():
    square = "-15,-14! 15,-15! 14,15! -14,14!"
    cloths = ((ROSE, scattered(circle(0, 0, 2, WHITE), 12), 24, 226, 12),
              (SKY, stripes(WHITE, 8, 3), -26, 352, -14),
              (MINT, checks(PAPER, PLUM, 10), 38, 510, 8), ("#F6C445", "", -28, 570, -8))
    return "".join(placed(piece(square, colour, weave)
                          + stitches("-12,-11 12,-12! 11,12! -11,11! -12,-11", PLUM),
                          x, y, angle=angle)
                   for colour, weave, x, y, angle in cloths)


def bake(pack):
    for name, drawing in (("yifu", _sack()), ("roulin", _wear_and_tear()), ("buding", _patches())):
        pack.picture(f"pic/tricky/zg_yf_{name}.png", RAGS.cut(drawing))
