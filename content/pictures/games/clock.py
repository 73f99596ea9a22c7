"""The countdown and the time bar that the housework and eating games share."""

from baker.picture import Picture
from kit import ui
from kit.icons import icon
from kit.palette import BLUSH, GOLD, MINT, ROSE, SKY, WHITE
from kit.shapes import scallop_outline, sparkle
from kit.svg import circle, path, shaded

BAR = (330, 52)
GLINT_FRAMES = 15


def medallion(symbol, size=104):
    middle = size / 2
    return Picture(size, size,
                   path(scallop_outline(middle, middle, middle - 3, 14), shaded(BLUSH), line=3)
                   + circle(middle, middle, middle * 0.72, WHITE, opacity=0.7)
                   + icon(symbol, middle, middle, size * 0.62))


def time_frame():
    """The game lays the bar 100 from the left and 30 from the bottom."""
    return Picture(460, 118, ui.card(400, 82, ui.NIGHT, 40, stitched=False).at(48, 24)
                   + ui.bar_track(*BAR).at(100, 36) + ui.centred(medallion("alarm"), 61, 57))


def glint(frame):
    """Twinkles where the bar ends."""
    swell = 1 - abs(2 * frame / GLINT_FRAMES - 1)
    return Picture(150, 80, sparkle(38, 35, 14 + 14 * swell, halo=True)
                   + sparkle(52 + 2 * frame, 30 - frame, 2 + 6 * swell, GOLD)
                   + sparkle(50 + 2 * frame, 44 + frame, 7 - 5 * swell, WHITE))


def bake(pack):
    pack.picture("pic/dining/cf_shijiankuang.png", time_frame())
    pack.picture("pic/housework/zjw_barIcon.png", medallion("broom"))
    for frame in range(1, GLINT_FRAMES + 1):
        pack.picture(f"pic/housework/timerBarAnimate/bar_light_{frame:02}.png", glint(frame))
    for prefix, bar_colour, go in (("pic/housework/zjw", MINT, "開工！"),
                                   ("pic/dining/cf", GOLD, "開動！")):
        pack.picture(f"{prefix}_shijiantiao.png", ui.bar_fill(*BAR, bar_colour, inset=5))
        pack.picture(f"{prefix}_go.png", Picture(352, 183, ui.lettering(go, 186, 88, 104)))
        for number, colour in enumerate((ROSE, GOLD, SKY), 1):
            pack.picture(f"{prefix}_{number}.png",
                         Picture(136, 159, ui.lettering(str(number), 68, 100, 104, colour)))
