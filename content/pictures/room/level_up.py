"""The level-up celebration, and the panels and marks that other dialogs borrow from it."""

from baker.picture import Picture
from kit import ui
from kit.icons import icon, icon_picture
from kit.palette import BLUSH, GOLD, LAVENDER, MINT, PLUM, ROSE, SKY, WHITE, darker, lighter
from kit.shapes import polar, scallop_outline, sparkle, star_outline
from kit.svg import circle, ellipse, group, path, placed, rect, shaded, stroke, text

FOLDER = "pic/ui_component/liveup"
FESTIVE = (ROSE, GOLD, MINT, SKY, LAVENDER)
FIREWORK_FRAMES = 14


def _badge():
    middle = 130
    studs = "".join(circle(*polar(101, 20 * i, middle, middle), 3.5, WHITE) for i in range(18))
    return Picture(260, 260, path(scallop_outline(middle, middle, 124, 18), shaded(GOLD), line=4)
                   + circle(middle, middle, 92, shaded(ui.NIGHT), line=4) + studs
                   + circle(middle, middle, 82, "none", line=2, stroke=GOLD,
                            stroke_dasharray="6 7"))


def _rainbow():
    """Broken rings, so that their turning shows."""
    return Picture(380, 380, "".join(
        circle(190, 190, 182 - 11 * i, "none", line=9, stroke=colour, opacity=0.75,
               stroke_dasharray=f"{(182 - 11 * i) * 1.57:.1f} {(182 - 11 * i) * 0.524:.1f}")
        for i, colour in enumerate(FESTIVE)))


def _star_spray():
    """Fans out from the lower right corner."""
    stars = ((40, 60, 24), (104, 30, 16), (28, 140, 17), (96, 108, 20), (156, 72, 13),
             (78, 178, 12), (150, 148, 10))
    trails = "".join(stroke(f"M225 215Q{x + 70} {y + 20} {x} {y}", WHITE, 2, opacity=0.4)
                     for x, y, _ in stars)
    return Picture(230, 220, trails + "".join(
        path(star_outline(x, y, radius), shaded(FESTIVE[i % len(FESTIVE)]), line=2.5)
        for i, (x, y, radius) in enumerate(stars)))


def _horn():
    """Its bell points up and left, clear of the badge that hides its mouthpiece."""
    banner = path("M-28 4H16V50L-6 38-28 50Z", shaded(ROSE), line=3) + icon("star", -6, 22, 22)
    tube = path("M90-5H-20Q-62-6-88-36V36Q-62 6-20 5H90Z", shaded(GOLD), line=3.5)
    bell = ellipse(-88, 0, 11, 36, darker(GOLD, 0.3), line=3.5)
    return Picture(260, 190, placed(banner + tube + bell, 112, 86, angle=24))


def _firework(frame):
    age = frame / FIREWORK_FRAMES
    reach = 84 * (1 - (1 - age) ** 2.5)
    sparks = ""
    for i in range(15):
        colour, length = lighter(FESTIVE[i % len(FESTIVE)]), reach * (1, 0.72, 0.88)[i % 3]
        tail = polar(length * (0.3 + 0.65 * age), 24 * i, 100, 96 + 8 * age * age)
        tip = polar(length, 24 * i, 100, 96 + 10 * age * age)
        sparks += (stroke("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*tail, *tip), colour, 5 - 3 * age)
                   + sparkle(*tip, 10 - 4 * age, WHITE if i % 2 else colour))
    return Picture(200, 200, group(sparks, opacity=min(1.0, 2.6 * (1.04 - age))))


def _select_bar(colour):
    return Picture(440, 58, rect(2, 2, 436, 54, shaded(colour), 22, line=2.5, stroke=BLUSH))


def _energy_caption():
    return ui.over(ui.plate(280, 52, PLUM, 1, rim=GOLD), icon("energy", 42, 26, 38),
                   ui.caption("體力已全部恢復", 156, 26, 26, PLUM))


def bake(pack):
    def add(name, picture):
        pack.picture(f"{FOLDER}/ui_{name}.png", picture)

    add("plat_1", ui.panel(640, 360, dark=True))
    add("plat_2", ui.card(500, 220, lighter(ui.NIGHT, 0.08), radius=26))
    add("badge", _badge())
    add("ribbon", ui.ribbon(460, 104))
    add("text_levelup", Picture(300, 130, text("等級提升", 150, 88, 48, lighter(GOLD, 0.4), PLUM)))
    add("text_energy_full", _energy_caption())
    add("light_1_1", ui.rays(560, GOLD, 12))
    add("light_2_1", ui.rays(440, BLUSH, 20))
    add("rainbow", _rainbow())
    add("color_stars", _star_spray())
    add("horn", _horn())
    add("right", icon_picture("tick", 60))
    add("wrong", icon_picture("cross", 60, colour=ROSE))
    add("select_bar_normal", _select_bar(darker(ui.NIGHT, 0.6)))
    add("select_bar_selected", _select_bar(darker(ROSE, 0.25)))
    ui.add_button(pack, FOLDER + "/ui_btn_take_{}.png", ui.button(210, 70))
    for frame in range(1, FIREWORK_FRAMES + 1):
        pack.picture(f"{FOLDER}/firework/ui_firework_{frame}.png", _firework(frame))
    pack.picture("pic/score/levelup/rw_backlight_1.png", ui.rays(620, GOLD, 12))
    pack.picture("pic/score/levelup/rw_backlight_2.png", ui.rays(500, BLUSH, 18))

    for name, symbol in (("jinbi", "coin"), ("yuanbao", "diamond")):
        pack.picture(f"pic/shopping/gj_{name}.png",
                     ui.over(ui.plate(120, 32), icon(symbol, 17, 16, 28)))
    pack.picture("pic/shopping/gj_yifukuang.png", Picture(
        130, 130, rect(5, 5, 120, 120, "none", 18, line=8)
        + rect(5, 5, 120, 120, "none", 18, line=4, stroke=GOLD)
        + ui.centred(ui.badge(46, symbol="hanger"), 106, 24)))
