"""The boxes, buttons, scroll bars and digit strips of the widget kit."""

from baker.picture import Picture
from kit import ui
from kit.icons import icon
from kit.palette import BLUSH, GOLD, LAVENDER, MINT, PAPER, PLUM, ROSE, SKY, WHITE, lighter, mix
from kit.shapes import heart_outline, polar, sparkle
from kit.svg import circle, clipped, path, placed, polygon, rect, shaded

BOX_BUTTON = (140, 64)
BOX_BUTTONS = {
    "common/gw_btn_done": ("確定", ROSE),
    "common/gw_btn_cancel": ("取消", LAVENDER),
    "common/gw_btn_agree": ("同意", ROSE),
    "common/gw_btn_accept": ("接受", ROSE),
    "common/gw_btn_refuse": ("拒絕", SKY),
    "common/gw_btn_return": ("回贈", MINT),
    "common/gw_btn_delete": ("刪除", LAVENDER),
    "common/ly_btn_begin": ("好的", ROSE),
    "common/ly_btn_late": ("稍後", LAVENDER),
    "share/fx_btn_ok": ("確定", ROSE),
}
GLINT_FRAMES = 9
SPINNER_FRAMES = 8
FIELD_HEIGHT = 46

DIGIT_STRIPS = {
    "base/ly_num_coin2": ui.digit_strip(18, 20, GOLD),
    "base/ly_num_gold2": ui.digit_strip(18, 20, lighter(SKY)),
    "base/ly_num_level": ui.digit_strip(18, 26, WHITE, "1234567890"),
    "base/ly_pingjia_coin": ui.digit_strip(18, 26, GOLD),
    "ui_component/liveup/ui_gold_number": ui.digit_strip(82, 120, GOLD),
}


def button_glint(frame):
    """A band of light crossing a box button; the first and last frames are clear."""
    width, height = BOX_BUTTON
    if frame in (1, GLINT_FRAMES):
        return Picture(width, height)
    progress = (frame - 1) / (GLINT_FRAMES - 1)
    band = "".join(polygon([(x + 14, 0), (x + 14 + across, 0), (x - 14 + across, height),
                            (x - 14, height)], WHITE, opacity=0.5)
                   for x, across in ((0, 16), (-12, 6)))
    face = rect(5, 4, width - 10, height - 15, WHITE, (height - 15) / 2)
    twinkle = sparkle(width - 20, 14, 13 * (1 - abs(progress - 0.625) * 1.8), halo=True)
    return Picture(width, height, clipped(placed(band, width * progress), face) + twinkle)


def spinner(frame):
    """A ring of hearts, the largest of which walks round it."""
    size = 150
    middle = size / 2
    hearts = ""
    for place in range(SPINNER_FRAMES):
        age = (frame - 1 - place) % SPINNER_FRAMES / SPINNER_FRAMES
        turn = 360 * place / SPINNER_FRAMES
        heart = path(heart_outline(0, 0, 36 - 22 * age), mix(ROSE, PAPER, age), line=2,
                     stroke=WHITE, opacity=1 - 0.6 * age)
        hearts += placed(heart, *polar(52, turn, middle, middle), angle=turn)
    return Picture(size, size, hearts + sparkle(middle, middle, 15 + 4 * (frame % 2), GOLD))


def hint_sign():
    return ui.over(Picture(136, 60), ui.centred(ui.tag(118, 42, "", GOLD), 76, 32),
                   ui.caption("提示", 88, 32, 26, GOLD), icon("bulb", 28, 30, 56, angle=-12))


def drop_down_arrow():
    return ui.over(Picture(47, FIELD_HEIGHT),
                   rect(2, 2, 43, FIELD_HEIGHT - 4, shaded(ROSE), 12, line=2, stroke=BLUSH),
                   icon("chevron", 23.5, FIELD_HEIGHT / 2, 28, angle=90))


def scroll_thumb(colour):
    return Picture(12, 48, rect(1, 1, 10, 46, colour, 5, line=1.5, stroke=WHITE))


def reel_prize(name):
    """Small enough to rest off centre in the reel's window."""
    size = 104
    return ui.over(ui.glow(size, colour=lighter(GOLD, 0.6)), icon(name, size / 2, size / 2, 90),
                   sparkle(90, 16, 11), circle(12, 84, 3, WHITE))


def bake_boxes(pack):
    pack.picture("pic/common/gw_box_message.png", ui.panel(590, 340, dark=True))
    pack.picture("pic/common/ly_box.png", ui.panel(610, 310, dark=True, frame=LAVENDER))
    pack.picture("pic/common/rw_tishi.png", hint_sign())
    for name, (words, colour) in BOX_BUTTONS.items():
        ui.add_button(pack, f"pic/{name}_{{}}.png", ui.button(*BOX_BUTTON, words, colour=colour))
    ui.add_button(pack, "pic/sc/sc_close_{}.png", ui.close_button())
    ui.add_button(pack, "pic/sc/sc_back_{}.png", ui.back_button(83, 80))
    pack.sheet("pic/common/gw_btn_done.plist", {f"gw_btn_done{frame}.png": button_glint(frame)
                                                for frame in range(1, GLINT_FRAMES + 1)})
    pack.sheet("pic/common/loading.plist", {f"load{frame}.png": spinner(frame)
                                            for frame in range(1, SPINNER_FRAMES + 1)})


def bake_lists(pack):
    pack.picture("pic/information/data_body.png",
                 ui.plate(400, FIELD_HEIGHT, "#3A1B3A", 1, 13, LAVENDER))
    pack.picture("pic/information/data_head.png",
                 ui.plate(100, FIELD_HEIGHT, ui.NIGHT, 1, 13, LAVENDER))
    pack.picture("pic/information/DropDown_entity.png", ui.plate(60, 60, ui.NIGHT, 1, 13))
    ui.add_button(pack, "pic/information/DropDown_{}.png", drop_down_arrow())
    pack.picture("pic/haoyou/hy_scrollBar_Bg.png",
                 Picture(12, 48, rect(2, 0, 8, 48, PLUM, 4, opacity=0.35)))
    pack.picture("pic/haoyou/hy_scrollBar.png", scroll_thumb(ROSE))
    pack.picture("pic/qingjing/qingjinglayer/qj_scrollBar.png", scroll_thumb(GOLD))


def bake(pack):
    bake_boxes(pack)
    bake_lists(pack)
    for name, strip in DIGIT_STRIPS.items():
        pack.picture(f"pic/{name}.png", strip)
    for name, prize in (("coin", "coin"), ("gold", "diamond"), ("energy", "energy")):
        pack.picture(f"pic/qingjing/qingjinglayer/baoxiang/qj_jiangli_{name}.png",
                     reel_prize(prize))
