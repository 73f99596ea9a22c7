"""The frame that every full screen shares: edge strips, top bar, player card and margin stars."""

from baker.picture import Picture
from kit.icons import icon, icon_picture
from kit.palette import BLUSH, GOLD, LAVENDER, MINT, PLUM, ROSE, SKY, WHITE, lighter
from kit.shapes import heart_outline, polar, sparkle, star_outline
from kit.svg import circle, gradient, path, placed, polygon, rect, shaded, stroke
from kit.ui import NIGHT, caption, dots, over, plate, round_button, shadow, tag

STRIP_WIDTH = 2048
SILVER = "#C9CEDC"
SHOP_FRAMES = 10
TAIL_FRAMES = 8


def _valance(height, band):
    """A plum band along the top of its canvas, with a lace frill below it."""
    frill = "".join(circle(x, band, 11, BLUSH, line=2) + circle(x, band + 5, 2, ROSE)
                    for x in range(0, STRIP_WIDTH + 1, 22))
    cloth = (-2, -2, STRIP_WIDTH + 4, band + 2)
    return Picture(STRIP_WIDTH, height,
                   frill + rect(*cloth, gradient(PLUM, NIGHT), line=2)
                   + rect(*cloth, dots(BLUSH, 0.08))
                   + stroke(f"M0 {band - 6}H{STRIP_WIDTH}", BLUSH, 1.5, stroke_dasharray="7 7",
                            opacity=0.5))


def _bottom_strip():
    strip = _valance(44, 31)
    return Picture(strip.width, strip.height,
                   placed(strip.body, strip.width, strip.height, angle=180))


def _corner_posy():
    leaves = (path("M44 60Q14 58 4 40Q30 36 44 60Z", shaded(MINT), line=2)
              + path("M44 56Q26 26 36 4Q50 26 44 56Z", shaded(MINT), line=2))
    return Picture(48, 64, leaves + icon("flower", 32, 47, 34))


def _button_cradle():
    """The half doily on which the back button rests; it stays below the score's comment."""
    frill = "".join(circle(*polar(52, angle, 66, 64), 10, BLUSH, line=2)
                    for angle in range(-90, 91, 20))
    return Picture(132, 88, frill + path("M14 90V64A52 52 0 0 1 118 64V90Z", gradient(NIGHT, PLUM)))


def _level_button():
    return Picture(88, 46, rect(8, 5, 68, 36, shaded(ROSE), 18, line=2.5, stroke=BLUSH)
                   + caption("等級", 42, 23, 22))


def _vip_badge():
    """The tag is the middle; the plate to its right lies under the grade."""
    return Picture(112, 28, plate(72, 26, opacity=1).at(40, 1)
                   + tag(48, 28, "VIP", LAVENDER).at(26, 0))


def _membership(colour):
    return Picture(32, 32, icon("crown", 16, 16, 31, colour))


def _shop_button(frame):
    """A glint travels round the button's rim."""
    swell = 1 - abs(2 * frame / SHOP_FRAMES - 1)
    return over(round_button(72, "shop", GOLD, "兌換"),
                sparkle(*polar(26, 20 + 7 * frame, 36, 34), 3 + 8 * swell, halo=True))


def _player_card():
    sheet = (3, 2, 414, 354)
    return Picture(420, 362, shadow(*sheet, 18)
                   + rect(*sheet, gradient(NIGHT, PLUM), 18, line=4, stroke=BLUSH)
                   + rect(*sheet, dots(BLUSH, 0.06), 18)
                   + path(heart_outline(345, 170, 100), ROSE, opacity=0.18))


def _star_frames():
    stars = {f"star_{kind}.png": Picture(44, 44, sparkle(22, 22, 22, lighter(colour), halo=True)
                                         + path(star_outline(22, 22, 13), lighter(colour, 0.6)))
             for kind, colour in enumerate((GOLD, ROSE, SKY), 1)}
    return stars | {f"star_anim_{n + 1}.png": _star_tail(n) for n in range(TAIL_FRAMES)}


def _star_tail(frame):
    streak = polygon([(12, 0), (17, 110), (7, 110)], gradient((WHITE, 0), (WHITE, 0.8)))
    heights = ((100 - 100 * (frame / TAIL_FRAMES + i / 3)) % 100 for i in range(3))
    return Picture(24, 110, streak + "".join(sparkle(6 + 6 * i, y + 5, 2 + y / 30)
                                             for i, y in enumerate(heights)))


def _energy_panel():
    """Labels cover x 60 to 185; the plus sign is a picture of its own."""
    return Picture(215, 80, plate(184, 52, opacity=0.92).at(24, 19) + icon("energy", 32, 42, 60))


def _energy_plus():
    return Picture(215, 80, round_button(38, "plus", MINT).at(174, 6))


def bake(pack):
    pictures = {
        "ly_shangtiao": _valance(80, 64),
        "ly_xiatiao": _bottom_strip(),
        "ly_xiatiao_right": _corner_posy(),
        "ly_xiatiao_lift": _button_cradle(),
        "ly_coin": icon_picture("coin", 40),
        "ly_gold": icon_picture("diamond", 40),
        "ly_elem_level": _level_button(),
        "ly_vip": _vip_badge(),
    }
    pictures |= {f"ly_vip{grade}": _membership(colour)
                 for grade, colour in enumerate((SILVER, GOLD, lighter(SKY, 0.5)), 1)}
    pictures |= {f"ly_recharge{n + 1}": _shop_button(n) for n in range(SHOP_FRAMES)}
    for name, picture in pictures.items():
        pack.picture(f"pic/base/{name}.png", picture)
    pack.sheet("pic/base/star_animation.plist", _star_frames())
    pack.picture("pic/manLayer/m_kuang.png", _player_card())
    pack.picture("pic/manLayer/m_tili.png", _energy_panel())
    pack.picture("pic/manLayer/m_tili_plus.png", _energy_plus())
