"""Puts bodies, faces, hair and clothes together."""

from functools import cache

from figure import body
from figure.face import draw_face
from figure.hair import back_hair, front_hair
from figure.ink import inside, mirrored
from figure.skeleton import ARM_GIRTH, NECK, STANDING, eased
from kit.svg import group, placed

_FACE_CENTRE = 53


def on_arms(draw, pose):
    return mirrored(draw(pose.left_arm)) + draw(pose.right_arm)


def on_legs(draw, pose):
    return mirrored(draw(pose.left_leg)) + draw(pose.right_leg)


def _nodding(drawing, pose):
    return group(drawing, transform=f"rotate({pose.nod} {NECK[0]} {NECK[1]})")


def hands(skin, pose=STANDING):
    return on_arms(lambda arm: body.hand(arm, skin), pose)


def bare_body(skin, pose=STANDING):
    """From the neck down, in vest and shorts."""
    return (on_legs(lambda leg: body.bare_leg(leg, skin) + body.shorts_leg(leg), pose)
            + on_arms(lambda arm: body.bare_arm(arm, skin), pose) + body.trunk(skin) + hands(skin, pose))


@cache
def dressed_body(look, pose=STANDING):
    """From the neck down, in his outfit."""
    skin, worn = look.face.skin, look.outfit

    def leg(limb):
        return (body.bare_leg(limb, skin) + body.shorts_leg(limb) + worn.socks.limb(limb)
                + worn.shoes.limb(limb) + worn.trousers.limb(limb))

    def arm(limb):
        return body.bare_arm(limb, skin) + worn.top.limb(limb) + worn.coat.limb(limb)

    def forearm(limb):
        return inside(limb.tube(eased(ARM_GIRTH, 16), 0.505, 1.05), arm(limb)) if limb.in_front else ""

    return (on_arms(arm, pose) + on_legs(leg, pose) + body.trunk(skin) + worn.trousers.trunk
            + worn.top.trunk + worn.coat.trunk + worn.accessory.trunk + on_arms(forearm, pose)
            + hands(skin, pose))


def figure(look, pose=STANDING, mood="calm"):
    """The whole man: his crown is at the origin and his soles are at y = HEIGHT."""
    return (_nodding(back_hair(look.hair), pose) + dressed_body(look, pose)
            + _nodding(draw_face(look.face, mood, pose.turn) + front_hair(look.hair), pose))


def head(look, mood="calm"):
    """Face and hair, about 110 wide and 130 high, centred on the origin."""
    return placed(back_hair(look.hair) + draw_face(look.face, mood) + front_hair(look.hair), 0, -_FACE_CENTRE)


def bust(look, mood="calm", pose=STANDING):
    """The figure with his face on the origin, for a canvas or a clip to cut off where it likes."""
    return placed(figure(look, pose, mood), 0, -_FACE_CENTRE)
