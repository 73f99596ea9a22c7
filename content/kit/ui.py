"""Panels, buttons and lettering in the pack's look.

Functions that take a size return a Picture of exactly that size, shadow included. Those that take
a position return a fragment. `over` and `centred` put the two together:

    board = over(panel(500, 400, title="設定"), icon("gear", 90, 140, 64))
    add_button(pack, "pic/setting/save_{}.png", button(160, 64, "儲存", "tick"))
"""

from baker.picture import Picture, define
from kit.icons import icon
from kit.palette import BLUSH, GOLD, LAVENDER, PAPER, PLUM, ROSE, WHITE, darker, lighter, mix
from kit.shapes import heart_outline, polar, scallop_outline, sparkle
from kit.svg import (blurred, circle, clipped, ellipse, gradient, group, path, placed, polygon,
                     radial, rect, shaded, stroke, text)

NIGHT = "#633764"
"""The face of dark panels: white and yellow labels read well on it."""

_LINE = 3


# Composing


def over(picture, *fragments):
    """`picture` with more drawn on top of it."""
    return Picture(picture.width, picture.height, picture.body + "".join(fragments))


def centred(picture, x, y, scale=1, angle=0):
    """`picture` as a fragment with its middle at (x, y)."""
    return placed(picture.at(-picture.width / 2, -picture.height / 2), x, y, scale, angle)


def padded(picture, width, height):
    """`picture` in the middle of a larger canvas, as for a generous touch area."""
    return Picture(width, height, centred(picture, width / 2, height / 2))


def text_width(words, size):
    """A close estimate for bold type."""
    return size * sum(1 if ord(letter) > 0x2000 else 0.62 for letter in words)


def fitted_size(words, width, largest):
    """The largest type size, up to `largest`, at which `words` fit into `width`."""
    return min(largest, width / max(text_width(words, 1), 1))


# Ornaments


def shadow(x, y, width, height, radius, drop=3):
    """The soft shadow of a rounded rectangle; it reaches about twice `drop` below it."""
    return "".join(rect(x - spread / 2, y + drop * 0.5, width + spread, height + spread, PLUM,
                        radius + spread / 2, opacity=0.09)
                   for spread in (drop * 0.4, drop * 0.9, drop * 1.4))


def stitches(x, y, width, height, radius, colour=ROSE, opacity=0.6):
    return rect(x, y, width, height, "none", max(radius, 0), line=2, stroke=colour,
                stroke_dasharray="7 7", opacity=opacity)


def dots(colour=WHITE, opacity=0.3, step=28):
    """A polka-dot fill."""
    spots = (circle(step * at, step * at, step * 0.09, colour, opacity=opacity)
             for at in (0.25, 0.75))
    return define("pattern", f'width="{step}" height="{step}" patternUnits="userSpaceOnUse"',
                  "".join(spots))


def stripes(colour=WHITE, opacity=0.25, step=20):
    """A fill of slanting candy stripes."""
    return define("pattern", f'width="{step}" height="{step}" patternUnits="userSpaceOnUse" '
                             'patternTransform="rotate(35)"',
                  rect(0, 0, step / 2, step, colour, opacity=opacity))


def divider(x, y, width, colour=ROSE):
    """A stitched rule centred on (x, y), with a heart in its middle."""
    rule = f"M{x - 18} {y}H{x - width / 2}M{x + 18} {y}H{x + width / 2}"
    return (stroke(rule, colour, 2, stroke_dasharray="7 7", opacity=0.6)
            + path(heart_outline(x, y, 16), colour))


def lettering(words, x, y, size, colour=ROSE, anchor="middle"):
    """Display type: a gradient face inside a white and a plum rim."""
    def rim(fill, width, drop=0.0, **more):
        return text(words, x, y + drop, size, fill, anchor=anchor, line=width, stroke=fill, **more)
    return (rim(PLUM, size * 0.27, size * 0.06) + rim(PLUM, size * 0.27) + rim(WHITE, size * 0.15)
            + text(words, x, y, size, gradient(lighter(colour, 0.25), darker(colour, 0.15)),
                   anchor=anchor))


