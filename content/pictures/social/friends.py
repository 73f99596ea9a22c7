"""The frame, tabs, rows and buttons of the neighbours, friends and messages screens."""

import math

from baker.picture import Picture
from kit import ui
from kit.icons import icon
from kit.palette import (BLUSH, GOLD, LAVENDER, MINT, PAPER, PLUM, ROSE, SKY, WHITE, darker,
                         lighter, mix)
from kit.shapes import heart_outline, sparkle
from kit.svg import clipped, ellipse, gradient, path, rect

FOLDER = "pic/haoyou"
TAB = (172, 60)
TABS = {"moshengren": ("鄰居", "home"), "haoyou": ("好友", "friends"),
        "xiaoxi": ("消息", "chat")}
ACTIONS = {"tili": ("energy", SKY, "送體力"), "songhua": ("rose", MINT, "送花"),
           "zhitiao": ("note", LAVENDER, "紙條"), "jinru": ("door", ROSE, "拜訪")}
FLOWER_REWARDS = {"shouhua": ("flower", "收花獎勵"), "songhua": ("rose", "送花獎勵")}
GLINT_FRAMES = 16
NEW_MESSAGE_TILTS = (0, -10, 0, 10)


def _tab_strip(lit):
    width, height = TAB
    tabs = (ui.tab(width - 4, height - 3, words, symbol, active=name == lit).at(width * i + 2, 0)
            for i, (name, (words, symbol)) in enumerate(TABS.items()))
    rail = rect(0, height - 6, 3 * width, 6, PLUM, 3)
    above_rail = rect(0, 0, 3 * width, height - 3, WHITE)
    return Picture(3 * width, height, clipped("".join(tabs), above_rail) + rail)


def _alcove():
    """An arched corner of a room for the previewed companion to stand in."""
    width, height, floor = 288, 760, 620
    arch = f"M2 {height - 20}V110Q2 2 110 2H{width - 110}Q{width - 2} 2 {width - 2} 110" \
           f"V{height - 20}q0 18-18 18H20q-18 0-18-18Z"
    room = (rect(0, 0, width, floor, gradient(lighter(LAVENDER, 0.35), BLUSH))
            + rect(0, 0, width, floor, ui.stripes(opacity=0.18, step=36))
            + ui.centred(ui.glow(340, 560), 160, 300)
            + rect(0, floor, width, height - floor, gradient("#E9C9A8", "#D9AE8A"))
            + rect(0, floor - 14, width, 14, PAPER, line=1.5)
            + ellipse(170, 692, 112, 30, lighter(ROSE, 0.4), line=2)
            + sparkle(44, 130, 13) + sparkle(250, 84, 9) + sparkle(30, 260, 8))
    return Picture(width, height, clipped(room, path(arch, WHITE)) + path(arch, line=3))


def _show_off_glint(frame):
    """Two glints that swell in turn at the ends of the button."""
    def swell(start):
        progress = (frame - start) / (GLINT_FRAMES * 0.6)
        return 13 * math.sin(math.pi * progress) if 0 < progress < 1 else 0

    glints = ((16, 14, swell(1)), (108, 36, swell(6)))
    return Picture(123, 51,
                   "".join(sparkle(x, y, size, halo=True) for x, y, size in glints if size))


def _own_highlight():
    """Its canvas is centred 45 below the frame that it rings."""
    return Picture(240, 144, rect(5, 3.5, 230, 46, "none", 23, line=5, stroke=GOLD)
                   + sparkle(226, 11, 11, WHITE, line=1.5))


def _flower_reward(symbol, words):
    """The game writes the count on the white field."""
    return ui.over(ui.button(120, 66, colour=ROSE, radius=16),
                   icon(symbol, 27, 21, 32), rect(55, 8, 59, 26, WHITE, 12, line=1.5),
                   ui.caption(words, 60, 46, 18))


