"""What lies behind the login, the hub, the shop and the other main screens."""

from kit.palette import BLUSH, GOLD, LAVENDER, MINT, PLUM, ROSE, SKY, WHITE, lighter
from kit.svg import circle, placed, rect, stroke
from scenery import furniture, interior, outdoors, plants, props
from scenery.paint import (BRASS, CREAM, LAMPLIGHT, PASTELS, backdrop, beam, box, disc, glow,
                           love_heart, motes, oval, paired, repeated, scattered, shape, slab)


def house_front(weather):
    lit = weather != "day"
    green = "#6A9C8C" if lit else "#8CC98C"
    return "".join((
        outdoors.sky(weather, 720), outdoors.stars(60, (-430, 0, 430, 240)) if lit else "",
        outdoors.hills(690, "#A98BC0" if lit else "#B5DDB0"), outdoors.lawn(720, green),
        paired(placed(plants.tree("#F2AFC6"), 390, 760, 0.95)), outdoors.garden_path(750),
        placed(outdoors.mansion(lit), 0, 740, 0.92),
        paired(placed(plants.bush(green), 210, 790, 0.7)
               + placed(outdoors.street_lamp(lit), 236, 960, 0.7)
               + placed(plants.bush(green, (BLUSH, WHITE), 2), 350, 1130, 1.4)),
        motes(40, LAMPLIGHT if lit else BLUSH)))


def grand_hall(weather="day"):
    """The hub. The companions gather round a sofa at the foot of the stairs."""
    landing, foot = 470, 666
    bay = (placed(interior.window(130, 270, weather, WHITE), 290, 370)
           + placed(interior.curtains(190, 340, "#F2A9C0"), 290, 84)
           + placed(interior.column(400), 160, landing - 30))
    return "".join((
        interior.wall("#F9DDD8", interior.sprigs()), interior.cornice(),
        placed(interior.window(200, 310, weather, WHITE, columns=3), 0, 400), paired(bay),
        interior.panelling("#EFD0C8", foot - landing, foot),
        box(0, landing - 34, 1000, 50, "#F7E6DA"),
        slab(0, landing - 33, 330, 48, "#E58AA8"),
        paired(placed(interior.balustrade(200), 410, landing)),
        interior.chequer("#FFF4EA", "#E3CCE4", foot),
        interior.staircase(landing + 14, foot + 10, (600, 740), "#E89AB4"),
        paired(placed(plants.broadleaf(CREAM), 410, 760)),
        placed(interior.rug(lighter(LAVENDER, 0.2)), 0, -440, 1.4),
        placed(props.chandelier(70), scale=0.75), beam((0, 200), (0, 1000), 200, 640, WHITE, 0.22),
        motes(30)))


def lounge():
    """Quiet, since lists and boards cover most of it."""
    return "".join((
        interior.wall("#E6D3F0", interior.stripes() + interior.sprigs()), interior.cornice(),
        interior.panelling("#F9ECF0"), interior.skirting(), interior.floorboards("#E3C0A6"),
        placed(interior.window(280, 420, frame=WHITE, columns=3), 0, 590),
        placed(interior.curtains(400, 640, "#F5B9CC"), 0, 140), interior.rug(BLUSH, WHITE),
        repeated(props.sconce(), (-300, 300), 360), placed(furniture.sofa("#C7B2E8", 3), 0, 880),
        paired(placed(plants.broadleaf(CREAM), 330, 880)), motes()))


def boutique():
    hat = oval(0, -6, 44, 8, PASTELS[1]) + shape("M-24-8Q-26-46 0-46T24-8Z", PASTELS[1]) + slab(
        0, -20, 48, 9, ROSE)
    bag = stroke("M-14-44Q0-84 14-44", BRASS, 4) + shape("M-26-48H26L32 0H-32Z", LAVENDER)
    display = furniture.shelf(210, placed(hat, -50) + placed(bag, 52), WHITE)
    return "".join((
        interior.wall("#FBDDE4", interior.stripes(0.35)), interior.panelling("#FFF6EE"),
        interior.skirting(), interior.chequer("#FFF6EE", "#E9D3EA"),
        placed(furniture.mirror(270, 600), 0, 800),
        placed(interior.curtains(360, 650, "#C3AAE6"), 0, 160),
        paired(placed(display, 310, 290) + placed(furniture.clothes_rail(240), 320, 856)),
        placed(furniture.shelf(210, placed(props.gift(MINT), -50, 0, 0.7) + placed(hat, 46), WHITE),
               -310, 440),
        placed(furniture.shelf(210, placed(bag, -50) + placed(props.gift(ROSE), 46, 0, 0.7), WHITE),
               310, 440),
        placed(outdoors.awning(1000, "#F08FB0"), 0, -4, 1.6),
        placed(outdoors.fairy_lights(40), 0, 110),
        placed(interior.rug("#F7C3D2", WHITE), -95, 160, 0.75), placed(props.gift(SKY), -340, 960),
        motes()))


