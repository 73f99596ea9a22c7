"""The ranking's board, tabs and rows."""

from baker.picture import Picture
from kit import ui
from kit.icons import icon
from kit.palette import BLUSH, GOLD, LAVENDER, MINT, PLUM, ROSE, SKY, darker, lighter
from kit.svg import rect, text

FOLDER = "pic/paihang"
TABS = {"zhili": ("智力榜", "bulb"), "meili": ("魅力榜", "heart")}
MEDALS = (GOLD, "#B8C4D6", "#E0A273")
COLUMNS = {"名次": 90, "玩家": 240, "分數": 450, "紙條": 550}


def _board():
    """The dark band lies under the player's own rank."""
    heads = "".join(text(words, x, 252, 22, darker(ROSE, 0.3)) for words, x in COLUMNS.items())
    return Picture(640, 880, ui.panel(624, 868, "排行榜").at(8, 12)
                   + rect(42, 164, 556, 62, PLUM, 18, line=2, stroke=BLUSH) + heads)


def _strip(colour):
    return Picture(560, 50, rect(2, 4, 556, 46, colour, 12))


def _medal_strip(place, colour):
    return ui.over(_strip(lighter(colour, 0.55)), icon("crown", 98, 27, 32, colour, angle=12),
                   ui.centred(ui.badge(46, str(place), colour), 50, 27))


def bake(pack):
    def add(name, picture):
        pack.picture(f"{FOLDER}/ph_{name}.png", picture)

    add("bgimage", _board())
    for name, (words, symbol) in TABS.items():
        add(f"{name}_normal", ui.button(196, 62, words, symbol, LAVENDER, 18))
        add(f"{name}_selected", ui.button(196, 62, words, symbol, ROSE, 18))
    for place, colour in enumerate(MEDALS, 1):
        add(f"box_{place}", _medal_strip(place, colour))
    add("box_4", _strip(lighter(BLUSH, 0.25)))
    for name, button in (("game", ui.button(132, 52, "挑戰", "palette", MINT)),
                         ("zhitiao", ui.button(62, 40, "", "pencil", LAVENDER)),
                         ("tishi", ui.padded(ui.round_button(40, "question", SKY), 40, 46))):
        ui.add_button(pack, f"{FOLDER}/ph_{name}_{{}}.png", button)
