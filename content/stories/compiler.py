"""Turns the story scripts into the lines files that the game plays.

A script is named SERIES_COMPANION.story and holds the six chapters of that series, a row each of:

    == 1 title       starts the next chapter; the title is only for the script's readers
    @ garden         a new scene; "@ garden casual" shows him in his own clothes
    smile: text      the companion speaks, with that expression
    me: text         the player speaks
    里長: text       somebody else speaks
    text             narration, while whoever is shown stays
    ~ text           narration, with the companion gone
    ? text > label   one of the two choices that follow a line
    # label          names the next line
    GOOD END         ends the chapter after the line above; so does BAD END
"""

import re
from dataclasses import dataclass, field
from pathlib import Path

from cast import CAST
from stories import stagecraft

CHAPTERS = 6
LONGEST_LINE = 42
LONGEST_CHOICE = 16
LONGEST_NAME = 6
MOST_CHOICES = 2

NOBODY_SHOWN, FIGURE_ENTERS, FIGURE_STAYS = 0, 1, 3
BAD_END = -1
GOOD_END_PER_CHAPTER = -10

# (series, companion, chapter) played in the tutorial, where only the first choice can be tapped.
GUIDED_CHAPTERS = {(80100, 101, 1), (80100, 102, 1)}


class ScriptError(ValueError):
    pass


@dataclass
class Line:
    name: str
    said: str
    staging: int
    pose: int
    head: int
    background: str
    choices: list = field(default_factory=list)
    ending: int | None = None


def _checked(text, longest):
    if len(text) > longest:
        raise ScriptError(f"longer than {longest} characters: {text}")
    # The typewriter steps through a text one byte or three bytes at a time.
    if any(len(character.encode()) not in (1, 3) for character in text):
        raise ScriptError(f"a character cannot be typed out: {text}")
    return text