def spotlights(colours):
    return "".join(beam((x, 0), (x * 0.2, 1080), 40, 420, colour, 0.42) + glow(x, 20, 110, colour)
                   for x, colour in zip((-300, 300, 0), colours))


def prize_stage():
    confetti = scattered(lambda dice: placed(rect(0, 0, 14, 7, dice.choice(PASTELS), 2),
                                             angle=dice.uniform(0, 180)), 90, (-430, 80, 430, 900))
    return "".join((
        interior.wall("#B678B4", interior.stripes(0.08)), glow(0, 480, 480, "#FFE3EE", 0.85),
        interior.floorboards("#C9908E"), placed(furniture.podium(BLUSH), 0, 990),
        spotlights((LAMPLIGHT, LAMPLIGHT, WHITE)),
        paired(placed(interior.drape(400, "#D9578A"), -440, 0, 2.2)
               + placed(plants.bouquet(plants.blossom(BLUSH, 26), BRASS), 310, 930)),
        interior.valance("#D9578A"), confetti))


def showroom():
    alcove = furniture.mirror(230, 600)
    return "".join((
        interior.wall("#8A6BB8", interior.sprigs(LAMPLIGHT)), interior.skirting(),
        interior.chequer("#CDB8E6", "#B9A0DA"), repeated(alcove, (-300, 0, 300), 790),
        slab(0, 0, 1000, 796, "#8A6BB8", opacity=0.45),
        repeated(interior.column(780), (-150, 150), 824),
        spotlights((BLUSH, BLUSH, WHITE)), interior.valance("#6F4E9E"),
        placed(outdoors.fairy_lights(40), 0, 110), motes(36, LAMPLIGHT)))


def jeweller():
    gem = (glow(0, -50, 80, SKY, 0.6) + shape("M-22-76H22L38-54 0-14-38-54Z", SKY)
           + stroke("M-38-54H38M-14-54L0-14 14-54 0-76Z", WHITE, 1.5)
           + box(0, -14, 76, 14, ROSE, 7))
    coins = "".join(box(x, -12 * (i + 1), 46, 12, GOLD, 5)
                    for x, count in ((-44, 3), (4, 6), (50, 4)) for i in range(count))
    vault = (disc(0, 0, 170, BRASS) + disc(0, 0, 144, "#C9B8DE")
             + circle(0, 0, 157, "none", line=8, stroke=CREAM, stroke_dasharray="0.1 41")
             + stroke("M-80 0H80M-40-69L40 69M40-69L-40 69", BRASS, 12) + disc(0, 0, 46, BRASS)
             + love_heart(ROSE))
    return "".join((
        interior.wall("#B99BD4", interior.sprigs(LAMPLIGHT, 0.5)), interior.cornice(),
        interior.panelling("#9A7BBE"), interior.chequer("#F3E6EE", "#C9B0DA"),
        placed(vault, 0, 440),
        paired(placed(furniture.shelf(170, gem, CREAM), 300, 330)
               + placed(furniture.shelf(170, coins, CREAM), 300, 510)),
        placed(furniture.cabinet(760, "#8A5F9E", 220), 0, 940), repeated(coins, (-240, 240), 720),
        repeated(gem, (-80, 80), 720), placed(props.chandelier(110), scale=0.9),
        motes(30, LAMPLIGHT)))


def bake(pack):
    scenes = {
        "qingjing/bg_004.jpg": house_front("dusk"),
        "start/st_bgimage.jpg": house_front("day"),
        "choose/c_bgimage.jpg": grand_hall(),
        "base/ly_bg_main.jpg": lounge(),
        "shopping/gj_bgimage.jpg": boutique(),
        "score/df_bg.jpg": prize_stage(),
        "recharge/rc_bg.jpg": jeweller(),
        "xiunanchong/xnc_bgimage.png": showroom(),
    }
    for name, scene in scenes.items():
        pack.picture(f"pic/{name}", backdrop(scene))
