"""The outdoor places in which the stories are set."""

from kit.palette import BLUSH, LAVENDER, PLUM, ROSE, WHITE, darker
from kit.svg import blurred, circle, ellipse, gradient, path, placed, stroke, text
from scenery import interior, outdoors, plants, props
from scenery.paint import (CREAM, EDGE, HEIGHT, LAMPLIGHT, LEAF, NIGHT, PASTELS, STEEL, WALNUT,
                           WOOD, around, band, box, disc, glow, motes, oval, paired, repeated,
                           scattered, shadow, shape, slab, spread, tint)


def garden():
    def rose_cluster(angle):
        cluster = placed(plants.foliage(LEAF, int(angle)), scale=0.3) + repeated(
            plants.blossom(ROSE if angle % 40 else BLUSH, 14), (-16, 14), angle % 3 * 8 - 8)
        return placed(placed(cluster, 0, -190), 0, 450, angle=angle)

    rose_arch = (stroke("M-190 840V450a190 190 0 0 1 380 0V840", WHITE, 16)
                 + paired(placed(plants.vine(330), 190, 480))
                 + "".join(rose_cluster(angle) for angle in range(-100, 101, 20)))
    return "".join((
        outdoors.sky("day", 700), outdoors.hills(660, "#B5DDB0"), outdoors.lawn(700),
        paired(placed(plants.tree(), 380, 730, 0.85)), placed(outdoors.railing(100, WHITE), 0, 730),
        outdoors.garden_path(740), placed(outdoors.fountain(), 0, 770, 0.75), rose_arch,
        paired(placed(plants.bush(flowers=PASTELS[:2]), 290, 860)
               + placed(plants.tulips(8), 350, 1050, 1.4)),
        motes(36, BLUSH)))


def _street(weather):
    lit = weather == "night"
    paving = ("#7E6F9E", "#75669A") if lit else ("#F0DFD2", "#E6D0C4")
    shops = (("花店", "#E8789F", 1, -270), ("書房", "#6FBFA8", 2, 0), ("麵包坊", "#F0A860", 1, 270),
             ("茶行", "#8FA7DE", 2, -540), ("鐘錶", "#B08FD8", 2, 540))
    return "".join((
        outdoors.sky(weather, 700), placed(outdoors.moon(), 240, 130) if lit else "",
        placed(outdoors.skyline(0, "#4B4386" if lit else "#C4D5EE", CREAM), 0, 620, 1.3),
        interior.chequer(*paving, 790),
        *(placed(outdoors.shop(name, colour, storeys, lit), x, 800)
          for name, colour, storeys, x in shops),
        placed((outdoors.fairy_lights if lit else outdoors.bunting)(70), 0, 240),
        placed(plants.bouquet(plants.blossom(ROSE, 24), STEEL), -330, 830, 0.6),
        placed(props.bicycle("#E8789F"), 290, 870, 0.6),
        placed(outdoors.street_lamp(lit), -140, 930, 1.05), placed(plants.broadleaf(), -370, 1060)))


def street_by_day():
    return _street("day")


def street_at_night():
    return _street("night")


def _stall(name, colour):
    snacks = "".join(oval(x, -150, 26, 8, CREAM)
                     + repeated(disc(0, 0, 9, shade), (x - 9, x + 9), -160)
                     + disc(x, -173, 9, shade)
                     for x, shade in zip(spread(-90, 90, 4),
                                         ("#E9AE6C", "#E8776B", "#F7D380", LEAF)))
    return (shadow(280) + slab(0, -330, 250, 200, "#7A4E62") + glow(0, -220, 200, strength=0.9)
            + paired(box(124, -340, 10, 340, WALNUT)) + box(0, -140, 260, 140, WOOD) + snacks
            + box(0, -146, 280, 14, CREAM)
            + placed(outdoors.signboard(name, darker(colour), size=36), 0, -72)
            + placed(outdoors.awning(300, colour), 0, -384))


def night_market():
    return "".join((
        outdoors.sky("night", 700), outdoors.skyline(640, "#453C80", LAMPLIGHT, 2),
        band(640, 120, "#5A4680"), interior.chequer("#8E6E92", "#86668C", 720),
        glow(0, 700, 420, "#FFB47A", 0.55),
        placed(_stall("豆花", "#6FBFA8"), -90, 750, 0.55),
        placed(_stall("烤玉米", "#E0B040"), 90, 750, 0.55),
        placed(_stall("雞蛋糕", "#E8776B"), -290, 900), placed(_stall("珍珠奶茶", "#7F93D6"), 290, 900),
        placed(outdoors.fairy_lights(60), 0, 370), placed(outdoors.lanterns(70), 0, 250, 0.86),
        placed(outdoors.lanterns(80), 0, 50, 1.3), motes(24, LAMPLIGHT)))


def park():
    pond = (ellipse(150, 730, 300, 42, "#D9E8C4")
            + ellipse(150, 730, 284, 34, gradient("#C4E8F6", "#8CCBEA"))
            + stroke("M20 724h70M170 742h90M250 718h60", WHITE, 3, opacity=0.7))
    petals = scattered(lambda dice: placed(ellipse(0, 0, 8, 4, BLUSH), angle=dice.uniform(0, 180)),
                       70, (-EDGE, 200, EDGE, HEIGHT))
    return "".join((
        outdoors.sky("day", 660), placed(outdoors.skyline(0, "#C9DAF0", WHITE, 4), 0, 652, 0.9),
        outdoors.lawn(650),
        repeated(plants.tree("#9CCF9C"), (-400, -200, -20, 190, 390), 670, 0.36), pond,
        path("M-500 900Q-100 800 500 860V1010Q0 960-500 1110Z", "#F3DEC2"),
        placed(plants.tree("#F5B5CB"), -320, 850, 1.3), placed(plants.tree(), 420, 820, 1.15),
        placed(outdoors.bench(), 210, 870), placed(outdoors.street_lamp(False), -150, 850, 0.8),
        placed(plants.tulips(10), 270, 1110, 1.3), petals))


