"""Everything that the shop sells: each item's drawing, level and price."""

from dataclasses import dataclass

from figure import accessories, coats, footwear, hairstyles, tops, trousers
from figure.tailoring import argyle, ribbing, scattered, stripes
from kit.palette import BLUSH, GOLD, LAVENDER, MINT, PAPER, ROSE, SKY, WHITE
from kit.shapes import heart_outline, star_outline
from kit.svg import path

HAIR, COAT, TOP, TROUSERS, SOCKS, SHOES, ACCESSORY = range(1, 8)
IDS_PER_PART = 10000
NAVY, CHARCOAL, WINE, CAMEL, CREAM = "#3B4678", "#4B465E", "#A23B57", "#D2A56E", "#F6EAD6"
INK, DENIM, OLIVE, TAN, FOREST = "#3F3A58", "#5F87BD", "#7C8A58", "#A9673F", "#3F7563"

# Shoes go over the socks and under the trousers; an accessory's depth depends on where it is worn.
SHOE_DEPTH, UNDER_CHIN, UNDER_HAIR, OVER_HAIR = 2, 7, 9, 12


@dataclass(frozen=True)
class Item:
    """`view` frames the icon of an item whose size is unusual: (centre x, centre y, extent).
    `on_dummy` is for what would fall to pieces without a neck to hang from."""

    drawing: object
    level: int
    coins: int = 0
    diamonds: int = 0
    depth: int = 0
    view: tuple = ()
    on_dummy: bool = False


_HEARTS = scattered(path(heart_outline(0, 0, 7), ROSE), 18)
_STARS = scattered(path(star_outline(0, 0, 4), GOLD), 20)

