"""The indoor places in which the stories are set."""

from kit.palette import BLUSH, MINT, SKY, WHITE
from kit.svg import placed, stroke, text
from pictures.places.rooms import glass_walls
from pictures.places.screens import grand_hall, spotlights
from scenery import furniture, interior, outdoors, plants, props
from scenery.paint import (BRASS, CREAM, FLOOR, LAMPLIGHT, PASTELS, STEEL, WALNUT, WOOD, band, box,
                           glow, motes, paired, repeated, slab, spread, sunbeam)


def living_room(weather="day"):
    return "".join((
        interior.wall("#F8DCC4", interior.sprigs()), interior.panelling(CREAM), interior.cornice(),
        interior.skirting(), interior.floorboards(WOOD),
        placed(interior.window(230, 400, weather), 190, 590),
        placed(interior.curtains(330, 630, "#9CCDB9"), 190, 160),
        placed(furniture.fireplace(), -220, 840), placed(props.landscape(), -220, 360, 1.5),
        placed(props.clock(30, WALNUT), -220, 544), placed(props.jars(1), -320, 574),
        placed(plants.potted_fern(WHITE), -120, 574, 0.45), interior.rug("#E59A9A"),
        placed(props.lamp(420), 400, 850),
        placed(furniture.sofa("#E9A3B4", 2, (CREAM, MINT)), 200, 890),
        placed(props.chandelier(90), 0, 0, 0.7), motes(20, LAMPLIGHT)))


def kitchen(weather="day"):
    return "".join((
        interior.wall("#FFEFCB"), interior.tiles(440, "#CFE6F2"), interior.cornice(WHITE),
        interior.chequer("#FFF4EA", "#BBD9E4"),
        placed(interior.window(260, 280, weather, WHITE, arched=False), 0, 480),
        placed(props.gingham(308, 70, SKY), 0, 170),
        paired(placed(furniture.cabinet(220, "#A5D6C6", 190), 310, 330)),
        placed(props.pan_rail(), 290, 380, 0.85),
        placed(furniture.shelf(200, props.jars(4)), -290, 470),
        placed(furniture.cabinet(1000, "#A5D6C6", 210), 0, 850),
        placed(furniture.oven(CREAM), 230, 856, 1.06), placed(props.cake(), -220, 640),
        placed(props.cup(BLUSH), -110, 640), placed(props.cake("#B98468"), 230, 640, 0.75),
        placed(plants.potted_fern(), 70, 640, 0.45),
        placed(furniture.stool("#F7D380"), -290, 1010, 1.3),
        sunbeam(weather, (0, 240), (-90, 1040), 250, 540), motes()))


def study():
    return "".join((
        interior.wall("#5F8A80", interior.stripes(0.07)), interior.panelling(WALNUT),
        interior.cornice(WALNUT), interior.floorboards("#A87860"),
        placed(interior.window(200, 400, "dusk"), 0, 580), placed(props.wall_clock(), 200, 290),
        placed(furniture.bookcase(290, 7, seed=3), -290, 840),
        placed(furniture.bookcase(190, 7, seed=4), 380, 840), interior.rug("#A85866", BRASS),
        placed(furniture.chair(), 120, 880, 1.3),
        placed(furniture.table(400, WALNUT, 200), 130, 930),
        placed(furniture.book_pile(), -10, 730), placed(props.globe("#8FC7EE"), 180, 730, 0.8),
        placed(props.lamp(110, "#9FD8B0"), 276, 730), motes(24, LAMPLIGHT)))


def glasshouse(weather="day"):
    seedlings = repeated(plants.potted_fern(), (-90, 0, 90), -170, 0.5)
    return "".join((
        glass_walls(weather), placed(outdoors.fountain(), 0, 860, 0.9),
        placed(outdoors.fairy_lights(), 0, 200) * (weather == "night"),
        paired(placed(plants.hanging_pot(250), 210) + placed(plants.hanging_pot(150, CREAM), 360)
               + placed(plants.broadleaf(), 370, 840, 1.5)),
        placed(furniture.table(280) + seedlings, -290, 930),
        placed(plants.bush(flowers=PASTELS[:4]), 290, 930),
        placed(props.watering_can(MINT), 170, 980),
        paired(placed(plants.fern(), 350, 1180, 1.7)),
        sunbeam(weather, (160, 0), (-100, 1000), 200, 480), motes(34)))


def cafe():
    dishes = ("拿鐵　　90", "紅茶　　70", "戚風　　85", "布丁　　60")
    menu = props.framed(170, 190, slab(0, -95, 170, 190, "#4F6660") + "".join(
        text(dish, 0, -60 + i * 40, 22, CREAM) for i, dish in enumerate(dishes)), WOOD)
    setting = (paired(placed(furniture.chair(WALNUT), 110, -14)) + furniture.round_table()
               + placed(props.cup(), -34, -156) + placed(props.cake(), 34, -154, 0.5))
    return "".join((
        interior.wall("#F6E4CE", interior.bricks("#EFD2B4")), interior.panelling("#7FA896"),
        interior.floorboards("#B98666"), interior.cornice(WALNUT),
        placed(interior.window(340, 370, frame=WALNUT, arched=False, columns=3), -190, 600),
        placed(outdoors.awning(390, "#7FA896"), -190, 196), placed(menu, 240, 350),
        placed(furniture.shelf(220, repeated(props.cup(BLUSH), (-66, 0, 66))), 240, 530),
        placed(furniture.cabinet(380, WOOD, 220), 270, 870),
        placed(props.cake("#F7D380"), 170, 650, 0.8),
        placed(props.jars(3, (WALNUT, WOOD)), 320, 650), placed(setting, -220, 970, 1.15),
        repeated(props.pendant(130, "#7FA896"), (70, 390)), placed(plants.hanging_pot(130), -390),
        motes(20, LAMPLIGHT)))


