"""What a well-ended chapter pays; the same for every series."""

# Experience range, coin range, diamonds, chance of the diamonds, chance of the chapter's picture.
CHAPTERS = (
    ((30, 50), (100, 160), 1, 0.10, 0.80),
    ((40, 60), (130, 200), 1, 0.15, 0.70),
    ((50, 75), (160, 240), 2, 0.15, 0.60),
    ((60, 90), (200, 300), 2, 0.20, 0.50),
    ((75, 110), (250, 360), 3, 0.20, 0.45),
    ((90, 140), (300, 450), 5, 0.25, 0.40),
)


def bake(pack):
    pack.json("story/story_chapter", [
        {"minexp": exp[0], "maxexp": exp[1], "mingold": coins[0], "maxgold": coins[1],
         "diamond": diamonds, "rand_diamond": diamond_chance, "rand_cg": picture_chance}
        for exp, coins, diamonds, diamond_chance, picture_chance in CHAPTERS])
