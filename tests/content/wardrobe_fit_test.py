"""Renders the dressed figure's layers and checks that they fit their canvases and each other."""

import subprocess
import unittest

from baker import convert
from figure.canvases import BODY, PARTS, Canvas
from figure.draw import bare_body
from figure.icons import worn
from figure.looks import FAIR, LOOKS
from figure.skeleton import CHEERING, Pose
from figure.wardrobe import ACCESSORY, COAT, HAIR, ITEMS, SHOES, SOCKS, TOP, TROUSERS, part_of
from kit.svg import placed

# Patches of the skeleton that every garment of the part is expected to cover.
UPPER_ARM = Canvas(72, 170, 44, 40)
WHOLE_ARM = Canvas(84, 248, 60, 176)
RIBS = Canvas(0, 275, 110, 80)
HIPS = Canvas(0, 420, 130, 140)
CALVES = Canvas(0, 622, 200, 100)
SHINS = Canvas(0, 670, 200, 4)
CROWN = Canvas(0, -26, 200, 68)
HATS = (70003, 70007, 70009, 70011)


def covered(canvas, drawing):
    """The indices of the pixels that are more than half opaque."""
    png = convert.png(canvas.cut(drawing).svg().encode())
    alpha = subprocess.run(["pngtopam", "-alpha"], input=png, capture_output=True,
                           check=True).stdout
    if alpha.startswith(b"P4"):  # All or nothing: netpbm then writes a bitmap, with 1 for clear.
        return set() if alpha[-1] else set(range(canvas.width * canvas.height))
    return {index
            for index, value in enumerate(alpha[-canvas.width * canvas.height:]) if value > 128}


def areas(canvas, drawings):
    return {number: covered(canvas, drawing) for number, drawing in drawings.items()}


def layers(part):
    found = {item_id: item.drawing for item_id, item in ITEMS.items() if part_of(item_id) == part}
    for companion, look in LOOKS.items():
        found |= {HAIR: {companion: look.hair},
                  TROUSERS: {companion: look.outfit.trousers}}.get(part, {})
    return {number: worn(part, drawing) for number, drawing in found.items()}


class WardrobeFit(unittest.TestCase):
    def assert_hides(self, patch, under, part):
        beneath = set().union(*(covered(patch, drawing) for drawing in under))
        self.assertTrue(beneath)
        for number, drawing in layers(part).items():
            with self.subTest(garment=number):
                self.assertEqual(len(beneath - covered(patch, drawing)), 0)

    def test_no_layer_is_cut_off_by_its_canvas(self):
        drawings = [(BODY, "body", bare_body(FAIR))]
        drawings += [(canvas, *layer) for part, canvas in PARTS.items()
                     for layer in layers(part).items()]
        for canvas, name, drawing in drawings:
            with self.subTest(layer=name):
                rows, columns = zip(*(divmod(index, canvas.width)
                                      for index in covered(canvas, drawing)))
                self.assertTrue(0 < min(rows) and max(rows) < canvas.height - 1)
                self.assertTrue(0 < min(columns) and max(columns) < canvas.width - 1)

    def test_no_skin_shows_beside_tops_and_trousers(self):
        self.assert_hides(UPPER_ARM, [bare_body(FAIR)], TOP)
        self.assert_hides(RIBS, [bare_body(FAIR)], TOP)
        self.assert_hides(HIPS, [bare_body(FAIR, Pose(CHEERING, CHEERING))], TROUSERS)

    def test_every_coat_goes_over_every_sleeve(self):
        self.assert_hides(WHOLE_ARM, layers(TOP).values(), COAT)

    def assert_goes_over(self, patch, outer, inner):
        """Screens place the layers up to a point apart, so each is tried to either side."""
        for name, drawing in outer.items():
            cover = covered(patch, placed(drawing, -1)) & covered(patch, placed(drawing, 1))
            with self.subTest(garment=name):
                self.assertEqual([number for number, area in inner.items() if area - cover], [])

    def test_long_trousers_go_over_every_boot_and_sock(self):
        long = {number: drawing for number, drawing in layers(TROUSERS).items()
                if covered(SHINS, drawing)}
        self.assert_goes_over(CALVES, long, areas(CALVES, layers(SHOES) | layers(SOCKS)))

    def test_no_hair_pokes_through_a_hat(self):
        hats = {number: layers(ACCESSORY)[number] for number in HATS}
        self.assert_goes_over(CROWN, hats, areas(CROWN, layers(HAIR)))


if __name__ == "__main__":
    unittest.main()
