"""The eating game: four dishes that vanish bite by bite, the plate and the hungry man."""

from dataclasses import dataclass
from typing import Callable

from baker.picture import Picture, define
from figure.draw import bust
from figure.looks import ANYONE
from figure.skeleton import ON_HEART, WAVING, Pose
from kit import ui
from kit.icons import LEAF, icon
from kit.palette import BLUSH, GOLD, LAVENDER, MINT, PAPER, PLUM, ROSE, SKY, WHITE, darker, lighter
from kit.shapes import polar, scallop_outline
from kit.svg import (circle, clipped, ellipse, group, path, placed, polygon, rect, shaded, stroke)

BREAD, CRUMB, TOMATO, MEAT = "#EBAA5C", "#FBE3B0", "#EE5D58", "#8A5038"
BITES = 10
_LINE = 4

# Each dish stands on the origin, with y pointing down.


def _lettuce(half_width, y):
    waves = "q14 24 28 0" * round(half_width / 14)
    return path(f"M{-half_width} {y}{waves}v-14H{-half_width}Z", shaded(LEAF), line=_LINE)


def _layer(half_width, y, height, colour, radius=None):
    return rect(-half_width, y, 2 * half_width, height, shaded(colour), radius or height / 2,
                line=_LINE)


def hamburger():
    seeds = "".join(placed(ellipse(0, 0, 8, 4, PAPER), x, y, angle=x / 3) for x, y in
                    ((-84, -156), (-48, -180), (-26, -152), (4, -190), (34, -160), (62, -182),
                     (92, -154)))
    return (_layer(134, -42, 42, BREAD) + _layer(146, -80, 44, MEAT)
            + path("M-142-88H142L96-54L52-76L0-46L-56-76L-100-56Z", GOLD, line=_LINE)
            + _layer(132, -108, 24, TOMATO) + _lettuce(154, -108)
            + path("M-128-120Q-146-120-142-140C-126-232 126-232 142-140Q146-120 128-120Z",
                   shaded(BREAD), line=_LINE) + seeds)


def donut():
    hole = "M-34-78a34 20 0 1 0 68 0a34 20 0 1 0-68 0Z"
    dough = path("M-128-62a128 88 0 1 0 256 0a128 88 0 1 0-256 0Z" + hole, shaded(BREAD),
                 line=_LINE, fill_rule="evenodd")
    icing = path("M-118-76C-112-172 112-172 118-76Q116-40 92-42Q80-6 52-24Q28 6 2-18Q-26 4-48-24"
                 "Q-80-10-90-42Q-118-42-118-76Z" + hole, shaded(lighter(ROSE)), line=_LINE,
                 fill_rule="evenodd")
    colours = (WHITE, SKY, GOLD, MINT, LAVENDER)
    spots = (polar(64 + 28 * (i % 2), 21 * i) for i in range(17))
    return dough + icing + "".join(
        placed(rect(-9, -3, 18, 6, colours[i % 5], 3), x, y * 0.52 - 82, angle=67 * i)
        for i, (x, y) in enumerate(spots))


def _strawberry(x, y):
    seeds = "".join(circle(*seed, 1.8, PAPER) for seed in ((-8, 0), (0, -12), (8, 1)))
    return placed(path("M0-26C18-20 26 6 16 12H-16C-26 6-18-20 0-26Z", shaded(TOMATO), line=3)
                  + seeds, x, y)


def cake():
    def tier(top, bottom, colour, **more):
        return path(f"M-130 {top}V{bottom}a130 30 0 0 0 260 0V{top}Z", colour, **more)
    drips = "M-130-124v22" + "".join(f"q16 {44 + 2 * lift} 32.5 {lift}"
                                     for lift in (12, 7, 4, 1, -1, -4, -7, -12)) + "v-22Z"
    return (tier(-124, -4, CRUMB) + tier(-124, -36, lighter(ROSE)) + tier(-124, -54, CRUMB)
            + tier(-124, -4, "none", line=_LINE) + path(drips, WHITE, line=_LINE)
            + ellipse(0, -124, 130, 32, WHITE, line=_LINE)
            + "".join(path(scallop_outline(x, y + 8, 22, 8), BLUSH, line=2.5) + _strawberry(x, y)
                      for x, y in ((-42, -150), (42, -150), (-92, -134), (92, -134), (0, -126))))