def _bake_players(pack, add):
    add("kuang", _alcove())
    add("playerButtonBg_normal", ui.card(270, 100, ui.NIGHT, stitched=False))
    add("playerButtonBg_selected",
        ui.over(ui.card(270, 100, darker(ROSE, 0.3), stitched=False),
                rect(6, 5, 258, 86, "none", 13, line=2.5, stroke=GOLD)))
    add("flowerBg", ui.over(ui.plate(78, 30, opacity=0.6, rim="none"), icon("flower", 15, 15, 24)))
    pack.picture("pic/choose/xiangqing/vip.png",
                 Picture(48, 32, ui.caption("VIP", 24, 16, 24, SKY)))
    ui.add_button(pack, f"{FOLDER}/hy_zhitiao{{}}.png", ui.button(70, 42, "", "pencil", LAVENDER),
                  states=("", "1"))
    ui.add_button(pack, f"{FOLDER}/hy_jiahaoyou_{{}}.png",
                  ui.over(ui.button(70, 42, colour=MINT), icon("person", 26, 18, 25),
                          icon("plus", 48, 18, 18)))
    for name, (symbol, colour, words) in ACTIONS.items():
        button = ui.padded(ui.round_button(88, symbol, colour, words), 94, 94)
        add(f"{name}_normal", button)
        # The pressed look also stands for a gift that has been given.
        is_gift = name in ("tili", "songhua")
        add(f"{name}_selected", ui.disabled(button) if is_gift else ui.pressed(button))

    ui.add_button(pack, f"{FOLDER}/hy_xiunanchong_{{}}.png", ui.button(120, 50, "秀偶霸"))
    pack.sheet(f"{FOLDER}/hy_xiunanchong.plist",
               {f"hy_xiunanchong{frame}.png": _show_off_glint(frame)
                for frame in range(1, GLINT_FRAMES + 1)})
    add("mykuang", ui.plate(224, 40, darker(LAVENDER, 0.55), 1, rim=PLUM))
    add("mykuang_selected", _own_highlight())


def _bake_neighbours(pack, add):
    for name, (symbol, words) in FLOWER_REWARDS.items():
        ui.add_button(pack, f"{FOLDER}/hy_{name}_{{}}.png", _flower_reward(symbol, words),
                      states=("on", "on_1"))
        add(f"{name}_off", ui.disabled(_flower_reward(symbol, "已領取")))
    for name, button in (("search", ui.button(130, 56, "換一批", colour=LAVENDER)),
                         ("focusSearch", ui.button(130, 56, "搜尋", "search")),
                         ("sousuo", ui.button(100, 44, "搜索", "search"))):
        ui.add_button(pack, f"{FOLDER}/hy_{name}_{{}}.png", button)
    pack.picture("pic/information/search_title.png", ui.title(360, 90, "尋找玩家"))


def _bake_messages(pack, add):
    for state, colour in (("normal", WHITE), ("selected", BLUSH)):
        add(f"xinxikuang_{state}", Picture(580, 76, rect(9, 7, 569, 66, colour, 12, line=2,
                                                         stroke=mix(ROSE, BLUSH, 0.5))))
    icons = {f"new_{frame}": icon("mail", 28, 30, 46, angle=tilt)
             + path(heart_outline(46, 13, 18), ROSE, line=1.5)
             for frame, tilt in enumerate(NEW_MESSAGE_TILTS, 1)}
    icons["unhandle"] = icon("note", 28, 30, 42, lighter(LAVENDER, 0.5))
    icons["handle"] = icon("tick", 28, 30, 42)
    for name, drawing in icons.items():
        pack.picture(f"{FOLDER}/xiaoxi/hy_icon_msg_{name}.png", Picture(56, 56, drawing))


def bake(pack):
    def add(name, picture):
        pack.picture(f"{FOLDER}/hy_{name}.png", picture)

    add("bgkuang", ui.panel(640, 884))
    add("toumingbutton", Picture(*TAB))
    for name in TABS:
        add(name, _tab_strip(name))
    pack.picture("pic/achievement/cj_new_status.png", ui.badge(34, "新"))
    _bake_players(pack, add)
    _bake_neighbours(pack, add)
    _bake_messages(pack, add)
