"""The housework game: the man with his laundry basket, and what falls on him."""

from baker.picture import Picture
from figure.draw import bust
from figure.looks import ANYONE
from figure.skeleton import Pose, arm
from kit import ui
from kit.icons import WOOD, icon
from kit.palette import GOLD, LAVENDER, MINT, PAPER, PLUM, ROSE, SKY, WHITE, darker
from kit.shapes import polar, scallop_outline, sparkle, star_outline
from kit.svg import circle, gradient, path, placed, rect, shaded, stroke

THING = 100
FLAME = "#F58F4A"


def shirt():
    return icon("shirt", 0, 0, 96, angle=-12)


def sock():
    return placed(path("M-18-44H18V4L36 18Q46 36 28 44Q18 46 8 38L-12 22Q-18 16-18 6Z",
                       shaded(ROSE), line=4)
                  + stroke("M-15-20H15M-15-6H15", WHITE, 6, stroke_linecap="butt")
                  + rect(-21, -46, 42, 15, PAPER, 5, line=4), -6, 0, angle=8)


def towel():
    stripes = stroke("M-38 14H38M-38-14H38", WHITE, 6, stroke_linecap="butt")
    fringe = stroke("".join(f"M{x} 32v9" for x in range(-32, 33, 16)), PLUM, 4)
    return placed(fringe + rect(-40, -32, 80, 64, shaded(GOLD), 9, line=4) + stripes
                  + icon("heart", 0, 0, 20), angle=14)


LAUNDRY = (shirt, sock, towel)


def basket(load):
    """Its mouth is on the origin."""
    heap = "".join(placed(LAUNDRY[i % 3](), x, y, 0.46, angle) for i, (x, y, angle) in enumerate(
        ((-18, -6, -14), (18, -8, 20), (0, -28, 0), (-16, -46, 16), (16, -48, -30))[:load]))
    weave = stroke("M-38 14H38M-35 27H35M-20 4V38M0 4V38M20 4V38", darker(WOOD, 0.3), 2)
    return (heap + path("M-42 0H42L35 38H-35Z", shaded(WOOD), line=3) + weave
            + rect(-47, -7, 94, 13, shaded(PAPER), 6, line=3))


def carrier(mood, load):
    """He stands in the window's bottom edge. The game catches at (50, 40) from the lower left."""
    holding = Pose(arm(22, 60, "fist", reach=0.5), arm(6, -80), nod=-5, turn=-0.4)
    return Picture(210, 226, placed(bust(ANYONE, mood, holding), 126, 54, 0.72)
                   + placed(basket(load), 50, 186))


def bomb(spark):
    return Picture(106, 90, stroke("M68 26Q78 10 88 20", WOOD, 5)
                   + placed(rect(-10, -9, 20, 16, LAVENDER, 3, line=3), 65, 29, angle=40)
                   + circle(45, 54, 33, gradient("#6A5A80", "#2F2040"), line=3, stroke=WHITE)
                   + stroke("M26 48L38 54M64 48L52 54M36 70Q45 63 54 70", WHITE, 4)
                   + path(star_outline(88, 18, spark, 0.5, 7), GOLD, line=2, stroke=FLAME))


def explosion(frame):
    reach = (46, 74, 84, 90)[frame]
    smoke = "".join(path(scallop_outline(*polar(reach * 0.68, 60 * i + 20 * frame, 97, 98),
                                         (14, 26, 32, 22)[frame], 8), "#D9CFE6", line=2.5)
                    for i in range(6))
    flash = (path(star_outline(97, 98, reach, 0.6, 10), FLAME, line=3)
             + path(star_outline(97, 98, reach * 0.62, 0.6, 8), GOLD))
    word = ui.lettering("砰", 97, 96, 50, ROSE) if frame in (1, 2) else ""
    return Picture(195, 196, smoke + (flash if frame < 3 else "") + word)


def score_board():
    """The coin, and the pill behind the score that the game writes to the right of it."""
    return Picture(420, 76, ui.plate(220, 60).at(180, 3) + icon("coin", 210, 35, 66))


def bake(pack):
    def add(name, picture):
        pack.picture(f"pic/housework/{name}.png", picture)

    for number, thing in enumerate(LAUNDRY, 1):
        add(f"zjw_big_{number}", Picture(THING, THING, placed(thing(), THING / 2, THING / 2)))
    for number, (mood, load) in enumerate((("surprised", 0), ("smile", 2), ("laugh", 5)), 1):
        add(f"zjw_xiaojiji{number}", carrier(mood, load))
    for number, spark in enumerate((11, 17), 1):
        add(f"xjjAnimate/boom0{number}", bomb(spark))
    for frame in range(4):
        add(f"xjjAnimate/boom-{frame + 1}", explosion(frame))
    # Only a shine on the basket's rim, because every explosion also ends on this picture.
    add("zjw_xiangzi", Picture(84, 14, "".join(sparkle(x, 7, 5, colour, opacity=0.6) for x, colour
                                               in ((16, SKY), (42, GOLD), (68, MINT)))))
    add("zjw_jinbi", score_board())
    add("zjw_zhezhao", Picture(860, 1136, rect(0, 0, 860, 1136,
                                               gradient((PLUM, 0.6), (PLUM, 0.3), (PLUM, 0.2)))))