def caption(words, x, y, size, on=ROSE, anchor="middle"):
    """White words, rimmed so that they read on a face of the colour `on`."""
    return text(words, x, y, size, WHITE, darker(on, 0.7), size * 0.19, anchor)


def title(width, height, words, colour=ROSE):
    """Display type that fills its canvas, between two glints."""
    size = fitted_size(words, width - height * 0.6, height * 0.68)
    reach = text_width(words, size) / 2 + size * 0.12
    glints = (sparkle(width / 2 + side * reach, height / 2 + side * size * 0.36, size * 0.24, GOLD,
                      line=size * 0.04) for side in (-1, 1))
    return Picture(width, height,
                   lettering(words, width / 2, height * 0.47, size, colour) + "".join(glints))


def glow(width, height=None, colour=WHITE):
    height = height or width
    return Picture(width, height, ellipse(width / 2, height / 2, width / 2, height / 2,
                                          radial((colour, 0.95), (colour, 0.45), (colour, 0))))


def rays(size, colour=GOLD, count=14):
    """A sunburst that fades outwards, to turn behind a prize."""
    middle, step = size / 2, 360 / count
    beams = "".join(polygon([(middle, middle), polar(size, step * i, middle, middle),
                             polar(size, step * (i + 0.5), middle, middle)], WHITE)
                    for i in range(count))
    light = circle(middle, middle, middle, radial(WHITE, (lighter(colour), 0.8), (colour, 0)))
    return Picture(size, size, clipped(light, beams)
                   + centred(glow(size, colour=lighter(colour, 0.6)), middle, middle, 0.6))


def glint(size, colour=WHITE):
    """One sparkle with its halo."""
    return Picture(size, size, sparkle(size / 2, size / 2, size / 2, colour, halo=True))


def halo(picture, colour=GOLD, radius=6):
    """`picture` with light spilling round its outline; leave it a margin with `padded`."""
    tint = define("filter", "", f'<feFlood flood-color="{colour}"/>'
                                '<feComposite in2="SourceAlpha" operator="in"/>')
    light = blurred(group(picture.body, filter=tint), radius)
    return Picture(picture.width, picture.height, light * 2 + picture.body)


# Surfaces


def ribbon(width, height, words="", colour=ROSE):
    """A banner with folded swallow tails."""
    tail, band = min(height * 0.62, width * 0.16), height * 0.76
    top, bottom = height * 0.26, height - 3
    end = (path(f"M2 {top}H{tail * 1.5}V{bottom}H2L{tail * 0.5} {(top + bottom) / 2}Z",
                darker(colour, 0.2), line=_LINE)
           + path(f"M{tail} {band}H{tail * 1.5}V{bottom}Z", darker(colour, 0.55), line=_LINE))
    seams = f"M{tail + 9} {2 + band * 0.12}H{width - tail - 9}m0 {band * 0.76}H{tail + 9}"
    size = fitted_size(words, width - 2 * tail - 20, band * 0.58)
    return Picture(width, height,
                   end + placed(end, width, flip=True)
                   + rect(tail, 2, width - 2 * tail, band, shaded(colour), 7, line=_LINE)
                   + stroke(seams, WHITE, 1.5, stroke_dasharray="5 6", opacity=0.55)
                   + caption(words, width / 2, 2 + band / 2, size, colour))


def _framed_sheet(x, y, width, height, radius, frame, dark, stitched):
    rim = min(13, min(width, height) * 0.07)
    inside = (x + rim, y + rim, width - 2 * rim, height - 2 * rim)
    face = gradient(NIGHT, PLUM) if dark else gradient(lighter(PAPER, 0.5), mix(PAPER, BLUSH, 0.3))
    inset = rim + 8
    seam = stitches(x + inset, y + inset, width - 2 * inset, height - 2 * inset, radius - rim,
                    lighter(frame) if dark else mix(frame, ROSE, 0.5), 0.5)
    return (shadow(x, y, width, height, radius, 4)
            + rect(x, y, width, height, shaded(frame), radius, line=_LINE)
            + rect(x + 2, y + 2, width - 4, height - 4, stripes(opacity=0.3), radius - 2)
            + rect(*inside, face, radius - rim * 0.6, line=2, stroke=darker(frame, 0.35))
            + rect(*inside, dots(frame, 0.07 if dark else 0.2), radius - rim * 0.6)
            + (seam if stitched else ""))


