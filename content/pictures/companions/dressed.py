"""What the dressed figure's clothes are laid over: bodies, hands, faces and the shadow."""

from baker.picture import Picture
from figure.canvases import BODY, FACE
from figure.draw import bare_body, hands
from figure.face import draw_face
from figure.looks import FAIR, LOOKS, WARM
from figure.skeleton import head_sized
from kit.palette import PLUM
from kit.svg import ellipse, radial

FOLDER = "pic/manLayer/nanchong"
BODIES = {1: FAIR, 2: WARM}
FACES = {1: "calm", 2: "laugh", 3: "smile", 5: "cross", 6: "sad"}


def bake(pack):
    for number, skin in BODIES.items():
        pack.picture(f"{FOLDER}/nc_xiaoren_{number}.png", BODY.cut(bare_body(skin)))
        pack.picture(f"{FOLDER}/nc_xiaoshou_{number}.png", BODY.cut(hands(skin)))
    for companion, look in LOOKS.items():
        for number, mood in FACES.items():
            pack.picture(f"{FOLDER}/{companion}/nc_xiaoren_{companion}_{number}.png",
                         FACE.cut(head_sized(draw_face(look.face, mood))))
    pool = radial((PLUM, 0.24), (PLUM, 0.19), (PLUM, 0))
    pack.picture("pic/manLayer/m_yingzi.png", Picture(260, 70, ellipse(130, 42, 126, 26, pool)))
