"""The chapter list: its board and tabs, the six chapter cards, and the panel of one chapter."""

from baker.picture import Picture
from kit import ui
from kit.icons import icon
from kit.palette import BLUSH, GOLD, LAVENDER, MINT, PAPER, PLUM, ROSE, SKY, WHITE, darker, lighter
from kit.shapes import heart_outline, scallop_outline
from kit.svg import circle, clipped, gradient, path, placed, rect, text
from pictures.places import story_indoors, story_outdoors

FOLDER = "pic/qingjing/qingjinglayer"
SERIES = ("管家篇", "醫生篇", "職場篇")
# Numeral, motto, colour and the place seen on the card.
CHAPTERS = (
    ("一", "初次相遇", ROSE, 1),
    ("二", "漸漸熟悉", GOLD, 11),
    ("三", "悄悄靠近", MINT, 12),
    ("四", "心事重重", LAVENDER, 10),
    ("五", "真心話語", SKY, 13),
    ("六", "兩人的約定", ROSE, 15),
)

# The tutorial's tap areas depend on these two sizes.
BOARD = (610, 790)
CARD = (538, 196)
# The list cuts this much off the top of its first card, so every card leaves it empty.
CARD_HEADROOM = 20
STRIP = (510, 204)

_PLACES = story_indoors.PLACES | story_outdoors.PLACES


def _card(numeral, motto, colour, place):
    width, height = CARD
    shape = (4, CARD_HEADROOM + 2, width - 8, height - CARD_HEADROOM - 10)
    tint = lighter(colour, 0.7)
    veil = gradient(tint, tint, (tint, 0.75), (tint, 0), (tint, 0), (tint, 0), towards=(1, 0))
    scene = placed(_PLACES[place](), 330, -110, 0.44) + rect(*shape, veil)
    return Picture(width, height, ui.shadow(*shape, 20) + clipped(scene, rect(*shape, WHITE, 20))
                   + ui.stitches(12, shape[1] + 8, width - 24, shape[3] - 16, 14, WHITE, 0.9)
                   + rect(*shape, "none", 20, line=3)
                   + ui.lettering(f"第{numeral}章", 132, 80, 52, darker(colour, 0.05))
                   + ui.divider(132, 124, 180) + text(motto, 132, 152, 26))


def _passed_seal():
    return Picture(104, 104, placed(
        path(scallop_outline(0, 0, 48, 14), gradient(lighter(GOLD), GOLD), line=3)
        + circle(0, 0, 37, PAPER, line=1.5) + icon("heart", 0, -11, 38)
        + ui.caption("已通關", 0, 20, 22), 52, 52, angle=-10))


def _open_seal():
    return Picture(104, 104,
                   circle(52, 52, 44, PLUM, fill_opacity=0.6, stroke=WHITE, stroke_width=2)
                   + path(heart_outline(52, 41, 34), line=2.5, stroke=BLUSH, stroke_dasharray="4 5")
                   + text("未通關", 52, 70, 19, WHITE))


def _reward_strip():
    """The game lays three prizes and the chapter's picture over the captions."""
    width, height = STRIP
    columns = [(width / 5 * n - 20, words) for n, words in enumerate(("金幣", "鑽石", "經驗"), 1)]
    doilies = (path(scallop_outline(x, height * 0.43, 44), BLUSH) for x, _ in columns)
    captions = (text(words, x, 148, 21) for x, words in [*columns, (width * 0.8, "回憶相片")])
    return ui.over(ui.card(width, height, radius=22), *doilies, *captions,
                   text("本章可能獲得的獎勵", width / 2, 175, 16, darker(ROSE)))


def _collection_bar():
    return Picture(170, 72, ui.plate(150, 42, opacity=1).at(18, 26)
                   + icon("picture", 38, 40, 52, angle=-8))


def _description_bubble():
    return Picture(640, 252, ui.bubble(440, 188, "left", 0.35, ui.NIGHT).at(186, 32))


def bake(pack):
    pictures = {
        "bg": ui.panel(*BOARD, dark=True),
        "title_bg": ui.plate(148, 62, opacity=0.9),
        "unCross": _passed_seal(),
        "Cross": _open_seal(),
        "chInfo_bg": _reward_strip(),
        "cg_tiao": _collection_bar(),
        "dia_bg": _description_bubble(),
    }
    for number, name in enumerate(SERIES, 1):
        pictures[f"s{number}_normal"] = ui.button(134, 50, name, colour=LAVENDER)
        pictures[f"s{number}_selected"] = ui.button(134, 50, name, "heart")
    for number, chapter in enumerate(CHAPTERS, 1):
        pictures[f"kuang_bg{number}"] = _card(*chapter)
    for name, picture in pictures.items():
        pack.picture(f"{FOLDER}/qj_{name}.png", picture)

    buttons = {"dirDown": ui.arrow_button(80, "down"), "dirUp": ui.arrow_button(72, "up", LAVENDER),
               "chapterStart": ui.round_button(112, "play", words="開始")}
    for name, picture in buttons.items():
        ui.add_button(pack, f"{FOLDER}/qj_{name}_{{}}.png", picture)
