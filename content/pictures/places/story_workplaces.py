"""The hospital and the magazine's office. He stands in the middle, so the sides tell the story."""

from kit.palette import BLUSH, LAVENDER, MINT, PLUM, ROSE, SKY, WHITE, darker, lighter
from kit.svg import circle, clipped, placed, polygon, stroke, text
from scenery import furniture, interior, outdoors, plants, props
from scenery.paint import (CREAM, FLOOR, PASTELS, STEEL, WALNUT, WOOD, band, box, cycle, glow,
                           love_heart, motes, paired, repeated, shadow, slab, sunbeam)

_TEAL = "#5FB39A"
_BIRCH = "#EBCBA0"


def _side_wall(far, near, top, foot, colour):
    """A patch of the right-hand wall, between two heights as they measure at the far end."""
    eye, end = 500, 62
    corners = ((far, top), (near, top), (near, foot), (far, foot))
    return polygon([(x, eye + (y - eye) * x / end) for x, y in corners], colour, line=2,
                   stroke=darker(colour, 0.25))


def _passage(weather):
    """The way to the wards, seen through an opening in the wall."""
    doors = "".join(_side_wall(far, near, 430, 632, _BIRCH)
                    + _side_wall(far + 4, near - 6, 448, 490, "#EAF6FB")
                    for far, near in ((72, 90), (108, 138)))
    lights = "".join(glow(0, y, width, WHITE, 0.8, 0.35) + box(0, y, width, width * 0.1, WHITE, 5)
                     for y, width in ((236, 110), (296, 84), (338, 62)))
    depths = (band(0, FLOOR, "#DDEEEA") + band(632, 200, "#CBE2DD") + box(0, 370, 124, 262, CREAM, 0)
              + placed(interior.window(76, 130, weather, WHITE, False), 0, 550)
              + paired(_side_wall(62, 150, 370, 632, "#F6EEDF")
                       + _side_wall(62, 150, 548, 632, "#B5DDD2") + doors) + lights)
    return box(0, 186, 330, FLOOR - 186, _BIRCH) + clipped(depths, slab(0, 202, 298, 620, WHITE))


def _vending_machine():
    drinks = "".join(box(x, y, 18, 40, cycle(PASTELS, row * 2 + column), 6)
                     + slab(x, y + 14, 18, 11, WHITE) + slab(x, y + 47, 14, 5, ROSE, 2)
                     for row, y in enumerate((-352, -286, -220))
                     for column, x in enumerate(range(-52, 53, 26)))
    return (shadow(180) + box(0, -420, 176, 420, "#EE8FA6", 12) + text("冷熱飲", 0, -394, 24, WHITE)
            + box(0, -368, 148, 212, "#F2FAFF") + drinks + glow(0, -270, 170, WHITE, 0.3)
            + box(48, -140, 34, 44, STEEL) + slab(48, -130, 4, 20, PLUM)
            + box(0, -70, 120, 36, outdoors.IRON, 6))


def _nurses_station():
    return (placed(props.monitor(), 30, -214, 0.8) + furniture.cabinet(280, "#B5DDD2", 230, _BIRCH)
            + placed(plants.bouquet(plants.blossom(BLUSH, 24), WHITE), -96, -230, 0.6))


def hospital(weather="day"):
    poster = props.framed(104, 124, placed(love_heart(ROSE), 0, -14, 1.3)
                          + stroke("M-44-14H-16l7-18l12 34l7-16H44", WHITE, 4)
                          + text("好好照顧心", 0, 44, 17), WHITE)
    return "".join((
        interior.wall("#FBF1E2"), interior.panelling("#B5DDD2", 250), interior.cornice(WHITE),
        interior.skirting(_TEAL), _passage(weather), interior.chequer("#EEF5F1", "#D2E6E1"),
        placed(outdoors.signboard("病房 301－320", _TEAL, size=24), 0, 140),
        placed(poster, -256, 300), placed(_vending_machine(), -268, 850),
        placed(outdoors.signboard("護理站", _TEAL, size=28), 262, 250),
        placed(props.clock(32, STEEL, 11), 262, 156), placed(props.pinboard(), 290, 410, 0.9),
        placed(_nurses_station(), 316, 860), placed(plants.broadleaf(WHITE), -410, 900),
        sunbeam(weather, (0, 560), (0, 1100), 90, 420), motes(16)))


def _cover(index):
    """An issue of the magazine, in its frame."""
    subjects = (placed(props.cup(), 0, 40, 1.2), placed(props.cake(), 0, 46, 0.55),
                placed(plants.cactus(), 0, 46, 0.42), placed(props.paw(WHITE), 0, 18),
                placed(plants.sunflower(), 0, 16, 0.7), placed(props.bicycle(WHITE), 0, 42, 0.22))
    return props.framed(74, 104, slab(0, -52, 74, 104, cycle(PASTELS, index))
                        + text("小日常", 0, -36, 19, WHITE, darker(cycle(PASTELS, index), 0.5))
                        + cycle(subjects, index), WHITE)


def _deadline_board():
    days = "".join(box(x, y, 20, 17, cycle((WHITE, WHITE, BLUSH, WHITE, MINT), x + y), 2)
                   for y in (-22, 0, 22, 44) for x in range(-60, 61, 24))
    return props.framed(164, 144, text("截稿倒數", 0, -48, 22, ROSE) + days
                        + circle(36, 30, 15, "none", line=3, stroke=ROSE), WOOD)


def _desk(chair_colour):
    return (placed(furniture.chair(chair_colour), 0, -24, 1.15) + furniture.table(300, _BIRCH)
            + placed(props.monitor(), 10, -170) + placed(furniture.book_pile(4), 110, -170, 0.7)
            + placed(props.lamp(90, "#F7D380"), -108, -170, 0.9))


def office(weather="day"):
    covers = "".join(placed(_cover(index), -226 - index // 3 * 108, 200 + index % 3 * 138)
                     for index in range(6))
    outlook = "city" if weather == "day" else weather
    return "".join((
        interior.wall("#F8EADF", interior.bricks("#F3DFD2")), interior.skirting(WALNUT),
        interior.floorboards("#D9B38C"),
        placed(interior.window(300, 470, outlook, "#6F8F8A", False, 3), 0, 620),
        "".join(box(0, y, 320, 13, CREAM) for y in range(140, 210, 16)), covers,
        placed(_deadline_board(), 266, 410), placed(props.clock(30, WALNUT, 10), 226, 160),
        placed(furniture.shelf(190, placed(furniture.books(110, 5), -30)), 280, 296),
        placed(plants.hanging_pot(120, CREAM), 350),
        placed(furniture.bookcase(300, 2, "#9CC4B8", 6), -320, 840),
        placed(plants.potted_fern(WHITE), -400, 606, 0.5), placed(_desk(darker(LAVENDER)), 280, 880),
        placed(_desk(darker(SKY)), -300, 1090, 1.25, flip=True),
        repeated(props.pendant(40, lighter(ROSE, 0.5)), (-110, 110)),
        sunbeam(weather, (0, 260), (90, 1060), 280, 560), motes(18)))
