"""Puts bodies, faces, hair and clothes together."""

from functools import cache

from figure import body
from figure.face import draw_brows, draw_face
from figure.hair import back_hair, front_hair
from figure.ink import mirrored
from figure.skeleton import NECK, STANDING, head_sized
from kit.svg import group, placed

FACE_CENTRE = 53


def on_arms(draw, pose):
    return mirrored(draw(pose.left_arm)) + draw(pose.right_arm)


def on_legs(draw, pose):
    return mirrored(draw(pose.left_leg)) + draw(pose.right_leg)


def _nodding(drawing, pose):
    return group(head_sized(drawing), transform=f"rotate({pose.nod} {NECK[0]} {NECK[1]})")


def hands(skin, pose=STANDING):
    return on_arms(lambda arm: body.hand(arm, skin), pose)


def bare_body(skin, pose=STANDING):
    """From the neck down, in vest and shorts."""
    return (on_legs(lambda leg: body.bare_leg(leg, skin) + body.shorts_leg(leg), pose)
            + on_arms(lambda arm: body.bare_arm(arm, skin), pose) + body.trunk(skin)
            + hands(skin, pose))


def dressed_leg(look, leg):
    worn = look.outfit
    return (body.bare_leg(leg, look.face.skin) + body.shorts_leg(leg) + worn.socks.limb(leg)
            + worn.shoes.limb(leg) + worn.trousers.limb(leg))


def dressed_arm(look, arm):
    """As far as the wrist."""
    worn = look.outfit
    return body.bare_arm(arm, look.face.skin) + worn.top.limb(arm) + worn.coat.limb(arm)


def dressed_trunk(look):
    worn = look.outfit
    return (body.trunk(look.face.skin) + worn.trousers.trunk + worn.top.trunk + worn.coat.trunk
            + worn.accessory.trunk)


@cache
def dressed_body(look, pose=STANDING):
    """From the neck down, in his outfit."""
    def behind_trunk(arm):
        return dressed_arm(look, arm.halves()[0])

    def before_trunk(arm):
        forearm = arm.halves()[1]
        return (dressed_arm(look, forearm) if forearm else "") + body.hand(arm, look.face.skin)

    return (on_legs(lambda leg: dressed_leg(look, leg), pose) + on_arms(behind_trunk, pose)
            + dressed_trunk(look) + on_arms(before_trunk, pose))


def hair_behind(look, pose):
    return _nodding(back_hair(look.hair), pose)


def below_the_head(look, pose):
    return hair_behind(look, pose) + dressed_body(look, pose)


def _face_and_fringe(look, mood, turn=0):
    """The brows show faintly through the fringe, so that it never hides a mood."""
    return (draw_face(look.face, mood, turn) + front_hair(look.hair.turned(turn))
            + group(draw_brows(look.face, mood, turn), opacity=0.4))


def posed_head(look, pose, mood):
    return _nodding(_face_and_fringe(look, mood, pose.turn), pose)


def figure(look, pose=STANDING, mood="calm"):
    """The whole man: his crown is at the origin and his soles are at y = HEIGHT."""
    return below_the_head(look, pose) + posed_head(look, pose, mood)


def head(look, mood="calm"):
    """Face and hair, about 110 wide and 130 high, centred on the origin."""
    return placed(back_hair(look.hair) + _face_and_fringe(look, mood), 0, -FACE_CENTRE)


def bust(look, mood="calm", pose=STANDING):
    """The figure with his face on the origin, for a canvas or a clip to cut off where it likes."""
    return placed(figure(look, pose, mood), 0, -FACE_CENTRE)
