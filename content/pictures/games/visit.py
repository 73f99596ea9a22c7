"""The name plate and the prank panel of a friend's home."""

from baker.picture import Picture
from kit import ui
from kit.icons import icon
from kit.palette import BLUSH, GOLD, LAVENDER, MINT, ROSE, SKY
from kit.svg import circle, placed, shaded
from pictures.room.pranks import cream_pie, dollop, streamer

ICONS = (
    ("bianbian", "便便", GOLD, placed(dollop(), scale=0.95)),
    ("chuochuo", "戳戳", SKY, icon("hand", 0, 0, 52, angle=-35)),
    ("paipai", "派派", MINT, placed(cream_pie(), scale=0.8)),
    ("tiaotiao", "條條", BLUSH, placed(streamer(ROSE), scale=0.64, angle=25)),
)


def prank_icon(name, colour, drawing):
    return Picture(90, 95, ui.round_button(88, colour=colour).at(1, 0) + placed(drawing, 45, 37)
                   + ui.centred(ui.tag(64, 28, name), 45, 80))


def bake(pack):
    pack.picture("pic/haoyou/hy_mingzi_kuang.png", ui.plate(300, 50))
    ui.add_button(pack, "pic/tricky/zg_tricky_{}.png",
                  ui.icon_button(112, 116, "smile", "惡作劇", LAVENDER))
    for stem, *look in ICONS:
        pack.picture(f"pic/tricky/zg_{stem}.png", prank_icon(*look))
    # The game centres this well to the right of the count that it is to lie under.
    pack.picture("pic/tricky/r_dot_normal.png",
                 Picture(90, 28, circle(13.7, 14, 12, shaded(ROSE), line=1.5)))
