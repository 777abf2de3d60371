#!/usr/bin/python3
"""Turns Content/ into the asset tree that the game reads. The formats are described in Content/README.md."""

import argparse
import os
import sys
from pathlib import Path

import check
import pictures
import sounds
import texts
from tree import AssetTree, ContentError, digest

TOOLS = Path(__file__).resolve().parent

# Which files are sources, and the function that lists the outputs of each.
PLANNERS = [
    ("art", "*.svg", pictures.plan_sheet),
    ("layouts", "*.csb", texts.plan_layout),
    ("figures", "*.*", texts.plan_figure),
    ("particles", "*.plist", texts.plan_particles),
    ("tables", "*.csv", texts.plan_table),
    ("sounds", "*.abc", sounds.plan_score),
    ("sounds", "*.sox", sounds.plan_effect),
]


def fingerprint(*folders):
    """Changes whenever a file in the folders is added, removed or edited."""
    stamps = []
    for folder in folders:
        for parent, children, names in os.walk(folder):
            children[:] = [child for child in children if child != "__pycache__"]
            for name in names:
                status = os.stat(f"{parent}/{name}")
                stamps.append(f"{parent}/{name} {status.st_mtime_ns} {status.st_size}")
    return digest(*sorted(stamps))


def plan(content, errors):
    """Every output, by its path in the asset tree."""
    outputs, sources = {}, {}
    for folder, pattern, planner in PLANNERS:
        for source in sorted((content / folder).rglob(pattern)):
            try:
                for output in planner(source, source.relative_to(content / folder)):
                    if output.path in outputs:
                        raise ContentError(f"{output.path} is already made by {sources[output.path]}")
                    outputs[output.path], sources[output.path] = output, source
            except (ContentError, UnicodeDecodeError) as error:
                errors.append(f"{source}: {error}")
    return outputs


def report(errors):
    for error in errors:
        print(f"error: {error}", file=sys.stderr)
    return errors


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, help="the asset tree to write")
    parser.add_argument("--content", type=Path, default=TOOLS.parents[1] / "Content", help="the sources")
    parser.add_argument("--no-check", action="store_true", help="skip the checks of the tables")
    arguments = parser.parse_args()

    tree = AssetTree(arguments.out)
    sources = fingerprint(arguments.content, TOOLS)
    if tree.is_built_from(sources):
        return 0

    errors = []
    outputs = plan(arguments.content.resolve(), errors)
    written = tree.update(outputs, errors)
    if report(errors):
        return 1
    if written:
        print(f"content: wrote {written} of {len(outputs)} files")

    if arguments.no_check:
        return 0
    names = {path.partition("/")[2] for path in outputs}
    if report(check.check(arguments.content / "tables", names.__contains__)):
        return 1
    tree.save(sources)
    return 0


if __name__ == "__main__":
    sys.exit(main())