def laundry():
    washing = "".join(placed(props.gingham(84, 98 + i % 2 * 28, colour), x, 216)
                      for i, (x, colour) in enumerate(zip(spread(-350, 350, 6), PASTELS)))
    return "".join((
        interior.wall("#D5E8F6", interior.stripes(0.3)), interior.tiles(560, "#F4F0FA"),
        interior.cornice(WHITE), interior.chequer("#FFF6EE", "#C5DCEB"),
        placed(interior.window(220, 290, frame=WHITE), 0, 540), stroke("M-500 216H500", WALNUT, 3),
        washing,
        placed(furniture.shelf(200, props.jars(4), WHITE), -270, 480),
        placed(furniture.shelf(200, furniture.towels(3), WHITE), 270, 480),
        placed(furniture.washer(), -240, 860), placed(furniture.cabinet(300, "#A9CDE8"), 290, 850),
        placed(furniture.towels(4), 230, 650), placed(plants.potted_fern(WHITE), 360, 650, 0.6),
        placed(props.broom(), 90, 860, angle=7), motes(30)))


def concert_hall():
    pipes = "".join(box(x, 200 + abs(x) * 0.6, 26, 420, BRASS, 13) + slab(x, 560, 12, 18, WALNUT, 6)
                    for x in spread(-210, 210, 15))
    seat = box(0, 0, 124, 150, "#A83F5E", 36) + slab(0, 18, 44, 12, BRASS, 4)
    return "".join((
        interior.wall("#5A3660", interior.stripes(0.05)), pipes, interior.panelling("#7A4A58", 200),
        band(0, FLOOR, "#3A2248", opacity=0.35), interior.floorboards("#C99468"),
        placed(furniture.grand_piano("#4A3A5C"), 50, 900, 1.15),
        placed(furniture.stool("#A83F5E"), -200, 904),
        spotlights((LAMPLIGHT, LAMPLIGHT, WHITE)),
        paired(placed(interior.drape(420, "#B8405F"), -450, 0, 2.2)),
        interior.valance("#B8405F"), band(980, 160, "#3A2248"), box(0, 970, 1000, 16, BRASS),
        repeated(glow(0, 0, 60), spread(-400, 400, 9), 970),
        repeated(seat, spread(-402, 402, 7), 1040),
        motes(30, LAMPLIGHT)))


def garage(weather="day"):
    outside = outdoors.SKIES[weather][-1]
    shutter = (box(0, 190, 420, 630, "#7C7488") + slab(0, 560, 390, 260, outside)
               + "".join(box(0, y, 392, 30, STEEL, 3) for y in range(204, 570, 30)))
    return "".join((
        interior.wall("#B4A9B8", interior.bricks("#9C90A6")), interior.skirting("#6E6078"), shutter,
        interior.chequer("#ABA3B0", "#A49BAA"),
        placed(outdoors.signboard("重機保養", "#C9484F", size=38), 0, 130),
        placed(props.tool_wall(), -330, 440, 0.82), placed(furniture.drawers("#C9484F"), -320, 860),
        placed(furniture.shelf(170, props.jars(3, ("#E0B040", "#C9484F")), STEEL), 310, 450),
        placed(props.tyres(4), 320, 870), sunbeam(weather, (0, 820), (0, 1136), 390, 720),
        placed(props.motorcycle("#C9484F"), 20, 960, 1.2),
        repeated(props.pendant(180, "#4E5A6E"), (-300, 300)),
        motes(16)))


def animal_clinic():
    poster = props.framed(110, 130, placed(props.paw("#F2994A"), 0, -14, 1.4)
                          + text("定期健檢", 0, 44, 20), WHITE)
    return "".join((
        interior.wall("#DDF2E4"), interior.tiles(580, "#FFE6C4"), interior.skirting(WHITE),
        interior.chequer("#F7FBF4", "#D2E9DA"),
        repeated(props.paw(WHITE), spread(-420, 420, 11), 70),
        placed(outdoors.signboard("動物診所", "#5FB39A", size=38), 0, 170),
        placed(interior.window(260, 260, frame=WHITE, arched=False), 0, 520),
        placed(poster, -260, 390),
        placed(furniture.shelf(190, props.jars(3), WHITE), 280, 360),
        placed(furniture.shelf(190, furniture.towels(2), WHITE), 280, 490),
        placed(furniture.cabinet(300, "#A5D6C6"), 300, 850), placed(props.monitor(), 260, 650),
        placed(furniture.table(330, "#CFD6E4"), -210, 900), placed(props.dog_bed(SKY), -210, 728),
        placed(plants.broadleaf(WHITE), 390, 1040), motes()))


PLACES = {1: grand_hall, 2: living_room, 3: kitchen, 4: study, 6: glasshouse, 11: cafe,
          14: laundry, 17: concert_hall, 18: garage, 19: animal_clinic}