_RAILS = {
    HAIR: (
        Item(hairstyles.pompadour("#6B4232"), 1, 800),
        Item(hairstyles.cropped("#3D3446"), 2, 1000),
        Item(hairstyles.spiky("#F08A4B"), 3, 1200),
        Item(hairstyles.undercut("#9AA6C4"), 5, 1800),
        Item(hairstyles.wolf_cut("#3E7F96"), 7, diamonds=20),
        Item(hairstyles.bowl("#8A5A44"), 9, 2600),
        Item(hairstyles.top_knot("#4A3A48"), 12, 3400),
        Item(hairstyles.wavy("#F4A9C0"), 14, diamonds=35),
        Item(hairstyles.long_waves("#B4603F"), 17, 4800, view=(0, 68, 196)),
        Item(hairstyles.braided("#EBDDB4"), 21, 6000, view=(0, 104, 260)),
        Item(hairstyles.high_ponytail("#38345C"), 25, diamonds=70, view=(10, 66, 192)),
    ),
    COAT: (
        Item(coats.denim_jacket(DENIM), 1, 1200),
        Item(coats.cardigan("#EBC77F"), 2, 1500),
        Item(coats.blazer(NAVY), 4, 1800),
        Item(coats.bomber(WINE, CREAM), 6, 2400),
        Item(coats.lab_coat(), 8, 2800, view=(0, 312, 412)),
        Item(coats.biker(CHARCOAL), 9, diamonds=30),
        Item(coats.puffer("#F28F6B"), 11, 3600),
        Item(coats.duffle(FOREST), 14, 4400, view=(0, 276, 352)),
        Item(coats.tweed("#B08F6E"), 16, 5000),
        Item(coats.trench(CAMEL), 18, 6200, view=(0, 322, 436)),
        Item(coats.haori("#4A5FA5"), 21, diamonds=60, view=(0, 274, 340)),
        Item(coats.tailcoat(INK, "#625B80"), 24, 8800, view=(0, 326, 436)),
        Item(coats.ceremonial("#F8F4F0"), 28, diamonds=120),
    ),
    TOP: (
        Item(tops.shirt(), 1, 300),
        Item(tops.tee("#FFE08A", WHITE, tops.paw_print(TAN)), 1, 400),
        Item(tops.breton(NAVY), 2, 700),
        Item(tops.polo(MINT, WHITE), 3, 900),
        Item(tops.hoodie(LAVENDER), 5, 1400),
        Item(tops.flannel("#D2555C"), 6, 1600),
        Item(tops.office_shirt("#CFE2F7", NAVY), 8, 2000),
        Item(tops.holiday_shirt("#4FBFC0"), 10, diamonds=20),
        Item(tops.roll_neck(CHARCOAL), 12, 2800),
        Item(tops.knit_vest(FOREST), 14, 3200),
        Item(tops.cable_knit(CREAM), 16, 3800),
        Item(tops.chef_whites(ROSE), 18, 4200),
        Item(tops.mandarin(WINE), 20, diamonds=45),
        Item(tops.waistcoat("#7A7591"), 23, 6000),
        Item(tops.ruffled("#EFE6FB"), 27, diamonds=80),
    ),
    TROUSERS: (
        Item(trousers.jeans(DENIM), 1, 300),
        Item(trousers.chinos("#D9BE94"), 1, 500),
        Item(trousers.bermudas(NAVY), 3, 800, view=(0, 426, 222)),
        Item(trousers.joggers("#9A98AE"), 4, 1100),
        Item(trousers.cargo(OLIVE), 6, 1600),
        Item(trousers.beach_shorts(SKY), 8, diamonds=15, view=(0, 414, 200)),
        Item(trousers.pyjamas("#9DB6E8"), 10, 2200),
        Item(trousers.jeans(CHARCOAL, ripped=True), 13, 3000),
        Item(trousers.tartan(WINE), 15, diamonds=35),
        Item(trousers.breeches("#B08F6E"), 18, 4200, view=(0, 464, 296)),
        Item(trousers.wide_legs("#4B4668"), 21, 5000),
        Item(trousers.pinstriped(NAVY), 24, 5800),
        Item(trousers.dress_trousers("#F8F4F0"), 28, diamonds=80),
    ),
    SOCKS: (
        Item(footwear.socks(WHITE, 0.84, ROSE), 1, 200),
        Item(footwear.socks("#B9B6C8", 0.95, MINT, trim=footwear.bobbled), 1, 150),
        Item(footwear.socks(CHARCOAL, 0.78, weave=ribbing("#8A84A0")), 3, 400),
        Item(footwear.socks(PAPER, 0.8, NAVY, stripes(NAVY, 10, 4)), 5, 600),
        Item(footwear.socks(PAPER, 0.84, GOLD, stripes(GOLD, 12, 4), footwear.cat_faced), 7, 800),
        Item(footwear.socks(FOREST, 0.68, WINE, argyle(CAMEL, PAPER, 14), footwear.flashed),
             10, 1100, view=(0, 682, 160)),
        Item(footwear.socks(SKY, 0.57, NAVY, trim=footwear.turned_down), 13, 1400,
             view=(0, 662, 196)),
        Item(footwear.socks(BLUSH, 0.8, ROSE, _HEARTS, footwear.fleecy), 16, diamonds=12),
        Item(footwear.socks(CAMEL, 0.78, CAMEL, ribbing(CAMEL), footwear.slouched), 19, 2000),
        Item(footwear.socks(WINE, 0.86, trim=footwear.clasped), 22, 2400),
        Item(footwear.socks(NAVY, 0.75, GOLD, _STARS), 26, diamonds=25),
    ),
    SHOES: (
        Item(footwear.trainers("#F4F2F8", ROSE), 1, 300),
        Item(footwear.loafers(TAN), 2, 700),
        Item(footwear.sandals(TAN), 3, 1000),
        Item(footwear.high_tops("#D2555C"), 5, 1300),
        Item(footwear.rabbit_slippers(WHITE), 7, diamonds=15),
        Item(footwear.oxfords(CHARCOAL), 9, 2000),
        Item(footwear.rain_boots(GOLD), 12, 2400, view=(0, 703, 128)),
        Item(footwear.work_boots("#D39B52"), 15, 3200),
        Item(footwear.chelsea_boots("#6B4232"), 19, 4200),
        Item(footwear.oxfords(PAPER, TAN), 23, diamonds=45),
        Item(footwear.riding_boots(CHARCOAL), 27, diamonds=70, view=(0, 680, 174)),
    ),
    ACCESSORY: (
        Item(accessories.bow(ROSE), 1, 400, depth=UNDER_HAIR, view=(0, 138, 56)),
        Item(accessories.pendant(), 2, 700, depth=UNDER_HAIR, view=(0, 160, 124),
             on_dummy=True),
        Item(accessories.beret(WINE), 4, 1200, depth=OVER_HAIR, view=(3, -12, 140)),
        Item(accessories.scarf("#D2555C"), 6, 1600, depth=UNDER_CHIN, view=(2, 186, 176)),
        Item(accessories.headphones(MINT), 8, diamonds=20, depth=UNDER_CHIN, view=(0, 144, 108),
             on_dummy=True),
        Item(accessories.satchel(TAN), 10, 2400, depth=UNDER_HAIR, view=(-50, 376, 104)),
        Item(accessories.beanie("#5B8FCB"), 12, 2600, depth=OVER_HAIR, view=(0, -14, 124)),
        Item(accessories.stethoscope(), 13, 2800, depth=UNDER_CHIN, view=(0, 172, 144),
             on_dummy=True),
        Item(accessories.straw_hat(), 15, 3200, depth=OVER_HAIR, view=(0, -8, 196)),
        Item(accessories.camera(), 17, diamonds=40, depth=UNDER_HAIR, view=(0, 246, 72)),
        Item(accessories.fedora("#6E6882"), 20, 4600, depth=OVER_HAIR, view=(0, -8, 176)),
        Item(accessories.bouquet(), 24, diamonds=52, depth=UNDER_HAIR, view=(94, 454, 128)),
        Item(accessories.crown(), 30, diamonds=150, depth=OVER_HAIR, view=(11, -32, 92)),
    ),
}

ITEMS = {part * IDS_PER_PART + number: item
         for part, rail in _RAILS.items() for number, item in enumerate(rail, 1)}

_DEPTHS = {HAIR: 10, COAT: 7, TOP: 6, TROUSERS: 3, SOCKS: 1, SHOES: SHOE_DEPTH}


def part_of(item_id):
    return item_id // IDS_PER_PART


def depth_of(item_id):
    return ITEMS[item_id].depth or _DEPTHS[part_of(item_id)]
