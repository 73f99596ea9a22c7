"""SVG fragments as strings; join them with `+`.

Keyword arguments become attributes (`stroke_width=2`). `line=3` gives the pack's plum outline.
"""

from xml.sax.saxutils import escape

from baker.picture import define
from kit.palette import PLUM, darker, lighter

FONT = "Noto Sans CJK TC"


def _value(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else value


def element(tag, body="", line=0, **attributes):
    if line:
        attributes = {"stroke": PLUM, "stroke_width": line, "stroke_linejoin": "round",
                      "stroke_linecap": "round"} | attributes
    listed = "".join(f' {name.replace("_", "-")}="{_value(value)}"'
                     for name, value in attributes.items() if value is not None)
    return f"<{tag}{listed}>{body}</{tag}>"


def rect(x, y, width, height, fill, radius=0, **more):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius or None, fill=fill, **more)


def circle(x, y, radius, fill, **more):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **more)


def ellipse(x, y, radius_x, radius_y, fill, **more):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **more)


def path(outline, fill="none", **more):
    return element("path", d=outline, fill=fill, **more)


def polygon(points, fill, **more):
    return element("polygon", points=" ".join(f"{_value(x)},{_value(y)}" for x, y in points),
                   fill=fill, **more)


def stroke(outline, colour=PLUM, width=3, **more):
    """An open, round-ended line along a path."""
    return path(outline, line=width, stroke=colour, **more)


def text(words, x, y, size, fill=PLUM, outline=None, outline_width=None, anchor="middle",
         bold=True, **more):
    """One line of text whose middle height is `y`."""
    common = dict(x=x, y=y + size * 0.37, font_family=FONT, font_size=size, text_anchor=anchor,
                  font_weight="bold" if bold else None, **more)
    behind = outline and element("text", escape(words), line=outline_width or size * 0.2,
                                 stroke=outline, fill=outline, **common)
    return (behind or "") + element("text", escape(words), fill=fill, **common)


def group(*parts, **more):
    return element("g", "".join(parts), **more)


def placed(body, x=0, y=0, scale=1, angle=0, flip=False, **more):
    """`body` scaled, mirrored and turned clockwise about its origin, which then goes to (x, y)."""
    return group(body, transform=f"translate({x:.2f} {y:.2f}) rotate({angle:.2f}) "
                                 f"scale({-scale if flip else scale:.4f} {scale:.4f})", **more)


def _stops(colours):
    """Evenly spaced stops; each is a colour or a (colour, opacity) pair."""
    pairs = [colour if isinstance(colour, tuple) else (colour, 1) for colour in colours]
    return "".join(f'<stop offset="{i / (len(pairs) - 1):.3f}" stop-color="{colour}" '
                   f'stop-opacity="{opacity}"/>' for i, (colour, opacity) in enumerate(pairs))


def gradient(*colours, towards=(0, 1)):
    """A fill that runs through `colours`, downwards unless told otherwise."""
    return define("linearGradient", f'x1="0" y1="0" x2="{towards[0]}" y2="{towards[1]}"', _stops(colours))


def radial(*colours):
    """A fill that runs through `colours` from the centre outwards."""
    return define("radialGradient", "", _stops(colours))


def shaded(colour):
    """The pack's gentle two-stop fill of one colour."""
    return gradient(lighter(colour, 0.22), darker(colour, 0.08))


def blurred(body, radius, **more):
    blur = define("filter", 'x="-60%" y="-60%" width="220%" height="220%"',
                  f'<feGaussianBlur stdDeviation="{radius}"/>')
    return group(body, filter=blur, **more)


def clipped(body, shapes):
    """`body` cut to `shapes`, which must be plain shapes and not groups."""
    return group(body, clip_path=define("clipPath", "", shapes))
