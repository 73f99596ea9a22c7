"""The mailbox, the notes list, the five note papers and the note writer."""

from baker.picture import Picture
from kit import ui
from kit.icons import icon
from kit.palette import BLUSH, GOLD, LAVENDER, MINT, PAPER, PLUM, ROSE, SKY, darker, lighter
from kit.svg import gradient, group, rect, stroke, text

FOLDER = "pic/email"
CELL = (102, 130)
TABS = {"yj": ("郵件", "mail"), "e_zhitiao": ("紙條", "note")}
BUTTONS = {
    "e_lingqu": ui.button(92, 54, "領取"),
    "e_shanchu": ui.button(92, 54, "刪除", colour=LAVENDER),
    "zt_chakan": ui.button(92, 54, "查看"),
    "zt_revert": ui.button(140, 58, "回覆", "pencil"),
    "zt_send": ui.button(140, 58, "送出", "mail"),
    "zt_cancel": ui.button(140, 58, "取消", colour=LAVENDER),
}
# Name, colour and the ornaments of its margins, from the free paper to the dearest.
PAPERS = (("素箋", "#E9D5BC", ("pencil", "cup")),
          ("花語", lighter(ROSE, 0.4), ("flower", "rose")),
          ("星夜", SKY, ("moon", "star")),
          ("午茶", MINT, ("cake", "cup")),
          ("金箋", GOLD, ("crown", "diamond")))


def _row(colour):
    """Drawn flat, since the game stretches it to one and a half times its height."""
    card = ui.card(552, 78, colour, stitched=False)
    # The game centres the row 5 to the left of the board's middle.
    return Picture(562, 52, group(card.at(10, 0), transform=f"scale(1 {52 / 78:.4f})"))


def _paper(colour, ornaments):
    """The text takes the middle 336 of its width, and buttons its foot."""
    first, second = ornaments
    margins = (icon(first, 44, 50, 54, angle=-14) + icon(second, 44, 326, 48, angle=10)
               + icon(first, 436, 326, 48, angle=12))
    return Picture(480, 380, ui.shadow(4, 3, 472, 368, 18)
                   + rect(4, 3, 472, 368, colour, 18, line=3)
                   + rect(6, 5, 468, 364, ui.stripes(opacity=0.35), 16)
                   + rect(18, 17, 444, 340, lighter(colour, 0.86), 10)
                   + rect(18, 17, 444, 340, ui.dots(colour, 0.25), 10)
                   + ui.stitches(26, 25, 428, 324, 6, darker(colour, 0.2)) + margins)


def _paper_sample(name, colour, ornaments):
    """The game writes the price beside the diamond."""
    lines = stroke("M46 30H80M46 44H80", darker(colour, 0.2), 2, opacity=0.6)
    return Picture(*CELL, rect(12, 10, 78, 78, lighter(colour, 0.7), 8, line=4, stroke=colour)
                   + lines + icon(ornaments[0], 30, 34, 30, angle=-10)
                   + ui.caption(name, 51, 70, 20, colour)
                   + ui.centred(ui.plate(82, 28, PLUM, 1), 52, 105) + icon("diamond", 36, 105, 22))


def _writing_desk():
    """Tall enough to hide the mailbox's tabs, and thin-rimmed to leave room for the samples."""
    top = (2, 26, 510, 652)
    desk = (rect(*top, gradient(lighter(LAVENDER, 0.35), LAVENDER), 22, line=4)
            + rect(*top, ui.dots(opacity=0.25), 22))
    return Picture(514, 680, desk + ui.centred(ui.ribbon(280, 72, "寫紙條"), 257, 38)
                   + text("挑一張喜歡的信紙吧", 257, 112, 26, PLUM))


def _bake_lists(add):
    add("e_bgkuang", ui.panel(598, 625, dark=True))
    for name, (words, symbol) in TABS.items():
        add(f"{name}_normal", ui.button(210, 62, words, symbol, darker(LAVENDER, 0.25), 18))
        add(f"{name}_selected", ui.button(210, 62, words, symbol, ROSE, 18))
    for name, colour in (("yjk", darker(ROSE, 0.6)), ("ztk", darker(LAVENDER, 0.62))):
        add(f"{name}_normal", _row(colour))
        add(f"{name}_selected", _row(darker(colour, 0.5)))
    for name, symbol in (("e_new", "mail"), ("e_notread", "note")):
        add(name, Picture(64, 60, icon(symbol, 32, 32, 46)
                          + ui.centred(ui.badge(26, "新"), 51, 13)))
    add("e_attachment_plate", ui.card(100, 104, PAPER, stitched=False))
    add("e_read", ui.over(Picture(64, 60), icon("mail", 32, 30, 46, BLUSH, opacity=0.55),
                          icon("tick", 48, 42, 26)))


def _bake_writer(add):
    add("zt_bg", _writing_desk())
    add("zt_icon_bg", Picture(*CELL, rect(4, 3, 94, 123, "none", 14, line=4, stroke=ROSE)))
    for number, (name, colour, ornaments) in enumerate(PAPERS, 1):
        add(f"zt_type_{number}", _paper(colour, ornaments))
        add(f"zt_icon_{number}", _paper_sample(name, colour, ornaments))


def bake(pack):
    def add(name, picture):
        pack.picture(f"{FOLDER}/{name}.png", picture)

    for name, button in BUTTONS.items():
        ui.add_button(pack, f"{FOLDER}/{name}_{{}}.png", button)
    _bake_lists(add)
    _bake_writer(add)
