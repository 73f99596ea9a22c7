"""Makes the files of a pack, in parallel, skipping those that are up to date."""

import hashlib
import inspect
import json
import os
import sys
import uuid
from concurrent.futures import ThreadPoolExecutor
from functools import cache

_MANIFEST = ".baked.json"


@cache
def _code_of(conversion):
    return inspect.getsource(conversion).encode()


def _fingerprint(conversion, source):
    return hashlib.sha1(_code_of(conversion) + source).hexdigest()


def _write(file, data):
    file.parent.mkdir(parents=True, exist_ok=True)
    draft = file.with_name(f".{uuid.uuid4().hex}")
    draft.write_bytes(data)
    draft.replace(file)


def _convert(conversion, source, cached):
    if cached and cached.exists():
        return cached.read_bytes()
    data = conversion(source)
    if cached:
        _write(cached, data)
    return data


def bake_into(folder, pack, cache_folder=None, prune=True):
    """Brings `folder` in line with `pack`. With `prune`, files that left the pack are deleted."""
    manifest = folder / _MANIFEST
    baked = json.loads(manifest.read_text()) if manifest.exists() else {}
    wanted = {path: _fingerprint(*recipe) for path, recipe in pack.recipes.items()}
    stale = [path for path in wanted if baked.get(path) != wanted[path] or not (folder / path).exists()]

    def make(path):
        try:
            _write(folder / path, _convert(*pack.recipes[path], cache_folder and cache_folder / wanted[path]))
        except RuntimeError as error:
            sys.exit(f"cannot bake {path}: {error}")

    with ThreadPoolExecutor(os.cpu_count()) as workers:
        for count, _ in enumerate(workers.map(make, stale), 1):
            if count % 200 == 0 or count == len(stale):
                print(f"baked {count} of {len(stale)} files", flush=True)

    if prune:
        for path in baked.keys() - wanted.keys():
            (folder / path).unlink(missing_ok=True)
        baked = {}
    _write(manifest, json.dumps(baked | wanted, indent=0).encode())