def sandwich():
    tomatoes = "".join(ellipse(x, -44, 42, 17, shaded(TOMATO), line=_LINE)
                       for x in range(-150, 151, 75))
    cheese = "".join(polygon([(x - 44, -64), (x + 44, -64), (x, -32)], GOLD, line=_LINE)
                     for x in (-112, 0, 112))
    cuts = stroke("".join(f"M{x}-96l30-26" for x in range(-140, 141, 64)), CRUMB, 11)
    return (_layer(204, -22, 44, BREAD) + _layer(212, -38, 22, "#F5A3A8") + tomatoes + cheese
            + _lettuce(210, -66) + _layer(206, -138, 64, BREAD) + cuts)


@dataclass(frozen=True)
class Dish:
    """`foot` is how far up its canvas the game stands it; `squashes` are its landing frames."""

    draw: Callable
    bites: str
    landing: str
    size: tuple
    foot: float
    squashes: tuple = (0.8, 1.06, 0.94)

    def on_canvas(self, body):
        width, height = self.size
        return Picture(width, height, placed(body, width / 2, height * (1 - self.foot)))


DISHES = (
    Dish(hamburger, "hanmburger/hanmburger_{}", "hanmburger/hanmburger_luo-{}", (366, 239), 0.05,
         (0.74, 1.06, 0.9, 1.03, 1)),
    Dish(donut, "donut/dount_{:02}", "donut/dount_luo-{}", (292, 235), 0.2),
    Dish(cake, "cake/cake_{:02}", "cake/cake_luo-{}", (330, 258), 0.2),
    Dish(sandwich, "sandwich/sandwich_{:02}", "sandwich/sandwich_luo-{}", (480, 195), 0.2),
)


def _mask(body):
    return define("mask", 'maskUnits="userSpaceOnUse" x="-300" y="-300" width="600" height="400"',
                  body)


def _silhouette(body):
    white = define("filter", "", '<feFlood flood-color="#fff"/>'
                                 '<feComposite in2="SourceAlpha" operator="in"/>')
    return _mask(group(body, filter=white))


def _tooth_marks(dish, bites):
    """Upper and lower bites in turn, working from right to left."""
    width, height = dish.size
    top, columns = height * (dish.foot - 1), BITES // 2
    for bite in range(bites):
        x = width * (0.42 - 0.8 * (bite // 2) / columns)
        y = top * (0.17 if bite % 2 else 0.74)
        yield scallop_outline(x, y, 78, 13)
        yield f"M{x} {y - 76}h300v152h-300Z"


def bitten(dish, bites):
    crumbs = "".join(circle((i * 83) % 230 - 115, 4 - (i * 29) % 22, 3 + i % 4, BREAD, line=2)
                     for i in range(bites))
    if bites == BITES:
        return dish.on_canvas(crumbs)
    whole, marks = dish.draw(), list(_tooth_marks(dish, bites))
    rims = "".join(path(mark, line=2 * _LINE) for mark in marks)
    left = _mask(rect(-300, -300, 600, 400, WHITE) + "".join(path(mark, "#000") for mark in marks))
    return dish.on_canvas(crumbs + group(whole, group(rims, mask=_silhouette(whole)), mask=left))


def squashed(dish, height):
    return dish.on_canvas(group(dish.draw(), transform=f"scale({1 + (1 - height) * 0.4} {height})"))


def place_setting():
    """Centred in the window: the man behind the table's far edge, and the plate near the bottom.

    He sits to one side, because the countdown plays in the middle.
    """
    table_edge, plate_y = 336, 826
    man = placed(bust(ANYONE, "laugh", Pose(left_arm=WAVING, right_arm=ON_HEART, nod=4)),
                 520, 130, 1.05)
    plate = (ellipse(0, 14, 262, 98, PLUM, opacity=0.15)
             + ellipse(0, 0, 258, 98, shaded(WHITE), line=_LINE)
             + ellipse(0, 0, 238, 85, "none", line=5, stroke=SKY, stroke_dasharray="1 14")
             + ellipse(0, 4, 208, 68, lighter(SKY, 0.85), line=2, stroke=darker(SKY, 0.05)))
    return Picture(720, 940, clipped(man, rect(0, 0, 720, table_edge, WHITE))
                   + placed(plate, 360, plate_y))


def bake(pack):
    for dish in DISHES:
        for bites in range(BITES + 1):
            pack.picture(f"pic/dining/{dish.bites.format(bites + 1)}.png", bitten(dish, bites))
        for number, height in enumerate(dish.squashes, 1):
            pack.picture(f"pic/dining/{dish.landing.format(number)}.png", squashed(dish, height))
    pack.picture("pic/dining/cf_panzi.png", place_setting())
    # The game turns it 40 degrees anticlockwise, which makes it point down.
    pack.picture("pic/dining/cf_shou.png", Picture(
        190, 190, icon("hand", 62, 128, 128, angle=220) + ui.centred(
            ui.tag(104, 44, "快點！"), 130, 56, angle=40)))
