"""Draws the companions. Every function returns an SVG fragment, to be moved with `kit.svg.placed`.

    from figure.draw import bust, figure, head
    from figure.icons import garment_icon
    from figure.looks import ANYONE, LOOKS      # a young man who is nobody; LOOKS[101] ...
    from figure.skeleton import CHEERING, WAVING, Pose, arm, leg

    head(ANYONE, "asleep")                      # 110 x 130, centred; the moods are face.MOODS
    bust(LOOKS[102], "laugh")                   # the whole man with his face on the origin
    figure(ANYONE, Pose(left_arm=CHEERING, right_arm=arm(40, 150, "open"),
                        right_leg=leg(25, -10), nod=6), "smile")    # crown at 0, soles at 758
    garment_icon(30001)                         # fits 90 x 90, centred

`look.wearing(Outfit(...))` changes his clothes; the garments are in tops, coats, trousers,
footwear and accessories, and those that the shop sells are listed in wardrobe.
"""
