"""The keepsake box of each finished story series, and what pops out of it."""

from baker.picture import Picture
from cast import CAST
from kit import ui
from kit.icons import icon, icon_picture
from kit.palette import GOLD, MINT, PAPER, PLUM, WHITE, lighter
from kit.shapes import polar, scallop_outline, sparkle
from kit.svg import circle, ellipse, path, placed, rect, shaded
from pictures.room import treasure

FOLDER = "pic/qingjing/qingjinglayer"
KEEPSAKES = {
    80100: {101: "clock", 102: "sun", 103: "cake", 104: "book", 105: "gear", 106: "flower",
            107: "music", 108: "moon"},
    80200: {101: "key", 102: "camera", 103: "cup"},
    80300: {104: "pencil"},
}
# The number of a two-frame effect: its size and the icon of each frame.
EFFECTS = {110: ((100, 84), "question", "heart"), 120: ((114, 80), "key", "gift"),
           210: ((72, 62), "music", "heart"), 220: ((72, 60), "key", "gift")}


def _footing(series):
    """Only the first series' box stands on the floor; the others float on a cloud."""
    if series == min(KEEPSAKES):
        return ellipse(58, 106, 52, 8, PLUM, opacity=0.25)
    puffs = ((14, 98, 12), (102, 98, 12), (28, 102, 12), (88, 102, 12), (48, 103, 11),
             (68, 103, 11))
    return "".join(circle(*puff, WHITE, line=line) for line in (3, 0) for puff in puffs)


def _keepsake_box(series, colour, symbol):
    return Picture(116, 116, _footing(series) + icon("bow", 58, 24, 54, GOLD)
                   + rect(14, 46, 88, 60, shaded(colour), 8, line=3)
                   + rect(16, 48, 84, 56, ui.dots(step=16), 6)
                   + rect(7, 30, 102, 22, shaded(lighter(colour)), 7, line=3)
                   + path(scallop_outline(58, 77, 27), PAPER, line=2.5) + icon(symbol, 58, 77, 36))


def _thought(size, symbol):
    width, height = size
    return ui.over(ui.bubble(width, height, radius=20),
                   icon(symbol, width / 2, (height - 21) / 2 + 1, (height - 24) * 0.8))


def _glitter(frame):
    return Picture(160, 136, "".join(
        sparkle(*polar(36 + 9 * ((i + frame) % 3), 51 * i + 17 * frame, 80, 68),
                7 + 3 * ((i + frame) % 3), WHITE if i % 2 else GOLD, halo=True) for i in range(7)))


def bake(pack):
    def add(name, picture):
        pack.picture(f"{FOLDER}/reward/qj_reward_{name}.png", picture)

    for series, symbols in KEEPSAKES.items():
        for companion, symbol in symbols.items():
            add(f"{companion}_{series}", _keepsake_box(series, CAST[companion].colour, symbol))
    for number, (size, *symbols) in EFFECTS.items():
        for frame, symbol in enumerate(symbols):
            add(number + frame, _thought(size, symbol))
    for frame in range(3):
        add(f"light{frame}", _glitter(frame))
    for kind, symbol in enumerate(("coin", "diamond", "energy"), 1):
        add(f"type{kind}", icon_picture(symbol, 48))
    add("type4", ui.badge(48, "EXP", MINT))
    pack.picture(f"{FOLDER}/baoxiang/qj_baoxing_1.png",
                 Picture(68, 64, placed(treasure.chest(), 34, 31, 0.68)))
