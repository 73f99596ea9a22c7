"""The hub's entries, badges, settings panel, speech bubble and sofa."""

from baker.picture import Picture
from kit.icons import icon
from kit.palette import (BLUSH, GOLD, LAVENDER, MINT, PAPER, PLUM, ROSE, SKY, WHITE,
                         lighter)
from kit.shapes import polar, scallop_outline, sparkle
from kit.svg import circle, gradient, path, rect, shaded, stroke, text
from kit.ui import (NIGHT, add_button, badge, bar_fill, bar_track, bubble, caption, centred,
                    disabled, divider, icon_button, over, padded, plate, round_button, tag)

ENTRY_SIZE = (84, 88)
SETTING_SIZE = (100, 108)
RANKING_FRAMES = 8


def _entry(symbol, words, colour=BLUSH):
    return icon_button(*ENTRY_SIZE, symbol, words, colour)


def _ranking_glint(frame):
    """A glint that arcs over the crown and is gone by the last frame."""
    progress = frame / (RANKING_FRAMES - 1)
    radius = 14 * (1 - abs(2 * progress - 1))
    place = polar(24, 140 * progress - 70, 42, 40)
    return Picture(*ENTRY_SIZE, sparkle(*place, radius, halo=True) if radius else "")


def _achievement_frames():
    """Frame 0 is the bare doily over which frames 1 to 3 rock the trophy."""
    doily = Picture(*ENTRY_SIZE, path(scallop_outline(42, 37, 35, 14), shaded(lighter(GOLD, 0.5)),
                                      line=2.5) + circle(42, 37, 27, WHITE, opacity=0.55))
    name = centred(tag(58, 26, "成就"), 42, 75)
    frames = {"m_jiangli_0.png": over(doily, name)}
    for n, angle in enumerate((0, -12, 12), 1):
        frames[f"m_jiangli_{n}.png"] = over(doily, icon("trophy", 42, 35, 44, angle=angle), name)
        frames[f"m_jiangli_xx_{n}.png"] = Picture(*ENTRY_SIZE, "".join(
            sparkle(*polar(29, 28 * n + 84 * i - 140, 42, 40), 6 + 2 * ((n + i) % 3), GOLD, line=1.2)
            for i in range(3)))
    return frames


def _settings_panel():
    """The three buttons lie at y 65, 130 apart; the tail points at the settings toggle."""
    return over(bubble(390, 330, at=0.21, colour=PAPER, radius=30),
                divider(195, 146, 330), icon("gear", 84, 222, 84),
                text("小屋設定", 146, 196, 32, ROSE, anchor="start"),
                text("每天簽到領禮物，", 146, 238, 22, anchor="start"),
                text("有話也歡迎告訴我們！", 146, 268, 22, anchor="start"))


def _profile_frame():
    """The bar lies at (136, 32)."""
    return Picture(250, 56, plate(226, 46).at(22, 9) + bar_track(156, 32).at(58, 16)
                   + text("%", 229, 32, 22, WHITE) + round_button(56, "person", words="資料").body)


def _next_level_bar():
    return over(plate(400, 30, opacity=1), icon("star", 40, 15, 22),
                text("累積經驗，邁向下一級", 180, 15, 21, BLUSH), text("Lv", 318, 15, 21, GOLD))


def _thought(width, height, radius):
    return Picture(width, height, rect(2, 2, width - 4, height - 4, gradient(NIGHT, PLUM), radius,
                                       line=2.5, stroke=BLUSH))


def _bake_entries(pack):
    for path_stem, states, picture in (
            ("manLayer/m_xinxiang", ("", "1"), _entry("mail", "信箱", lighter(SKY, 0.5))),
            ("manLayer/m_haoyou", ("", "1"), _entry("friends", "好友", lighter(MINT))),
            ("choose/c_paihang_", ("normail", "selected"), _entry("crown", "排行")),
            ("choose/c_IQ_", ("normal", "selected"), _entry("palette", "配色", lighter(LAVENDER)))):
        add_button(pack, f"pic/{path_stem}{{}}.png", picture, states)
    pack.sheet("pic/choose/c_paihang.plist",
               {f"c_paihang{n + 1}.png": _ranking_glint(n) for n in range(RANKING_FRAMES)})
    pack.sheet("pic/manLayer/m_chengjiu_map.plist", _achievement_frames())
    pack.picture("pic/choose/c_haoyousuo.png",
                 Picture(48, 52, icon("lock", 24, 20, 38) + caption("8級", 24, 42, 17)))
    pack.picture("pic/email/e_new_status.png", badge(34, "新"))
    pack.picture("pic/choose/c_info_bg.png", _profile_frame())
    pack.picture("pic/choose/c_info_bar.png", bar_fill(156, 32, inset=3))


def _bake_settings(pack):
    pack.picture("pic/choose/c_shezhi1.png", round_button(76, "gear", ROSE))
    pack.picture("pic/choose/c_shezhi2.png", round_button(76, "chevron", LAVENDER, angle=90))
    pack.picture("pic/choose/c_sz_bgimage.png", _settings_panel())
    for name, symbol, words in (("qiandao", "calendar", "簽到"), ("jianyi", "pencil", "建議")):
        add_button(pack, f"pic/manLayer/m_{name}_{{}}.png",
                   icon_button(*SETTING_SIZE, symbol, words), states=("on", "off"))
    muted = over(disabled(icon_button(*SETTING_SIZE, "speaker", "聲音關")),
                 stroke("M26 22L74 66", PLUM, 9), stroke("M26 22L74 66", ROSE, 4))
    add_button(pack, "pic/manLayer/m_shengyin_on{}.png",
               icon_button(*SETTING_SIZE, "speaker", "聲音開"), states=(1, 2))
    add_button(pack, "pic/manLayer/m_shengyin_off{}.png", muted, states=(1, 2))


def bake(pack):
    _bake_entries(pack)
    _bake_settings(pack)
    pack.picture("pic/choose/c_jiesuo.png", _next_level_bar())
    pack.picture("pic/choose/c_kejihuo.png", over(padded(tag(112, 40, "可解鎖", GOLD), 124, 52),
                                                  sparkle(112, 11, 11, line=1.5)))
    pack.picture("pic/manLayer/m_clues1.png", _thought(200, 100, 30))
    pack.picture("pic/manLayer/m_clues2.png", _thought(22, 22, 9))
    pack.picture("pic/manLayer/m_clues3.png", _thought(14, 14, 5))
