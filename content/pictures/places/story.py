"""The numbered backgrounds that story lines name. Two of them also serve mini-games."""

from pictures.places import games, story_indoors, story_outdoors
from scenery.paint import backdrop


def bake(pack):
    places = story_indoors.PLACES | story_outdoors.PLACES | {8: games.dining_table}
    for number, draw in places.items():
        pack.picture(f"pic/qingjing/bgimage/bg0101{number:02}.jpg", backdrop(draw()))