def panel(width, height, title="", dark=False, frame=None, radius=30, stitched=True):
    """A framed, stitched board: paper for dark labels, or plum for white and yellow ones.

    Keep content 32 from the edges, and 80 from the top under a title.
    """
    frame = frame or (lighter(ROSE, 0.35) if dark else lighter(ROSE, 0.55))
    top = 26 if title else 3
    body = _framed_sheet(5, top, width - 10, height - top - 9, radius, frame, dark, stitched)
    if title:
        length = min(width - 40, max(260, round(text_width(title, 32)) + 170))
        body += centred(ribbon(length, 72, title), width / 2, 37)
    return Picture(width, height, body)


def card(width, height, colour=PAPER, radius=16, stitched=True):
    """An outlined tile with a shadow: a list row, an item's cell. Use NIGHT under light labels."""
    x, y, across, down = 3, 2, width - 6, height - 8
    radius = min(radius, down / 2, across / 2)
    thread = ROSE if colour in (PAPER, WHITE, BLUSH) else WHITE
    seam = stitches(x + 7, y + 7, across - 14, down - 14, radius - 6, thread, 0.4)
    return Picture(width, height, shadow(x, y, across, down, radius)
                   + rect(x, y, across, down, gradient(lighter(colour, 0.1), darker(colour, 0.05)),
                          radius, line=2.5)
                   + (seam if stitched else ""))


def plate(width, height, colour=PLUM, opacity=0.85, radius=None, rim=BLUSH):
    """A plain pill to lay under a label; it also stretches well as a nine-slice."""
    radius = min(width, height) / 2 - 1.5 if radius is None else radius
    return Picture(width, height, rect(1.5, 1.5, width - 3, height - 3, colour, radius,
                                       fill_opacity=opacity, stroke=rim, stroke_width=2))


def input_box(width, height, dark=False, radius=14, lip=6):
    """A sunken field, whose face lies `lip` below its top edge."""
    shape = (2, 2, width - 4, height - 4)
    face, shade = (darker(NIGHT, 0.7), "#351934") if dark else (WHITE, mix(BLUSH, LAVENDER, 0.3))
    return Picture(width, height, rect(*shape, shade, radius)
                   + rect(3, 2 + lip, width - 6, height - 4 - lip, face, radius - 1)
                   + rect(*shape, "none", radius, line=2.5, stroke=LAVENDER if dark else PLUM))


def bubble(width, height, tail="bottom", at=0.3, colour=PAPER, radius=24):
    """A speech bubble whose tail, 18 long, lies `at` the way along the side `tail`, if any."""
    reach, spread = 18, 13
    left, top, right, bottom = (3 + reach * (tail == side)
                                for side in ("left", "top", "right", "bottom"))
    right, bottom = width - right, height - bottom - 3
    x, y = width * at, height * at
    tails = {"bottom": [(x - spread, bottom - 4), (x - 6, bottom + reach),
                        (x + spread, bottom - 4)],
             "top": [(x - spread, top + 4), (x - 6, 3), (x + spread, top + 4)],
             "left": [(left + 4, y - spread), (3, y + 6), (left + 4, y + spread)],
             "right": [(right - 4, y - spread), (width - 3, y + 6), (right - 4, y + spread)]}
    box = (left, top, right - left, bottom - top)
    radius = min(radius, box[3] / 2)

    def silhouette(**more):
        return rect(*box, colour, radius, **more) + (
            polygon(tails[tail], colour, **more) if tail else "")
    return Picture(width, height, shadow(*box, radius) + silhouette(line=5) + silhouette())


def badge(size, words="", colour=ROSE, symbol=None):
    """A frilled seal that bears a few letters or an icon."""
    middle = size / 2
    mark = (icon(symbol, middle, middle, size * 0.55) if symbol else
            caption(words, middle, middle, fitted_size(words, size * 0.66, size * 0.48), colour))
    return Picture(size, size, path(scallop_outline(middle, middle, middle - 2, 14), shaded(colour),
                                    line=min(_LINE, size / 20))
                   + circle(middle, middle, size * 0.37, "none", line=size / 50, stroke=WHITE,
                            stroke_dasharray=f"{size / 22:.1f}", opacity=0.6) + mark)