def seaside():
    horizon = 560
    glitter = "".join(slab(i * 37 % 50 - 25 + 120, horizon + 8 + i * 15, 70 + i * 53 % 90 + i * 5,
                           4, CREAM, 2,
                           opacity=0.8 - i * 0.04) for i in range(15))
    shore = "M-500 800q120 60 260 30t260 20t240 20t240-10"
    lighthouse = (shape("M-150 10Q-100-50-10-46Q70-46 130 10Z", "#8A6C9C")
                  + shape("M-28-40L-18-200H18L28-40Z", CREAM)
                  + slab(0, -110, 46, 24, ROSE) + slab(0, -166, 40, 22, ROSE) + glow(0, -216, 90)
                  + box(0, -230, 28, 30, LAMPLIGHT) + shape("M-24-228L0-254 24-228Z", ROSE))
    gull = stroke("M-22 0Q-10-14 0 0Q10-14 22 0", WHITE, 3.5)
    starfish = around(path("M-8 0L0-26 8 0Z", "#F08F80", line=5, stroke="#F08F80"), 5)
    return "".join((
        outdoors.sky("dusk", horizon), glow(120, horizon - 30, 330, strength=0.9),
        circle(120, horizon - 24, 70, "#FFF3CF"),
        band(horizon, 340, gradient("#C793C4", "#7FA5D8", "#9ADBDA")), glitter,
        placed(lighthouse, -250, horizon + 14),
        path(f"{shore}V{HEIGHT}H-500Z", gradient("#E6BFA4", "#FBE3C0")),
        stroke(shore, WHITE, 16, opacity=0.85),
        placed(stroke(shore, WHITE, 5, opacity=0.5), 30, -44),
        placed(gull, 220, 300), placed(gull, 280, 340, 0.7), placed(gull, -110, 260, 0.8),
        placed(starfish, -230, 990, angle=14), placed(starfish, 280, 1050, 0.7),
        motes(50, WOOD, (-EDGE, 900, EDGE, HEIGHT))))


def rooftop():
    milky_way = placed(blurred(ellipse(0, 0, 560, 110, LAVENDER), 40, opacity=0.3)
                       + outdoors.stars(150, (-520, -70, 520, 70)),
                       0, 280, angle=-28)
    return "".join((
        outdoors.sky("night", 800), milky_way, placed(outdoors.moon(), -220, 150),
        stroke("M300 110L170 190", gradient((WHITE, 0), WHITE), 3),
        placed(outdoors.skyline(0, "#5A4C96", BLUSH, 3), 40, 790, 0.95),
        outdoors.skyline(880, NIGHT, LAMPLIGHT), interior.chequer("#6E6098", "#66588F", 840),
        placed(outdoors.railing(150, "#A99AD0"), 0, 830), box(0, 820, 1000, 28, "#8575B0"),
        placed(outdoors.fairy_lights(36), 0, 690), placed(props.telescope(), 240, 960, flip=True),
        placed(outdoors.bench("#B08A8E"), -270, 950), placed(props.cup(), -220, 878, 0.8)))


def rainy_bus_stop():
    shelter = (slab(0, -400, 420, 340, "#DDF0F8", opacity=0.3) + glow(0, -330, 280, strength=0.6)
               + paired(box(210, -420, 14, 420, "#5F8A90")) + box(0, -446, 490, 36, "#5F8A90", 14)
               + placed(props.pinboard(), -90, -280, 0.7) + outdoors.bench())
    sign = (box(0, -460, 10, 460, STEEL) + disc(0, -480, 52, "#5F9ED0")
            + text("公車", 0, -480, 32, WHITE)
            + box(0, -390, 70, 100, CREAM) + stroke("M-22-368H22M-22-346H22M-22-324H8", STEEL, 4))
    umbrella = stroke("M0-150V-12q0 14 14 12", WALNUT, 5) + shape(
        "M-96-90Q-84-166 0-166T96-90q-24-18-48 0q-24-18-48 0q-24-18-48 0q-24-18-48 0Z", ROSE)
    puddles = scattered(lambda dice: ellipse(0, 0, dice.uniform(50, 110), 13, "#C9D4EE",
                                             opacity=0.4)
                        + ellipse(0, 0, 26, 5, "none", line=1.5, stroke=WHITE, opacity=0.6),
                        12, (-EDGE, 960, EDGE, HEIGHT), 5)
    rain = scattered(lambda dice: stroke("M0 0l-9 42", WHITE, 1.8,
                                         opacity=dice.uniform(0.15, 0.55)),
                     330, (-EDGE, -40, EDGE, HEIGHT))
    return "".join((
        outdoors.sky("rain", 760),
        placed(outdoors.skyline(0, "#8189B0", LAMPLIGHT, 1), 0, 760, 1.5),
        interior.chequer("#9794B4", "#8E8BAD", 760),
        repeated(plants.bush("#5F9488", (LAVENDER, PASTELS[4])), spread(-400, 400, 5), 790),
        band(930, 210, gradient("#625F88", "#504C78")), box(0, 916, 1000, 18, STEEL), puddles,
        glow(-80, 1010, 240, strength=0.3, squash=0.4), placed(shelter, -80, 880),
        placed(sign, 250, 900),
        placed(umbrella, 120, 886, 0.9, 24), tint(PLUM, 0.06), rain))


PLACES = {5: garden, 7: street_by_day, 9: street_at_night, 10: night_market, 12: park,
          13: seaside, 15: rooftop, 16: rainy_bus_stop}
