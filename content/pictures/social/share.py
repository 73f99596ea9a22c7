"""The share dialog."""

from baker.picture import Picture
from kit import ui
from kit.icons import icon
from kit.palette import GOLD, LAVENDER, MINT, PLUM, SKY
from kit.svg import text

FOLDER = "pic/share"
TARGETS = {"weixin": ("chat", MINT), "tengxun": ("star", SKY), "xinlang": ("megaphone", GOLD)}


def _box():
    """The targets sit on its upper edge, at the right."""
    sheet = ui.panel(620, 340).at(0, 30)
    return ui.over(Picture(620, 370), sheet, ui.centred(ui.ribbon(280, 72, "分享到"), 240, 44),
                   icon("trophy", 124, 172, 116, angle=-8), icon("sparkles", 186, 122, 40),
                   text("今天的表現真不錯！", 380, 150, 32, PLUM),
                   text("把好消息告訴朋友吧", 372, 200, 32, PLUM))


def bake(pack):
    pack.picture(f"{FOLDER}/fx_box.png", _box())
    ui.add_button(pack, f"{FOLDER}/fx_btn_cancel_{{}}.png",
                  ui.button(140, 64, "取消", colour=LAVENDER))
    for name, (symbol, colour) in TARGETS.items():
        target = ui.round_button(64, symbol, colour)
        pack.picture(f"{FOLDER}/fx_btn_{name}_normal.png", ui.disabled(target))
        pack.picture(f"{FOLDER}/fx_btn_{name}_selected.png",
                     ui.over(target, icon("tick", 50, 50, 26)))