def tag(width, height, words="", colour=ROSE):
    """A small outlined pill with a word on it, such as 新."""
    size = fitted_size(words, width - height * 0.5, height * 0.6)
    return Picture(width, height, rect(1.5, 1.5, width - 3, height - 3, shaded(colour),
                                       height / 2 - 1.5, line=2)
                   + caption(words, width / 2, height / 2, size, colour))


def bar_track(width, height):
    """The groove of a progress bar."""
    return Picture(width, height, rect(1, 1, width - 2, height - 2, gradient(PLUM, NIGHT),
                                       height / 2 - 1, line=2, stroke=BLUSH))


def bar_fill(width, height, colour=ROSE, inset=0):
    """The filling of a progress bar; with `inset=3` it fits a track of the same size."""
    across, down = width - 2 * inset, height - 2 * inset
    shape = (inset, inset, across, down)
    return Picture(width, height, rect(*shape, shaded(colour), down / 2)
                   + rect(*shape, stripes(opacity=0.2, step=16), down / 2)
                   + rect(inset + down * 0.35, inset + down * 0.14, across - down * 0.7,
                          down * 0.22, WHITE, down * 0.11, opacity=0.5))


def digit_strip(cell_width, height, colour=GOLD, glyphs="0123456789"):
    """Outlined digits side by side in equal cells."""
    size = min(height * 1.08, cell_width * 1.42)
    face = gradient(lighter(colour, 0.7), colour)
    return Picture(cell_width * len(glyphs), height, "".join(
        text(glyph, cell_width * (i + 0.5), height / 2, size, face, PLUM, size * 0.16)
        for i, glyph in enumerate(glyphs)))


# Buttons


def _button_face(width, height, colour, radius):
    """A glossy slab on a darker lip, and the height of its middle."""
    lip = min(6, height * 0.08)
    x, y, across, down = 3, 2, width - 6, height - 7
    radius = min(radius, across / 2, down / 2)
    slab = (x, y, across, down - lip)
    gloss = rect(x + 4, y + 3.5, across - 8, down - lip - 7,
                 gradient((WHITE, 0.5), (WHITE, 0.04), (WHITE, 0)), max(radius - 4, 0))
    corner = min(radius, 40)
    gleam = stroke(f"M{x + corner * 0.34} {y + corner * 0.72}Q{x + corner * 0.44} "
                   f"{y + corner * 0.42} {x + corner * 0.72} {y + corner * 0.3}",
                   WHITE, max(2, corner * 0.11), opacity=0.85) if 14 < radius <= 40 else ""
    return (shadow(x, y, across, down, radius, 2.5)
            + rect(x, y, across, down, darker(colour, 0.3), radius)
            + rect(*slab, gradient(lighter(colour, 0.12), colour), min(radius, slab[3] / 2))
            + gloss + gleam
            + rect(x, y, across, down, "none", radius, line=min(_LINE, height / 18)),
            y + slab[3] / 2)


def _legend(words, symbol, x, y, width, height, colour):
    """An icon and a caption side by side, centred on (x, y) and fitted to the given room."""
    if not words:
        return icon(symbol, x, y, min(width, height) * 0.66) if symbol else ""
    icon_size = height * 0.56 if symbol else 0
    icon_room = icon_size * 1.12
    size = fitted_size(words, width - height * 0.5 - icon_room, height * 0.44)
    left = x - (icon_room + text_width(words, size)) / 2
    return ((icon(symbol, left + icon_size / 2, y, icon_size) if symbol else "")
            + caption(words, x + icon_room / 2, y, size, colour))


def button(width, height, words="", symbol=None, colour=ROSE, radius=None):
    """A pill with a caption, the icon named `symbol`, both or neither."""
    face, middle = _button_face(width, height, colour, height if radius is None else radius)
    return Picture(width, height,
                   face + _legend(words, symbol, width / 2, middle, width, height, colour))


