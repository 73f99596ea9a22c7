"""Conversions from a source's bytes to a baked file's bytes."""

import subprocess


def _pipe(data, *commands):
    for command in commands:
        done = subprocess.run(command.split(), input=data, capture_output=True)
        if done.returncode:
            raise RuntimeError(f"{command}: {done.stderr.decode().strip()}")
        data = done.stdout
    return data


def unchanged(source):
    return source


def png(svg):
    return _pipe(svg, "rsvg-convert")


def jpeg(svg):
    return _pipe(svg, "rsvg-convert --background-color white", "pngtopnm",
                 "pnmtojpeg --quality=92 --sample=1x1")