class Chapter:
    """Collects the rows of one chapter, then resolves its labels and checks every way through."""

    def __init__(self, series, companion, number):
        self.series, self.companion, self.number = series, companion, number
        self.good_end = GOOD_END_PER_CHAPTER * number
        self.lines = []
        self.labels = {}
        self.new_background = None
        self.outfit = stagecraft.SERIES_OUTFITS[series]

    def read(self, row):
        if match := re.fullmatch(r"@ (\S+)( casual)?", row):
            self._set_scene(match[1], casual=bool(match[2]))
        elif match := re.fullmatch(r"# (\w+)", row):
            self._add_label(match[1])
        elif match := re.fullmatch(r"\? (.+) > (\w+)", row):
            self._add_choice(match[1], match[2])
        elif row in ("GOOD END", "BAD END"):
            self._end(self.good_end if row == "GOOD END" else BAD_END)
        elif match := re.fullmatch(r"~ (.+)", row):
            self._add_line("public", match[1], NOBODY_SHOWN)
        elif match := re.fullmatch(r"(\w+): (.+)", row):
            self._add_speech(match[1], match[2])
        elif row[0].isascii():
            raise ScriptError(f"neither narration nor a known kind of row: {row}")
        else:
            self._add_line("public", row, FIGURE_STAYS)

    def records(self):
        self._check_ways()
        return [self._record(position) for position in range(len(self.lines))]

    def _set_scene(self, place, casual):
        self.new_background = stagecraft.background(place, self.companion)
        if not self.new_background:
            raise ScriptError(f"unknown background: {place}")
        self.outfit = stagecraft.OWN_CLOTHES if casual else stagecraft.SERIES_OUTFITS[self.series]

    def _add_label(self, label):
        if label in self.labels:
            raise ScriptError(f"label used twice: {label}")
        self.labels[label] = len(self.lines)

    def _open_line(self):
        if not self.lines or self.lines[-1].ending:
            raise ScriptError("a choice or an end needs a line before it")
        return self.lines[-1]

    def _add_choice(self, text, label):
        choices = self._open_line().choices
        if len(choices) == MOST_CHOICES:
            raise ScriptError(f"more than {MOST_CHOICES} choices")
        choices.append((_checked(text, LONGEST_CHOICE), label))

    def _end(self, code):
        line = self._open_line()
        if line.choices:
            raise ScriptError("a line with choices cannot end the chapter")
        line.ending = code

    def _add_speech(self, speaker, text):
        if speaker == "me":
            self._add_line("player", text, FIGURE_STAYS)
        elif speaker in stagecraft.EXPRESSIONS:
            self._add_line(CAST[self.companion].name, text, FIGURE_ENTERS, speaker)
        elif speaker.isascii():
            raise ScriptError(f"unknown expression: {speaker}")
        else:
            self._add_line(_checked(speaker, LONGEST_NAME), text, FIGURE_STAYS)

    def _add_line(self, name, text, staging, expression="calm"):
        if not self.lines and not self.new_background:
            raise ScriptError("the first line needs a background")
        if self.new_background and staging == FIGURE_STAYS:
            staging = NOBODY_SHOWN
        head, gesture = stagecraft.EXPRESSIONS[expression]
        pose = stagecraft.pose(self.companion, self.outfit, gesture)
        self.lines.append(Line(name, _checked(text, LONGEST_LINE), staging, pose, head,
                               self.new_background or "keep"))
        self.new_background = None

    def _targets(self, position):
        """The positions, or the end code, that can follow a line."""
        line = self.lines[position]
        if line.ending:
            return [line.ending]
        if not line.choices:
            if position + 1 == len(self.lines):
                raise ScriptError(f"no end after: {line.said}")
            return [position + 1]
        for _, label in line.choices:
            # Choices lead only forward, so no reader can be caught in a loop.
            if not position < self.labels.get(label, position) < len(self.lines):
                raise ScriptError(f"no later line is labelled {label}")
        return [self.labels[label] for _, label in line.choices]

    def _check_ways(self):
        reached = {0}
        for position, line in enumerate(self.lines):
            if position not in reached:
                raise ScriptError(f"unreachable line: {line.said}")
            reached.update(self._targets(position))
        if not {self.good_end, BAD_END} <= reached:
            raise ScriptError("a chapter needs a good end and a bad end")
        guided = (self.series, self.companion, self.number) in GUIDED_CHAPTERS
        if guided and self._end_of_first_choices() != self.good_end:
            raise ScriptError("the first choices of a guided chapter must end well")

    def _end_of_first_choices(self):
        position = 0
        while position >= 0:
            position = self._targets(position)[0]
        return position

    def _record(self, position):
        line, targets = self.lines[position], self._targets(position)
        record = {"id": position, "name": line.name, "said": line.said, "states": line.staging,
                  "figure": self.companion, "zishi": line.pose, "head": line.head,
                  "bg": line.background}
        for number, ((text, _), target) in enumerate(zip(line.choices, targets), 1):
            record |= {f"array{number}": text, f"array{number}next": target}
        if not line.choices:
            record["next"] = targets[0]
        return {key: str(value) for key, value in record.items()}


def compile_chapter(series, companion, number, text):
    """The line records of one chapter, from its rows without the heading."""
    chapter = Chapter(series, companion, number)
    try:
        for row in filter(None, map(str.strip, text.splitlines())):
            chapter.read(row)
        return chapter.records()
    except ScriptError as error:
        raise ScriptError(f"{series}_{companion}.story, chapter {number}: {error}") from None


def bake(pack):
    for script in sorted(Path(__file__).parent.glob("*.story")):
        series, companion = map(int, script.stem.split("_"))
        preamble, *chapters = re.split(r"^== .*$", script.read_text("utf-8"), flags=re.MULTILINE)
        if preamble.strip() or len(chapters) != CHAPTERS:
            raise ScriptError(f"{script.name} must hold {CHAPTERS} chapters and nothing else")
        for number, text in enumerate(chapters, 1):
            pack.json(f"story/{series}/story_{series}_{companion}_{number}",
                      compile_chapter(series, companion, number, text))
