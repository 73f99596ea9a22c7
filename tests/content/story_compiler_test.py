import unittest

from stories.compiler import ScriptError, compile_chapter

SCRIPT = """
@ hall
門鈴響了。
smile: 早安。
me: 你是誰？
? 關門 > shut
? 請進 > welcome
# shut
~ 他走了。
BAD END
# welcome
@ room casual
shy: 打擾了。
郵差: 掛號信！
GOOD END
"""


class StoryCompilerTest(unittest.TestCase):
    def test_labels_become_positions_and_scenes_stage_the_figure(self):
        lines = compile_chapter(80200, 103, 4, SCRIPT)
        self.assertEqual(
            [(line["name"], line["states"], line["bg"], line.get("next")) for line in lines],
            [("public", "0", "bg010101.jpg", "1"), ("白小舟", "1", "keep", "2"),
             ("player", "3", "keep", None), ("public", "0", "keep", "-1"),
             ("白小舟", "1", "bg020103.jpg", "5"), ("郵差", "3", "keep", "-40")])
        choice_keys = ("array1", "array1next", "array2", "array2next")
        self.assertEqual([lines[2][key] for key in choice_keys], ["關門", "3", "請進", "4"])
        self.assertEqual([(lines[at]["zishi"], lines[at]["head"]) for at in (1, 4)],
                         [("1037", "2"), ("1035", "4")])

    def test_a_faulty_script_is_refused(self):
        for sound, faulty, complaint in (
                ("> welcome", "> nowhere", "no later line"),
                ("# shut\n", "", "no later line"),
                ("# welcome", "# shut", "used twice"),
                ("BAD END", "BAD END\n沒人讀到。", "unreachable"),
                ("GOOD END", "", "no end after"),
                ("GOOD END", "BAD END", "a good end and a bad end"),
                ("BAD END", "GOOD END", "a good end and a bad end"),
                ("早安。", "早" * 43, "longer than"),
                ("關門", "關" * 17, "longer than"),
                ("早安。", "café", "cannot be typed"),
                ("# shut", "? 裝睡 > shut\n# shut", "more than 2"),
                ("@ hall", "@ moon", "unknown background"),
                ("@ hall", "", "needs a background"),
                ("smile:", "wink:", "unknown expression"),
                ("smile: ", "smile：", "neither narration")):
            with self.subTest(faulty), self.assertRaisesRegex(ScriptError, complaint):
                compile_chapter(80200, 103, 4, SCRIPT.replace(sound, faulty))

    def test_the_tutorial_cannot_be_led_to_a_bad_end(self):
        with self.assertRaisesRegex(ScriptError, "guided"):
            compile_chapter(80100, 102, 1, SCRIPT)


if __name__ == "__main__":
    unittest.main()
