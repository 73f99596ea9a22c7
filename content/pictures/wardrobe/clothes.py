"""Every garment's layer of the dressed figure, its icon, and the shop's catalogue."""

from baker.picture import Picture
from figure.canvases import PARTS
from figure.hair import whole_hair
from figure.icons import garment_icon, worn
from figure.looks import LOOKS
from figure.wardrobe import (ACCESSORY, COAT, HAIR, IDS_PER_PART, ITEMS, SHOES, SOCKS, TOP,
                             TROUSERS, depth_of, part_of)
from kit.svg import placed

# The folder of each part's layers, and of its icons.
FOLDERS = {HAIR: ("1toufaHD", "1tou"), COAT: ("2waitaoHD", "2waitao"),
           TOP: ("3shangyiHD", "3shangyi"), TROUSERS: ("4kuziHD", "4kuzi"),
           SOCKS: ("5waziHD", "5wazi"), SHOES: ("6xieziHD", "6xiezi"),
           ACCESSORY: ("7shipinHD", "7shipin")}
OWN_TROUSERS = {companion + 300: companion for companion in range(101, 108)}
ICON_CANVAS = 96


def layer_path(part, number):
    return f"pic/shopping/clothes/{FOLDERS[part][0]}/{number}.png"


def _layers():
    for item_id, item in ITEMS.items():
        yield part_of(item_id), item_id, worn(part_of(item_id), item.drawing)
    for companion, look in LOOKS.items():
        yield HAIR, companion, whole_hair(look.hair, look.face.jaw)
    for number, companion in OWN_TROUSERS.items():
        yield TROUSERS, number, worn(TROUSERS, LOOKS[companion].outfit.trousers)


def _catalogue_row(item_id, item):
    return {"item_id": item_id, "item_type": part_of(item_id), "coin": item.coins,
            "gold": item.diamonds, "for_sale": True, "pos_x": 0, "pos_y": 0,
            "z_order": depth_of(item_id), "level": item.level}


def bake(pack):
    for part, number, drawing in _layers():
        pack.picture(layer_path(part, number), PARTS[part].cut(drawing))
    for part in (COAT, TOP, SOCKS, SHOES, ACCESSORY):
        pack.picture(layer_path(part, part * IDS_PER_PART), PARTS[part].cut(""))
    for item_id in ITEMS:
        icon = placed(garment_icon(item_id), ICON_CANVAS / 2, ICON_CANVAS / 2)
        pack.picture(f"pic/shopping/icon/{FOLDERS[part_of(item_id)][1]}/icon{item_id}.png",
                     Picture(ICON_CANVAS, ICON_CANVAS, icon))
    pack.json("config/item", [_catalogue_row(*entry) for entry in ITEMS.items()])
