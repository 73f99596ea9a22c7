"""Where the mini-games are played."""

from figure import tops
from figure.draw import bust
from figure.looks import ANYONE, Outfit
from figure.skeleton import Pose
from kit.palette import BLUSH, LAVENDER, MINT, ROSE, SKY, WHITE, lighter
from kit.svg import circle, clipped, group, placed, rect, stroke
from pictures.places.screens import spotlights
from scenery import furniture, interior, outdoors, plants, props
from scenery.paint import (BRASS, CREAM, EDGE, HEIGHT, LAMPLIGHT, NIGHT, PASTELS, STEEL, WOOD,
                           backdrop, band, box, cycle, disc, glow, oval, paired, scattered, shape,
                           slab, spread, tint, twinkle)


def dining_table():
    """The cloth fills the lower part, where the plate and the dishes land."""
    edge = 440
    checks = group(*(stroke(f"M{x} {edge}L{x * 1.7} {HEIGHT}", ROSE, 42, stroke_linecap="butt")
                     for x in range(-480, EDGE, 80)), opacity=0.16) + "".join(
        band(edge + 20 + i * 62 + i * i * 4, 28 + i * 4, ROSE, opacity=0.16) for i in range(8))
    fork = box(0, -60, 14, 170, STEEL, 7) + stroke("M-16-130V-84Q0-50 16-84V-130M0-130V-60", STEEL,
                                                   7)
    spoon = box(0, -70, 14, 180, STEEL, 7) + oval(0, -98, 24, 36, STEEL)
    return "".join((
        interior.wall("#FFE3C4", interior.stripes(0.3)), interior.cornice(),
        placed(interior.window(260, 260, frame=WHITE, arched=False), 0, 390),
        placed(interior.curtains(360, 360, MINT), 0, 110),
        paired(placed(furniture.chair(), 290, 580, 1.5)),
        band(edge, HEIGHT - edge, "#FFF8F0"), clipped(checks, band(edge, HEIGHT, WHITE)),
        box(0, edge - 6, 1000, 10, WHITE),
        placed(plants.bouquet(plants.blossom(ROSE, 24), SKY), -250, 500),
        placed(props.cup(MINT), 250, 510, 1.6), placed(fork, -290, 880, angle=8),
        placed(spoon, 290, 880, angle=-8)))


def _man(mood, waist):
    """Down to `waist` below his face, in a plain tee."""
    return clipped(bust(ANYONE.wearing(Outfit(tops.tee(WHITE, SKY))), mood, Pose()),
                   slab(0, -120, 300, 120 + waist, WHITE))


def bedroom(awake):
    quilt = (shape("M-330 760Q-300 690-150 690Q-40 640 50 668Q110 740 200 744H340V900"
                   "Q0 930-340 900Z", "#8F9FE0")
             + stroke("M50 672Q110 744 200 748H330", CREAM, 26)
             + scattered(lambda dice: twinkle(11, CREAM), 26, (-300, 780, 310, 880), 3))
    man = (placed(_man("cross", 220), 150, 510, 1.25, 6) if awake
           else placed(_man("asleep", 130), 186, 640, 1.25, 42))
    bed = (box(325, 560, 36, 420, WOOD, 16) + box(0, 860, 660, 70, WOOD, 10)
           + placed(oval(0, 0, 124, 70, WHITE), 200, 690, angle=-14) + man + quilt
           + box(-335, 700, 36, 280, WOOD, 16))
    lamp = placed(props.lamp(400), -250, 800)
    room = "".join((
        interior.wall("#9C90CE", interior.sprigs(LAMPLIGHT)), interior.panelling("#8478BA"),
        interior.cornice(), interior.floorboards("#A98A96"), interior.rug(LAVENDER),
        placed(interior.window(260, 380, "night"), -40, 540),
        placed(interior.curtains(360, 520, "#6F7CC4"), -40, 130),
        placed(props.clock(44, hour=2), 260, 300), lamp))
    return room + bed if awake else room + tint(NIGHT, 0.4) + bed + tint(NIGHT, 0.14)