def round_button(size, symbol=None, colour=ROSE, words="", angle=0):
    """A disc with an icon; `words` go across its foot, or in its middle if it has no icon."""
    face, middle = _button_face(size, size, colour, size)
    if symbol:
        face += icon(symbol, size / 2, middle - (size * 0.05 if words else 0), size * 0.56,
                     angle=angle)
    if words:
        largest, y = (size * 0.24, size * 0.82) if symbol else (size * 0.36, middle)
        face += caption(words, size / 2, y,
                        fitted_size(words, size * (0.9 if symbol else 0.72), largest), colour)
    return Picture(size, size, face)


def icon_button(width, height, symbol, words, colour=BLUSH):
    """A menu entry: an icon on a doily, over a name tag."""
    tag_height = round(min(height * 0.3, 36))
    radius = min(width, height - tag_height * 0.5) / 2 - 2
    x, y = width / 2, radius + 2
    tag_width = round(min(width, text_width(words, tag_height * 0.6) + tag_height))
    return Picture(width, height, path(scallop_outline(x, y, radius, 14), shaded(colour), line=2.5)
                   + circle(x, y, radius * 0.78, WHITE, opacity=0.55)
                   + icon(symbol, x, y - radius * 0.06, radius * 1.25)
                   + centred(tag(tag_width, tag_height, words), x, height - tag_height / 2))


def close_button(size=64):
    return round_button(size, "cross")


def back_button(width=84, height=None):
    """Round, or a pill that also says 返回 when it is wider than high."""
    if height and width > height * 1.5:
        return button(width, height, "返回", "undo", LAVENDER)
    height = height or width
    return padded(round_button(min(width, height), "undo", LAVENDER), width, height)


def arrow_button(size, direction="right", colour=ROSE):
    angle = 90 * ("right", "down", "left", "up").index(direction)
    return round_button(size, "chevron", colour, angle=angle)


def tab(width, height, words="", symbol=None, active=False, colour=ROSE):
    """An index tab that stands on the lower edge of its canvas; the active one is taller."""
    top, radius = (2 if active else height * 0.14), min(18, height * 0.3)
    colour = colour if active else lighter(LAVENDER, 0.2)
    down = height - top
    return Picture(width, height,
                   rect(2, top, width - 4, down + radius + 4, shaded(colour), radius, line=_LINE)
                   + stitches(8, top + 6, width - 16, down + radius, radius - 5, WHITE)
                   + _legend(words, symbol, width / 2, top + down * 0.54, width, down, colour))


def check_box(size, ticked):
    return over(input_box(size, size, radius=size * 0.24),
                icon("tick", size / 2, size / 2, size * 0.8, ROSE) if ticked else "")


def switch(width, height, on):
    knob_x = width - height / 2 if on else height / 2
    word_x = (width - height * 0.7) / 2 + (0 if on else height * 0.7)
    colour = ROSE if on else mix(LAVENDER, PLUM, 0.25)
    return Picture(width, height,
                   rect(2, 2, width - 4, height - 4, shaded(colour), height / 2 - 2, line=_LINE)
                   + caption("開" if on else "關", word_x, height / 2, height * 0.46, colour)
                   + circle(knob_x, height / 2, height / 2 - 7, shaded(PAPER), line=2.5))


# States


def _recoloured(picture, matrix):
    effect = define("filter", 'color-interpolation-filters="sRGB"',
                    f'<feColorMatrix values="{matrix}"/>')
    return Picture(picture.width, picture.height, group(picture.body, filter=effect))


def pressed(picture):
    """A little smaller and darker, on the same canvas."""
    dimmed = _recoloured(picture, ".92 0 0 0 0  0 .84 0 0 0  0 0 .9 0 0  0 0 0 1 0")
    return Picture(picture.width, picture.height,
                   centred(dimmed, picture.width / 2, picture.height / 2, 0.95))


def disabled(picture):
    """Faded to a warm grey."""
    return _recoloured(picture, ".24 .42 .08 0 .24  .2 .46 .08 0 .21  .2 .42 .12 0 .24  0 0 0 1 0")


def add_button(pack, pattern, picture, states=("normal", "selected")):
    """Adds a button's files; `pattern` has a `{}` for the name of the state.

    `states` names the normal look, the pressed look and, if there is a third, the disabled look.
    """
    for state, look in zip(states, (picture, pressed(picture), disabled(picture))):
        pack.picture(pattern.format(state), look)
