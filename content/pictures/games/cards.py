"""The hint that opens each mini-game and the card that ends it."""

from baker.picture import Picture
from kit import ui
from kit.icons import icon
from kit.palette import BLUSH, GOLD, LAVENDER, PAPER, PLUM, ROSE, SKY, WHITE
from kit.shapes import scallop_outline, sparkle
from kit.svg import circle, gradient, path, rect, shaded, stroke, text

HINTS = {
    "sleep": ("moon", "守護好夢", "點一下飛過的小幽靈，", "別吵醒他！點畫面開始"),
    "housework": ("broom", "大掃除", "按 ← → 鍵或拖著他走，", "接住衣物，別接到炸彈！"),
    "eat": ("bowl", "開飯囉", "快速連點餐點，", "在時間內全部吃光！"),
    "bath": ("bath", "洗香香", "按住刷子來回刷，", "把泡泡通通刷乾淨！"),
    "ooxx": ("music", "一起搖擺", "搖一搖（空白鍵）打拍子，", "讓他越跳越起勁！"),
}
CHEER = (("挑", ROSE), ("戰", GOLD), ("成", SKY), ("功", LAVENDER))


def lifted(picture):
    """High on its canvas, so that a hint clears the bath brush in the middle of the window."""
    return Picture(picture.width, picture.height + 80, picture.body)


def hint(symbol, name, *lines):
    doily = path(scallop_outline(76, 87, 64, 14), shaded(BLUSH), line=2.5)
    return Picture(520, 180, doily + icon(symbol, 76, 87, 82)
                   + ui.lettering(name, 168, 44, 38, anchor="start")
                   + "".join(text(line, 164, 96 + 38 * row, 28, WHITE, anchor="start")
                             for row, line in enumerate(lines)))


def end_backdrop():
    """A lace-edged sash across the widest window."""
    width, height, edge = 860, 400, 22
    lace = "".join(circle(x, y, 15, BLUSH) + circle(x, y + inwards, 3, ROSE)
                   for x in range(10, width + 15, 28)
                   for y, inwards in ((edge, -7), (height - edge, 7)))
    sash = (0, edge, width, height - 2 * edge)
    seams = stroke(f"M0 {edge + 12}H{width}M0 {height - edge - 12}H{width}", BLUSH, 2,
                   stroke_dasharray="7 7")
    return Picture(width, height, lace + rect(*sash, gradient(ui.NIGHT, PLUM))
                   + rect(*sash, ui.dots(BLUSH, 0.08)) + seams
                   + ui.centred(ui.glow(760, 250, ROSE), width / 2, 155))


def end_stars():
    """Lies over the finished card, so it keeps clear of the words."""
    stars = ((40, 62, 44, -15), (598, 56, 50, 12), (168, 44, 26, 20), (470, 42, 28, -10),
             (44, 318, 34, 10), (594, 322, 38, -18))
    glints = ((100, 38, 12), (320, 52, 16), (536, 84, 10), (88, 352, 12), (548, 356, 13))
    sky = Picture(640, 400, "".join(icon("star", x, y, size, angle=angle)
                                    for x, y, size, angle in stars)
                  + "".join(sparkle(*glint, halo=True) for glint in glints))
    return ui.over(ui.padded(sky, 640, 520), ui.centred(ui.tag(220, 46, "點畫面繼續"), 320, 492))


def mood_up():
    return Picture(220, 44, icon("heart", 24, 22, 36) + text("心情變好了", 116, 22, 27, PAPER)
                   + icon("arrow", 202, 22, 30, GOLD, angle=-90))


def bake(pack):
    pack.picture("pic/common/games_yd_bg.png", lifted(ui.panel(590, 220, dark=True)))
    for game, wording in HINTS.items():
        pack.picture(f"pic/common/games_yd_{game}.png", lifted(hint(*wording)))
    pack.picture("pic/common/games_s_bg.png", end_backdrop())
    for place, (word, colour) in enumerate(CHEER, 1):
        pack.picture(f"pic/common/games_s_word{place}.png",
                     Picture(156, 160, ui.lettering(word, 78, 76, 116, colour)))
    for name, words in (("bg2", ""), ("bg3", "謝謝你來陪他玩！")):
        pack.picture(f"pic/common/games_s_{name}.png",
                     ui.over(Picture(480, 96), ui.ribbon(480, 80, words).at(0, 16)))
    pack.picture("pic/common/games_s_star.png", end_stars())
    pack.picture("pic/common/games_mood_up.png", mood_up())
