"""Writes contact sheets of a baked pack: one for each folder, and random outfits on all eight."""

import argparse
import base64
import json
import random
import subprocess
from collections import defaultdict
from pathlib import Path

from baker.picture import Picture
from figure.looks import FAIR, LOOKS
from figure.wardrobe import ACCESSORY, COAT, HAIR, SHOES, SOCKS, TOP, TROUSERS
from kit.palette import WHITE
from kit.svg import element, rect, text
from pictures.wardrobe.clothes import layer_path

BACKDROP = "#8F8899"
CELL, LABEL, COLUMNS, PER_SHEET = 190, 22, 10, 100
OUTFIT_WIDTH, OUTFIT_HEIGHT, OUTFIT_ROWS = 296, 850, 2
OUTFIT_SHEETS = 4

# Where the game centres each layer: points from the window's centre line, and a part of its height.
WINDOW_HEIGHT = 1136
BODY_SPOT, FACE_SPOT = (-10, 0.443), (3, 0.766)
PART_SPOTS = {HAIR: (-8, 0.742), COAT: (-7, 0.573), TOP: (-9, 0.607), TROUSERS: (11.5, 0.372),
              SOCKS: (12.5, 0.302), SHOES: (10.5, 0.263), ACCESSORY: (5, 0.489)}
BODY_DEPTH, FACE_DEPTH, HANDS_DEPTH = 0, 8, 11
HEADROOM = 158


def _image(file, x, y, width, height):
    kind = "jpeg" if file.suffix == ".jpg" else "png"
    return element("image", x=x, y=y, width=width, height=height,
                   href=f"data:image/{kind};base64,{base64.b64encode(file.read_bytes()).decode()}")


def _png_size(file):
    header = file.read_bytes()[16:24]
    return int.from_bytes(header[:4], "big"), int.from_bytes(header[4:], "big")


def _write(file, width, height, body):
    sheet = Picture(width, height, rect(0, 0, width, height, BACKDROP) + body)
    subprocess.run(["rsvg-convert", "--unlimited", "--output", file], input=sheet.svg().encode(),
                   check=True)


def _thumbnail(file, index):
    """Small pictures keep their size."""
    size = CELL - 8 if file.suffix == ".jpg" else min(CELL - 8, max(_png_size(file)))
    x, y = (index % COLUMNS + 0.5) * CELL, index // COLUMNS * (CELL + LABEL) + CELL / 2
    return (_image(file, x - size / 2, y - size / 2, size, size)
            + text(file.stem, x, y + (CELL + LABEL) / 2, 13, WHITE, bold=False))


def write_folder_sheets(pack, out):
    folders = defaultdict(list)
    for file in sorted((pack / "pic").rglob("*.[pj][np]g")):
        folders[file.relative_to(pack / "pic").parts[0]].append(file)
    for folder, files in folders.items():
        for page, first in enumerate(range(0, len(files), PER_SHEET), 1):
            shown = files[first:first + PER_SHEET]
            rows = -(-len(shown) // COLUMNS)
            _write(out / f"{folder}-{page}.png", COLUMNS * CELL, rows * (CELL + LABEL),
                   "".join(_thumbnail(file, index) for index, file in enumerate(shown)))


def _dressed(pack, companion, items):
    """The baked layers, stacked as the game stacks them."""
    group = 1 if LOOKS[companion].face.skin == FAIR else 2
    folder = "pic/manLayer/nanchong"
    layers = [(BODY_DEPTH, f"{folder}/nc_xiaoren_{group}.png", BODY_SPOT),
              (FACE_DEPTH, f"{folder}/{companion}/nc_xiaoren_{companion}_1.png", FACE_SPOT),
              (HANDS_DEPTH, f"{folder}/nc_xiaoshou_{group}.png", BODY_SPOT)]
    layers += [(item["z_order"], layer_path(item["item_type"], item["item_id"]),
                PART_SPOTS[item["item_type"]])
               for item in items]
    drawn = ""
    for _, path, (x, height) in sorted(layers, key=lambda layer: layer[0]):
        size = _png_size(pack / path)
        drawn += _image(pack / path, OUTFIT_WIDTH / 2 + x - size[0] / 2,
                        (1 - height) * WINDOW_HEIGHT - HEADROOM - size[1] / 2, *size)
    return Picture(OUTFIT_WIDTH, OUTFIT_HEIGHT, drawn)


def write_outfit_sheets(pack, out, seed):
    """Each rail is shuffled and dealt out, so every item is seen; even sheets have no coats."""
    catalogue = json.loads((pack / "config/item").read_text("utf-8"))
    dice = random.Random(seed)
    rails = [[item for item in catalogue if item["item_type"] == part] for part in PART_SPOTS]
    for sheet in range(1, OUTFIT_SHEETS + 1):
        shuffled = [dice.sample(rail, len(rail)) for rail in rails]
        body = ""
        for index, companion in enumerate(list(LOOKS) * OUTFIT_ROWS):
            items = [rail[index % len(rail)] for rail in shuffled
                     if rail[0]["item_type"] != COAT or sheet % 2]
            row, column = divmod(index, len(LOOKS))
            body += _dressed(pack, companion, items).at(column * OUTFIT_WIDTH, row * OUTFIT_HEIGHT)
        _write(out / f"outfits-{sheet}.png", len(LOOKS) * OUTFIT_WIDTH, OUTFIT_ROWS * OUTFIT_HEIGHT,
               body)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pack", type=Path, help="the baked pack")
    parser.add_argument("out", type=Path, help="where the sheets go")
    parser.add_argument("--seed", type=int, default=1, help="another number deals other outfits")
    options = parser.parse_args()
    options.out.mkdir(parents=True, exist_ok=True)
    write_outfit_sheets(options.pack, options.out, options.seed)
    write_folder_sheets(options.pack, options.out)
    print(f"contact sheets are in {options.out}")


if __name__ == "__main__":
    main()
