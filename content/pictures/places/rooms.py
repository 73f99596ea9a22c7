"""The companions' own rooms. The middle of each is left free for him to stand in."""

from kit.palette import BLUSH, LAVENDER, MINT, ROSE, SKY, WHITE, darker, lighter
from kit.svg import path, placed, polygon, stroke
from scenery import furniture, interior, outdoors, plants, props, rugs
from scenery.paint import (BRASS, CREAM, EDGE, FLOOR, LAMPLIGHT, LEAF, PASTELS, WALNUT, WOOD,
                           backdrop, band, beam, box, disc, glow, motes, paired, repeated, spread)

# Wider than any window, because a room slides sideways when the device tilts.
_SLIDING_WIDTH = 2 * EDGE


def clock_study():
    blue = "#4B5796"
    clocks = ((-250, 190, 44, 2), (-330, 262, 30, 7), (232, 196, 34, 5), (310, 270, 46, 11),
              (400, 180, 36, 1), (-410, 170, 38, 9), (306, 392, 28, 8))
    return "".join((
        interior.wall(blue, interior.sprigs(BRASS)), interior.panelling(darker(blue, 0.3)),
        interior.cornice(WALNUT), interior.skirting(WALNUT), interior.floorboards("#946A5E"),
        placed(interior.window(240, 500, "night", "#D9CDB8"), 0, 640),
        placed(interior.curtains(340, 640, "#7484CC"), 0, 118),
        *(placed(props.clock(radius, hour=hour), x, y) for x, y, radius, hour in clocks),
        placed(props.wall_clock(), 222, 350, 0.85), rugs.clock_face("#5B6BB5"),
        placed(furniture.bookcase(170, 5), -420, 845),
        placed(props.longcase_clock(), -246, 856, 0.95),
        placed(furniture.table(290, WALNUT), 300, 870), placed(furniture.book_pile(3), 360, 700),
        placed(props.clock(26, WOOD, 3), 200, 674), placed(props.lamp(110, "#F2CF7E"), 274, 700),
        beam((0, 400), (-40, 1050), 230, 480, "#C9D4FF", 0.16), motes(18, LAMPLIGHT)))


def sunny_loft():
    rafters = paired(placed(box(0, 0, 620, 30, WOOD), 270, 70, angle=17)) + box(0, 150, 1010, 26,
                                                                                WOOD)
    photo = props.framed(70, 70, placed(props.paw("#F2994A")), WHITE)
    return "".join((
        interior.wall("#FFE3B4", interior.stripes(0.22)), interior.panelling("#FFF3DF", 150),
        interior.skirting(), interior.floorboards("#E6B581"), rafters,
        placed(interior.window(340, 370, arched=False, columns=3), 0, 600),
        placed(outdoors.bunting(50), 0, 176), placed(photo, -262, 330, angle=-5),
        placed(props.landscape(frame=WHITE), -300, 460, 0.85, 3),
        placed(furniture.shelf(170, placed(furniture.books(90, 3), -30)
                               + placed(props.jars(1), 52)),
               290, 380),
        rugs.rag_stripes(), placed(props.bicycle("#57B5C9"), -250, 852),
        placed(furniture.cabinet(200, "#9FD3C0", 180), 300, 846),
        placed(plants.bouquet(plants.sunflower(), SKY), 256, 668),
        placed(plants.broadleaf(), 450, 880), placed(props.dog_bed("#E8776B"), -222, 990, 0.9),
        disc(170, 1070, 17, "#C9E06A"), beam((0, 260), (-150, 1080), 330, 620, WHITE, 0.3),
        motes()))


def pastry_corner():
    return "".join((
        interior.wall("#FFDCE4", interior.stripes(0.3)), interior.tiles(500, "#D4EFE6"),
        interior.cornice(WHITE), interior.chequer("#FFF4EA", "#F6C3D0"),
        placed(interior.window(230, 290, frame=WHITE, arched=False), 0, 470),
        placed(props.gingham(280, 70, ROSE), 0, 150), placed(props.pan_rail(), -262, 350, 0.9),
        placed(furniture.shelf(220, props.jars(4), WHITE), -280, 280),
        placed(furniture.shelf(220, repeated(props.cup(MINT), (-66, 0, 66)), WHITE), 280, 280),
        placed(furniture.shelf(220, placed(props.cake("#F7D380"), -50, 0, 0.75)
                               + placed(props.jars(2), 52), WHITE), 280, 420),
        placed(furniture.cabinet(1000, "#F7B9CB", 210), 0, 850),
        placed(furniture.oven(MINT), -240, 856, 1.06), placed(props.cake(), 222, 640),
        placed(props.cake("#B98468"), 340, 640, 0.8), placed(props.jars(2), -400, 640),
        placed(props.cake(LAVENDER), -236, 640, 0.7), placed(props.gingham(70, 98, ROSE), 290, 654),
        rugs.doily(), placed(furniture.stool(ROSE), -330, 990, 1.2),
        beam((0, 230), (90, 1000), 220, 520, WHITE, 0.26), motes()))


