"""The one skeleton. The crown is at the origin, y points down and the soles are at y = 758.

A limb is described for the right of the picture, with x pointing away from the body; a left limb
is the mirror image of its description.
"""

import math
from dataclasses import dataclass, replace

from figure.ink import normal, shape
from kit.svg import placed

HEIGHT = 758
SHOULDER = (56, 163)
HIP = (27, 365)
NECK = (0, 100)
HEAD_SIZE = 1.08
UPPER_ARM, FOREARM, THIGH, SHIN = 114, 105, 182, 172
_FOLDED = math.radians(85)
ARM_GIRTH = ((0, 15), (0.14, 15.6), (0.32, 14), (0.5, 11.6), (0.63, 12.2), (0.84, 9.2), (1, 7.6))
LEG_GIRTH = ((0, 27), (0.2, 25.5), (0.36, 21.5), (0.5, 17), (0.65, 18.5), (0.85, 12), (1, 9.5))


def head_sized(drawing):
    """Faces, hair and hats are drawn on a skull of their own, which is enlarged about the neck."""
    return placed(placed(drawing, 0, -NECK[1]), *NECK, HEAD_SIZE)


def girth_at(girth, t):
    for (t0, half0), (t1, half1) in zip(girth, girth[1:]):
        if t <= t1:
            break
    return half0 + (half1 - half0) * (t - t0) / (t1 - t0)


@dataclass(frozen=True)
class Limb:
    """A place on a limb is `t`: 0 at the root, 0.5 at the elbow or knee and 1 at the end.

    `tip` names the hand's gesture, `twist` turns the hand or foot and `flipped` mirrors it. A limb
    that is folded right over is drawn as two, each with only its `span`.
    """

    root: tuple
    joint: tuple
    end: tuple
    tip: str = "relaxed"
    twist: float = 0
    flipped: bool = False
    span: tuple = (0, 2)

    @property
    def bend(self):
        """The angle at the joint in radians; it is negative when the outer side is pinched."""
        upper, lower = normal(self.root, self.joint), normal(self.joint, self.end)
        return math.atan2(upper[0] * lower[1] - upper[1] * lower[0],
                          upper[0] * lower[0] + upper[1] * lower[1])

    def halves(self):
        """What lies behind the trunk, and the forearm if it is folded in front."""
        if abs(self.bend) < _FOLDED:
            return self, None
        (x, y), root, end = self.joint, self.root, self.end
        return (replace(self, end=(2 * x - root[0], 2 * y - root[1]), span=(0, 0.5)),
                replace(self, root=(2 * x - end[0], 2 * y - end[1]), span=(0.5, 2)))

    def _bone(self, t):
        return (self.root, self.joint, t * 2) if t <= 0.5 else (self.joint, self.end, t * 2 - 1)

    def at(self, t, out=0):
        """The point `out` to the outer side of place `t`."""
        start, end, part = self._bone(t)
        x, y = normal(start, end)
        return (start[0] + (end[0] - start[0]) * part + x * out,
                start[1] + (end[1] - start[1]) * part + y * out)

    def along(self, *places):
        return [self.at(*place) for place in places]

    def carry(self, body, t=1, twist=0, flip=False):
        """`body`, drawn pointing down from its origin, laid along the limb at `t`."""
        x, y = normal(*self._bone(t)[:2])
        return placed(body, *self.at(t), angle=math.degrees(math.atan2(y, x)) + twist, flip=flip)

    def edge(self, girth, side, start, stop):
        """The points of one side, with a crease on the inside of a bend."""
        upper, lower = normal(self.root, self.joint), normal(self.joint, self.end)
        bend, half = self.bend, girth_at(girth, 0.5)
        pinched = bend * side < -0.5
        lost = half * math.tan(min(abs(bend), 2.5) / 2) if pinched else 0
        run = []
        for t in (start, *(t for t, _ in girth if start + 0.03 < t < stop - 0.03), stop):
            if t == 0.5 and t not in (start, stop):
                x, y = upper[0] + lower[0], upper[1] + lower[1]
                reach = side * math.hypot(half, lost) / math.hypot(x, y)
                run.append((self.joint[0] + x * reach, self.joint[1] + y * reach, pinched))
            elif t in (start, stop) or math.dist(self.at(t), self.joint) > lost * 1.3:
                run.append((*self.at(t, side * girth_at(girth, t)),
                            t in (start, stop) and t not in self.span))
        return run

    def _closure(self, girth, t, way):
        """The points across one end: a dome at a shoulder or an elbow, and elsewhere a hem."""
        if t not in self.span:
            return [self.at(t + 0.008)]
        half = girth_at(girth, t)
        reach = way * half / (2 * math.dist(*self._bone(t)[:2]))
        return self.along((t + reach * 0.7, way * half * 0.7), (t + reach, 0),
                          (t + reach * 0.7, -way * half * 0.7))

    def tube(self, girth, start=0, stop=1):
        """The outline from `start` to `stop`."""
        start, stop = max(start, self.span[0]), min(stop, self.span[1])
        if start >= stop:
            return ""
        return shape(self.edge(girth, 1, start, stop) + self._closure(girth, stop, 1)
                     + self.edge(girth, -1, start, stop)[::-1] + self._closure(girth, start, -1))


def eased(girth, ease, at_least=0):
    """The girth of a garment that stands `ease` off the limb and is nowhere under `at_least`."""
    return tuple((t, max(half + ease * (0.75 if t in (0, 1) else 1), at_least))
                 for t, half in girth)


def _limb(root, lengths, angles, **more):
    joints = [root]
    for length, angle in zip(lengths, map(math.radians, angles)):
        joints.append((joints[-1][0] + length * math.sin(angle),
                       joints[-1][1] + length * math.cos(angle)))
    return Limb(*joints, **more)


def arm(upper, lower, hand="relaxed", reach=1, **more):
    """Angles are degrees outwards from straight down; `reach` foreshortens the forearm."""
    return _limb(SHOULDER, (UPPER_ARM, FOREARM * reach), (upper, lower), tip=hand, **more)


def leg(upper, lower, reach=1, **more):
    """As `arm`; `reach` foreshortens the thigh."""
    return _limb(HIP, (THIGH * reach, SHIN), (upper, lower), **more)


AT_SIDE = arm(12, 0.5)
ON_HIP = arm(31, -26, "resting", reach=0.84, twist=16)
ON_HEART = arm(11, -134, "flat", reach=0.88, twist=-8)
AT_CHIN = arm(0, -167, "pensive", reach=1.04, twist=-4)
HOLDING_ELBOW = arm(9, -92, "resting", reach=0.86, twist=-8)
BEHIND_BACK = arm(15, -52, "tucked", reach=0.6)
OFFERING = arm(8, 150, "open", reach=0.6, twist=-10)
WAVING = arm(30, 168, "open", reach=0.92, flipped=True)
CHEERING = arm(128, 168, "fist")


@dataclass(frozen=True)
class Pose:
    """Left and right are the picture's. `nod` tilts the head clockwise, `turn` turns it right."""

    left_arm: Limb = AT_SIDE
    right_arm: Limb = AT_SIDE
    left_leg: Limb = leg(0, -0.5)
    right_leg: Limb = leg(6, 1.5)
    nod: float = 0
    turn: float = 0


STANDING = Pose(left_arm=ON_HIP)