def _foam(count, area, size):
    return scattered(lambda dice: circle(0, 0, dice.uniform(size / 2, size), WHITE, line=2,
                                         stroke="#CFE4F4"), count, area, count)


def bathroom():
    bubbles = scattered(lambda dice: circle(0, 0, dice.uniform(6, 16), WHITE, fill_opacity=0.3,
                                            line=1.5, stroke=WHITE), 30, (-400, 200, 400, 680))
    tub = (paired(oval(220, 1000, 26, 30, BRASS))
           + shape("M-330 780H330Q330 990 200 990H-200Q-330 990-330 780Z", "#FBD5E0")
           + box(0, 760, 700, 40, WHITE, 20))
    duck = (oval(0, -20, 34, 22, "#FFDD66") + oval(-42, -48, 12, 6, "#F2994A")
            + disc(-18, -52, 20, "#FFDD66") + circle(-24, -56, 3, NIGHT))
    shower = (stroke("M220 760V230Q220 170 130 170T40 220", BRASS, 12)
              + shape("M-10 256Q-6 214 40 214T90 256Z", BRASS))
    foam = (slab(0, 680, 440, 100, WHITE, 50) + _foam(26, (-190, 660, 190, 700), 44)
            + _foam(60, (-290, 710, 290, 760), 50) + _foam(9, (-20, 376, 60, 398), 26))
    return "".join((
        interior.wall("#E4F4F8"), interior.tiles(100, "#B5E0EA", 60),
        interior.chequer("#FFF6EE", "#BFDDEA"),
        placed(furniture.shelf(150, props.jars(3), WHITE), -190, 380), shower,
        placed(_man("laugh", 150), 0, 500, 1.7), foam, tub, placed(duck, -210, 680),
        paired(placed(interior.drape(380, lighter(MINT)), -450, 110, 2.1)),
        box(0, 102, 1000, 12, BRASS), bubbles))


def dance_floor():
    facets = "".join(rect(x, y, 18, 18, lighter(cycle(PASTELS, (x * 3 + y * y) // 20), 0.5))
                     for x in range(-70, 70, 20) for y in range(-70, 70, 20))
    ball = stroke("M0-300V0", STEEL, 3) + glow(0, 0, 190, WHITE, 0.6) + disc(0, 0, 66,
                                                                             STEEL) + clipped(
        facets, circle(0, 0, 64, WHITE))
    speaker = box(0, -300, 150, 300, "#4A3A6C", 12) + "".join(
        disc(0, y, radius, STEEL) + disc(0, y, radius * 0.78, "#3A2C58")
        + disc(0, y, radius * 0.3, ROSE)
        for y, radius in ((-226, 38), (-96, 58)))
    bars = "".join(slab(x, 760 - level * 30, 40, 22, cycle(PASTELS, i), 5, opacity=0.5)
                   for i, x in enumerate(spread(-200, 200, 9)) for level in range(3 + i * 5 % 7))
    spots = scattered(lambda dice: glow(0, 0, dice.uniform(14, 34), dice.choice(PASTELS), 0.9), 44,
                      (-EDGE, 60, EDGE, 800))
    return "".join((
        interior.wall("#54408E"), bars, spots, interior.chequer("#E79AC6", "#8570C8"),
        paired(placed(speaker, 310, 870)), spotlights((BLUSH, SKY, WHITE)), placed(ball, 0, 290),
        placed(outdoors.fairy_lights(50), 0, 20)))


def bake(pack):
    pack.picture("pic/sleep/sj_bg_sleep.jpg", backdrop(bedroom(awake=False)))
    pack.picture("pic/sleep/sj_bg_wake.jpg", backdrop(bedroom(awake=True)))
    pack.picture("pic/Bathe/bt_bg.jpg", backdrop(bathroom()))
    pack.picture("pic/ooxx/ooxx_bgimage.png", backdrop(dance_floor()))
