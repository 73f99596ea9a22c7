#!/usr/bin/env python3
"""Bakes the content pack: pictures, sprite sheets, tables, stories and music.

Every module below the recipe folders that defines `bake(pack)` adds its files to the pack. Only
files whose recipe changed are made again.
"""

import argparse
import importlib
import os
from pathlib import Path

from baker.oven import bake_into
from baker.pack import Pack

CONTENT = Path(__file__).resolve().parent
RECIPE_FOLDERS = ("pictures", "tables", "stories", "music")


def collect(prefix=""):
    """Runs every recipe module whose dotted name starts with `prefix`."""
    pack = Pack()
    for folder in RECIPE_FOLDERS:
        for file in sorted((CONTENT / folder).rglob("*.py")):
            name = ".".join(file.relative_to(CONTENT).with_suffix("").parts)
            if name.startswith(prefix):
                module = importlib.import_module(name)
                if hasattr(module, "bake"):
                    module.bake(pack)
    return pack


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="where the baked files go")
    parser.add_argument("--only", default="", metavar="MODULE",
                        help="bake only these recipes, for example pictures.room")
    parser.add_argument("--cache", type=Path, default=os.environ.get("HEARTROOM_BAKE_CACHE"),
                        help="a folder in which several build trees share baked files")
    options = parser.parse_args()
    bake_into(options.folder, collect(options.only), options.cache, prune=not options.only)


if __name__ == "__main__":
    main()