def reading_room():
    paint = "#E4F1E6"
    ladder = stroke("M0 0L50-640M62 0L112-640" + "".join(
        f"M{i * 5.5} {-i * 70}h62" for i in range(1, 9)), WALNUT, 9)
    return "".join((
        interior.wall("#AEDCCB", interior.stripes()), interior.cornice(paint),
        interior.skirting(paint), interior.floorboards("#DDB994"),
        placed(interior.window(250, 450, frame=WHITE), 0, 620),
        placed(interior.curtains(330, 500, "#FFF4E2"), 0, 140),
        placed(furniture.cabinet(350, paint, 140), 0, 834), box(0, 668, 346, 32, "#6FBFA8", 14),
        placed(furniture.cushion(PASTELS[1]), -128, 674, angle=-8),
        placed(furniture.cushion(BLUSH), 128, 674, angle=8),
        placed(furniture.bookcase(320, 7, "#8CC4B0", 1), -336, 840),
        placed(furniture.bookcase(320, 7, "#8CC4B0", 2), 336, 840),
        placed(plants.vine(190), -196, 124), placed(plants.vine(120), 206, 124),
        placed(ladder, 220, 880), rugs.kilim("#6FBFA8"),
        placed(furniture.round_table(), -250, 950), placed(furniture.book_pile(2), -276, 794, 0.8),
        placed(props.cup(), -208, 796, 0.9), beam((0, 260), (60, 1060), 230, 520, WHITE, 0.28),
        motes()))


def garage_flat():
    pipe = stroke("M-500 96H330Q380 96 380 146V820", "#7C7488", 18) + repeated(
        box(0, 82, 14, 28, "#958DA0"), (-300, -60, 180))
    return "".join((
        interior.wall("#C4907F", interior.bricks("#B9705F")), interior.skirting("#6E6078"),
        interior.chequer("#A79DAA", "#A095A4"), pipe,
        placed(interior.window(250, 290, "dusk", outdoors.IRON, False, 4), 10, 480),
        placed(props.tool_wall(), -272, 450, 0.92), placed(props.clock(42, "#C9484F"), 256, 300),
        placed(furniture.shelf(150, placed(plants.cactus(), 0, 0, 0.68), WALNUT), 246, 540),
        placed(furniture.drawers("#C9484F"), -262, 856), placed(props.cup("#5C6E94"), -230, 642),
        placed(props.tyres(3), -440, 880), rugs.chequered_mat("#A8505A"),
        placed(furniture.sofa("#96573F", 2, ("#D9B98C",)), 300, 880),
        placed(props.pendant(200, "#4E5A6E"), -250), glow(246, 470, 150, strength=0.3),
        motes(14, LAMPLIGHT)))


def glass_walls(weather="day"):
    """An iron-framed glass shell with a garden behind it."""
    ribs = ("".join(f"M{x} {FLOOR}V300Q{x} 130 0-60" for x in spread(-490, 490, 8))
            + "M-500 300H500M-500 500H500M-500 190Q0 70 500 190")
    return "".join((
        outdoors.sky(weather, 700), outdoors.hills(660, lighter(LEAF, 0.3)),
        repeated(plants.tree(lighter(LEAF, 0.2)), (-330, 350), 760, 0.9),
        band(0, FLOOR, "#E2F7EA", opacity=0.45 if weather == "day" else 0.1),
        stroke(ribs, "#7FA99A", 13), stroke(ribs, WHITE, 8),
        interior.panelling("#DCEBD9", 140), interior.chequer("#E8BFA0", "#F0D2B6")))


