"""The achievements board, its tabs and its rows."""

from baker.picture import Picture
from kit import ui
from kit.icons import icon, icon_picture
from kit.palette import BLUSH, GOLD, LAVENDER, MINT, PAPER, PLUM, ROSE, WHITE
from kit.svg import placed, rect
from pictures.room import treasure

TABS = {"coin": "金幣", "energy": "體力", "diamond": "鑽石"}
DIAMOND_PILES = {"little": treasure.diamond_pair, "big": treasure.diamond_heap,
                 "large": treasure.diamond_chest}


def _board():
    """Its height puts the first row's button under the tutorial's hand."""
    shelf = rect(27, 206, 546, 664, BLUSH, 16, opacity=0.7)
    heading = (icon("trophy", 150, 84, 66, angle=-10) + icon("medal", 450, 84, 66, angle=10)
               + ui.lettering("成就獎勵", 300, 80, 50))
    return ui.over(ui.panel(600, 940), shelf, heading, ui.divider(300, 893, 460))


def _row():
    """The three lines of text sit low, so a trimming fills the top."""
    return ui.over(ui.card(536, 145, ui.NIGHT, stitched=False), ui.divider(273, 19, 300, BLUSH))


def _status(words, symbol, colour):
    return ui.round_button(108, symbol, colour, words)


def bake(pack):
    def add(name, picture):
        pack.picture(f"pic/achievement/cj_{name}.png", picture)

    add("plate", _board())
    for symbol, words in TABS.items():
        add(f"button_{symbol}_normal", ui.tab(176, 72, words, symbol))
        add(f"button_{symbol}_selected", ui.tab(176, 72, words, symbol, active=True))
    add("item_plate", _row())
    add("elem_text_bar", Picture(306, 31, rect(0, 0, 306, 31, PLUM, 12, opacity=0.75)))
    add("elem_icon", ui.over(ui.card(124, 124, PAPER, radius=30),
                             ui.centred(ui.glow(100, colour=GOLD), 62, 59)))
    add("coin", icon_picture("coin", 84))
    add("energy", icon_picture("energy", 84))
    for name, draw in DIAMOND_PILES.items():
        add(f"gold_{name}", Picture(88, 88, placed(draw(), 44, 44, 0.84)))
    add("status_achieve", _status("領取", "gift", ROSE))
    add("status_unachieve", _status("未達成", "hourglass", LAVENDER))
    add("status_taken", ui.over(ui.badge(108, colour=MINT), icon("tick", 54, 42, 44, WHITE),
                                ui.caption("已領取", 54, 76, 22, MINT)))
