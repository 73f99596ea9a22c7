"""The cards and effects of the screen on which a companion is chosen to be shown."""

import math

from baker.picture import Picture
from kit import ui
from kit.palette import BLUSH, GOLD, LAVENDER, PAPER, ROSE, WHITE, lighter
from kit.shapes import heart_outline, sparkle
from kit.svg import ellipse, gradient, path, polygon, rect

FOLDER = "pic/xiunanchong"
WIDTH, HEIGHT = 290, 716
CARD = (8, 6, WIDTH - 16, HEIGHT - 12)
EFFECT_FRAMES = 11
PARTICLES = 9


def _card():
    return Picture(WIDTH, HEIGHT,
                   rect(*CARD, gradient((PAPER, 0.35), (BLUSH, 0.7)), 30, line=3, stroke=PAPER)
                   + ui.stitches(18, 16, WIDTH - 36, HEIGHT - 32, 22, WHITE)
                   + ellipse(164, 672, 104, 24, lighter(LAVENDER), line=2))


def _spotlight():
    beam = polygon([(110, 10), (200, 10), (272, 680), (24, 680)],
                   gradient((lighter(GOLD, 0.6), 0.9), (lighter(GOLD, 0.6), 0.15)))
    return Picture(WIDTH, HEIGHT, beam + rect(*CARD, "none", 30, line=8, stroke=GOLD)
                   + ui.centred(ui.badge(60, symbol="tick"), 46, 46))


def _rising_rings(progress, strength):
    heights = (660 - 520 * progress + lag for lag in (0, 50))
    return "".join(ellipse(155, y, 120, 22, "none", line=5, stroke=lighter(GOLD, 0.5),
                           opacity=strength * 0.7) for y in heights)


def _floating_hearts(progress, strength):
    def particle(i):
        x = 35 + i * 97 % 220 + 8 * math.sin(6 * progress + i)
        y = 690 - i * 53 % 330 - 300 * progress
        if i % 2:
            return sparkle(x, y, 16, opacity=strength)
        return path(heart_outline(x, y, 20 + 2 * i), ROSE, line=2, stroke=WHITE, opacity=strength)

    return "".join(map(particle, range(PARTICLES)))


def _effect(name, draw):
    """The first and the last frame are clear, and the last one stays on the card."""
    def frame(number):
        progress = (number - 1) / (EFFECT_FRAMES - 1)
        return Picture(WIDTH, HEIGHT, draw(progress, math.sin(math.pi * progress)))

    return {f"{name}{number}.png": frame(number) for number in range(1, EFFECT_FRAMES + 1)}


def bake(pack):
    pack.picture(f"{FOLDER}/xnc_kuang.png", _card())
    pack.picture(f"{FOLDER}/xnc_xuanzhong.png", _spotlight())
    ui.add_button(pack, f"{FOLDER}/xnc_queding_{{}}.png", ui.button(200, 66, "確定", "tick"))
    for name, draw in (("xnc_hou", _rising_rings), ("xnc_qian", _floating_hearts)):
        pack.sheet(f"{FOLDER}/{name}.plist", _effect(name, draw))