def fern_room():
    return "".join((
        glass_walls(), placed(plants.hanging_pot(290), -236),
        placed(plants.hanging_pot(360, CREAM), 244),
        placed(plants.hanging_pot(190, MINT), 380), placed(plants.hanging_pot(220, CREAM), -390),
        placed(plants.hanging_pot(110, BLUSH), 90, 0, 0.8),
        placed(furniture.table(280), -290, 860), placed(props.terrarium(), -214, 690),
        placed(props.terrarium(), -310, 690, 0.75), placed(plants.potted_fern(), -400, 690, 0.7),
        placed(plants.potted_fern(MINT), -280, 870, 0.6),
        placed(plants.broadleaf(CREAM), 262, 866, 1.25),
        placed(plants.potted_fern(), 420, 890), rugs.great_leaf(),
        placed(props.watering_can("#8FB9D6"), -236, 980), placed(plants.fern(), -400, 1170, 1.5),
        placed(plants.fern(), 410, 1170, 1.4), beam((-160, 0), (120, 1000), 200, 480, WHITE, 0.3),
        motes(30)))


def piano_salon(weather="dusk"):
    moulding = path("M-76 130H76V580H-76Z", "#FFF9EE", fill_opacity=0.5, line=4, stroke=BRASS)
    return "".join((
        interior.wall("#F7E9CF", interior.sprigs(BRASS, 0.35)), interior.panelling("#FFF7E8"),
        repeated(moulding, (-290, 290)), interior.cornice(), interior.skirting(BRASS),
        interior.chequer("#FFF8EE", "#E6D2B4"),
        placed(interior.window(240, 470, weather, WHITE), 0, 700),
        placed(interior.curtains(350, 600, "#E6BE62"), 0, 200),
        repeated(props.sconce(), (-290, 290), 290),
        repeated(interior.column(766), (-430, 430), FLOOR),
        placed(props.landscape("dusk"), 290, 430, 0.8), rugs.keyboard("#B5566E"),
        placed(furniture.grand_piano("#5A4668"), -236, 890, 0.95, flip=True),
        placed(furniture.round_table(), 262, 890),
        placed(plants.bouquet(plants.blossom(ROSE, 26), WHITE), 262, 734, 0.9),
        placed(props.chandelier(120)), motes(24, LAMPLIGHT)))


def attic_observatory():
    violet = "#65539F"
    slope = (polygon([(70, 0), (EDGE, 0), (EDGE, 430)], darker(violet, 0.4))
             + stroke("M70-4L510 436M250-4L510 256", "#6F4F66", 26))
    mobile = "".join(stroke(f"M{x} 0V{drop}", BRASS, 1.5) + glow(x, drop, 50, colour, 0.5)
                     + disc(x, drop, radius, colour) for x, drop, radius, colour in
                     ((-270, 250, 19, PASTELS[5]), (-210, 190, 12, SKY), (230, 230, 16, BLUSH)))
    return "".join((
        interior.wall(violet, interior.stripes(0.05)),
        interior.panelling(darker(violet, 0.25), 160),
        interior.skirting("#6F4F66"), interior.floorboards("#86698F"),
        placed(interior.window(330, 470, "night", "#C7B5E6", columns=3), 0, 610), paired(slope),
        mobile, placed(props.star_chart(), 268, 420, 0.9, 3),
        placed(props.star_chart(), -290, 400, 0.7, -6),
        rugs.star_map("#5B4CA3"), placed(furniture.bookcase(230, 2, "#6F4F66"), 310, 850),
        placed(props.globe(LAVENDER), 250, 616), placed(props.lamp(80), 370, 616, 0.8),
        placed(props.telescope(), -250, 900, 1.05), placed(furniture.book_pile(5), -410, 930),
        beam((0, 330), (0, 1080), 300, 560, "#D9CCFF", 0.18), motes(22, LAVENDER)))


ROOMS = {101: clock_study, 102: sunny_loft, 103: pastry_corner, 104: reading_room,
         105: garage_flat, 106: fern_room, 107: piano_salon, 108: attic_observatory}


def bake(pack):
    for companion, draw in ROOMS.items():
        room = draw()
        pack.picture(f"pic/house/{companion}_1.jpg", backdrop(room, _SLIDING_WIDTH))
        pack.picture(f"pic/qingjing/bgimage/bg020{companion}.jpg", backdrop(room))
