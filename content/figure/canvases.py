"""The canvases that the dressed figure is cut into.

The game places each picture by its centre, so a canvas is centred on the point of the skeleton that
falls there. Screens differ by up to a point and a half, which every garment's ease allows for.
"""

from dataclasses import dataclass

from baker.picture import Picture
from figure.wardrobe import ACCESSORY, COAT, HAIR, SHOES, SOCKS, TOP, TROUSERS
from kit.svg import placed


@dataclass(frozen=True)
class Canvas:
    """`x` and `y` are the point of the drawing at the centre; the size is in pixels."""

    x: float
    y: float
    width: int
    height: int
    scale: float = 1

    def cut(self, drawing):
        return Picture(self.width, self.height,
                       placed(drawing, self.width / 2 - self.x * self.scale,
                              self.height / 2 - self.y * self.scale, self.scale))


BODY = Canvas(-10, 420, 280, 700)
FACE = Canvas(2, 53, 120, 124)
RAGS = Canvas(-14, 424.5, 290, 700)
PARTS = {HAIR: Canvas(-8.4, 79.8, 190, 320), COAT: Canvas(-7, 271.7, 290, 560),
         TOP: Canvas(-9, 232.7, 290, 330), TROUSERS: Canvas(11.7, 500.8, 210, 480),
         SOCKS: Canvas(12.4, 580.2, 190, 370), SHOES: Canvas(10.5, 624.5, 190, 290),
         ACCESSORY: Canvas(5, 367.7, 300, 850)}
