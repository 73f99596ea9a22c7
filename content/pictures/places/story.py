"""The numbered backgrounds that story lines name. Two of them also serve mini-games."""

from pictures.places import games, rooms, screens, story_indoors, story_outdoors, story_workplaces
from scenery.paint import after_dark, backdrop

PLACES = story_indoors.PLACES | story_outdoors.PLACES | {
    8: games.dining_table, 20: story_workplaces.hospital, 21: story_workplaces.office}

# The places that are also seen at night, and where their lamps shine: (x, y, radius).
EVENINGS = {
    22: (screens.grand_hall, ((0, 110, 420), (-290, 520, 200), (290, 520, 200))),
    23: (story_indoors.living_room, ((-220, 740, 340), (400, 470, 320), (0, 110, 280))),
    24: (story_indoors.kitchen, ((-270, 440, 280), (250, 640, 320))),
    25: (story_indoors.glasshouse, ((-260, 300, 240), (260, 300, 240), (0, 760, 300))),
    26: (story_workplaces.hospital, ((-268, 570, 290), (290, 560, 260))),
    27: (story_workplaces.office, ((180, 620, 330), (-110, 130, 240), (110, 130, 240))),
    28: (story_indoors.garage, ((-300, 330, 320), (300, 330, 320))),
    29: (rooms.piano_salon, ((0, 160, 300), (-290, 290, 240), (290, 290, 240))),
}


def bake(pack):
    scenes = {number: draw() for number, draw in PLACES.items()}
    scenes |= {number: after_dark(draw("night"), lamps)
               for number, (draw, lamps) in EVENINGS.items()}
    for number, scene in scenes.items():
        pack.picture(f"pic/qingjing/bgimage/bg0101{number:02}.jpg", backdrop(scene))
