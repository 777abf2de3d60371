"""Checks that includes run one way: Host -> game folders -> KivraFramework -> Engine -> libraries; among the game
folders down their list in README.md, and within Engine down the order of its modules in Engine/README.md. SDL and
jni.h stay in the few places that speak to them.

A file of the project is included in quotes by its path from the root, and a library's header in angle brackets, so
that no other spelling of an include escapes the rules: the root is an include folder, and a quoted name that is not
found beside the file is looked for among the libraries.

Prints one line for each include that breaks a rule, naming the file, the line, the include and the rule, and exits 1
if any did. Tools/ and Tests/ stand above everything; a test counts as the file that it mirrors for SDL and jni.h."""

import re
import sys
from pathlib import Path

SOURCE_FOLDERS = ("Engine", "Classes", "Host", "Tools", "Tests")
SUFFIXES = {".h", ".cpp"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')

GAME = "Classes/"
FRAMEWORK = "Classes/KivraFramework/"
# The one header of Classes/ itself that a game folder may include: the ways between screens.
WAYS = "Classes/Ways.h"
# From the top. Each layer includes only itself and the layers below it.
LAYERS = [
    ("Tools and Tests", ("Tools/", "Tests/")),
    ("Host", ("Host/",)),
    ("the game folders", (GAME,)),
    ("KivraFramework", (FRAMEWORK,)),
    ("Engine", ("Engine/",)),
]

SDL_PLACES = ("Engine/platform/", "Engine/audio/", "Engine/render/image/")
JNI_PLACES = ("Classes/KivraFramework/CrossPlatformAPI/", "Host/")

ENGINE_OVERVIEW = "Engine/README.md"
# A module's line in the overview: "- `name`: what it is for".
MODULE_LINE = re.compile(r"^- `(\w+)`:")

GAME_OVERVIEW = "README.md"
# The list of the code in the overview has a line "Classes/", and under it, indented further, a line for each rank of
# game folders from the top: the folders, such as "Rewards/  Promotion/", then what they hold. A line that names no
# folder (the ways, or the rest of a description) is no rank.
LIST_LINE = re.compile(r"^(\s*)Classes/\s*$")
FOLDERS_OF_LINE = re.compile(r"^\s*((?:\w+/\s+)+)")


def layer_of(path):
    """The index in LAYERS of a path from the root, or None for one outside them. The longest prefix wins, so that
    the framework is not taken for a game folder."""
    best = None
    for index, (_, prefixes) in enumerate(LAYERS):
        for prefix in prefixes:
            if path.startswith(prefix) and (best is None or len(prefix) > best[1]):
                best = (index, len(prefix))
    return best[0] if best else None


def engine_order(root):
    """Engine's modules from the bottom, as the overview lists them from the top, and the complaints about it."""
    overview = root / ENGINE_OVERVIEW
    if not overview.exists():
        return [], [f"{ENGINE_OVERVIEW}: missing, so Engine's modules have no order"]
    listed = [m.group(1) for line in overview.read_text().splitlines() if (m := MODULE_LINE.match(line))]
    folders = sorted(p.name for p in (root / "Engine").iterdir() if p.is_dir())
    problems = [f"{ENGINE_OVERVIEW}: lists `{name}`, which is no folder of Engine" for name in listed
                if name not in folders]
    problems += [f"Engine/{name}/: not in the order of modules in {ENGINE_OVERVIEW}" for name in folders
                 if name not in listed]
    return list(reversed(listed)), problems


def game_order(root):
    """The game folders' ranks from the top, each a list of peers, as the overview lists them, and the complaints
    about it. KivraFramework, listed last, is a layer of its own."""
    overview = root / GAME_OVERVIEW
    ranks = []
    if overview.exists():
        lines = overview.read_text().splitlines()
        start = next((i for i, line in enumerate(lines) if LIST_LINE.match(line)), None)
        if start is not None:
            indent = len(LIST_LINE.match(lines[start]).group(1))
            for line in lines[start + 1:]:
                if len(line) - len(line.lstrip()) <= indent:
                    break
                if match := FOLDERS_OF_LINE.match(line + " "):
                    names = [name.rstrip("/") for name in match.group(1).split()]
                    ranks.append([name for name in names if GAME + name + "/" != FRAMEWORK])
    ranks = [rank for rank in ranks if rank]
    if not ranks:
        return [], [f"{GAME_OVERVIEW}: no list of the folders under Classes/, so the game folders have no order"]
    listed = [name for rank in ranks for name in rank]
    classes = root / "Classes"
    folders = sorted(p.name for p in classes.iterdir() if p.is_dir()) if classes.is_dir() else []
    folders = [name for name in folders if GAME + name + "/" != FRAMEWORK]
    problems = [f"{GAME_OVERVIEW}: lists `{name}/` under Classes/, which is no folder of it" for name in listed
                if name not in folders]
    problems += [f"Classes/{name}/: not in the list of game folders in {GAME_OVERVIEW}" for name in folders
                 if name not in listed]
    return ranks, problems


def engine_module(path):
    parts = path.split("/")
    return parts[1] if len(parts) > 2 and parts[0] == "Engine" else None


def game_folder(path):
    """The game folder that holds a path, "" for a file of Classes/ itself, or None outside the game folders."""
    if not path.startswith(GAME) or path.startswith(FRAMEWORK):
        return None
    parts = path.split("/")
    return parts[1] if len(parts) > 2 else ""


def rank_of(folder, ranks):
    return next((index for index, rank in enumerate(ranks) if folder in rank), None)


def is_project_path(target, root):
    """Whether an include names a file of the project by its path from the root."""
    first = target.split("/", 1)[0]
    return first in SOURCE_FOLDERS or (first not in ("", ".", "..") and (root / first).exists())


def library_rule(path, target):
    """What is wrong with where a library's header is included, or None."""
    mirrored = path.removeprefix("Tests/")
    name = target.rsplit("/", 1)[-1]
    if name.startswith("SDL") and not mirrored.startswith(SDL_PLACES):
        return "SDL is seen only in " + ", ".join(SDL_PLACES)
    if name == "jni.h" and not mirrored.startswith(JNI_PLACES):
        return "jni.h is seen only in " + ", ".join(JNI_PLACES)
    return None


def spelling_rule(path, target, angled, root):
    """What is wrong with how an include is written, or None."""
    segments = target.split("/")
    relative = target.startswith("/") or "." in segments or ".." in segments
    if angled:
        if is_project_path(target, root):
            return "a file of the project is included in quotes, by its path from the root"
        return None
    if relative or (root / path).parent.joinpath(target).exists():
        return "a file of the project is included by its path from the root, with no . or .."
    if not is_project_path(target, root):
        return "a library's header is included in angle brackets"
    return None


def order_rule(path, target, modules, ranks):
    """What is wrong with `path` including `target`, both from the root, for the order of layers, game folders and
    Engine's modules, or None."""
    here, there = layer_of(path), layer_of(target)
    if here is not None and there is not None and there < here:
        below = ", ".join(layer for layer, _ in LAYERS[here:])
        return f"{LAYERS[here][0]} may include only {below} (Host -> game folders -> KivraFramework -> Engine)"

    folder, other = game_folder(path), game_folder(target)
    if folder and other is not None and other != folder and target != WAYS:
        rank, other_rank = rank_of(folder, ranks), rank_of(other, ranks)
        if rank is not None and (other_rank is None or other_rank < rank):
            below = [name for peers in ranks[rank:] for name in peers if name != folder]
            allowed = ", ".join(below + [WAYS])
            return f"{folder} may include only {allowed} (the order in {GAME_OVERVIEW})"

    module, other = engine_module(path), engine_module(target)
    if module and other and module != other and module in modules and other in modules:
        rank = modules.index(module)
        if modules.index(other) > rank:
            below = ", ".join(reversed(modules[:rank])) or "no other module"
            return f"Engine's {module} may include only {below} (the order in {ENGINE_OVERVIEW})"
    return None


def check_include(path, target, angled, root, modules, ranks):
    """What is wrong with `path` including `target`, or None."""
    if not is_project_path(target, root) and (rule := library_rule(path, target)):
        return rule
    if rule := spelling_rule(path, target, angled, root):
        return rule
    if angled:
        return None
    return order_rule(path, target, modules, ranks)


def violations(root):
    root = Path(root)
    modules, problems = engine_order(root)
    ranks, game_problems = game_order(root)
    problems += game_problems
    for folder in SOURCE_FOLDERS:
        for file in sorted((root / folder).rglob("*")):
            if file.suffix not in SUFFIXES or not file.is_file():
                continue
            path = file.relative_to(root).as_posix()
            for number, line in enumerate(file.read_text(errors="replace").splitlines(), 1):
                if match := INCLUDE.match(line):
                    angled, target = match.group(1) == "<", match.group(2)
                    if rule := check_include(path, target, angled, root, modules, ranks):
                        shown = f"<{target}>" if angled else f'"{target}"'
                        problems.append(f"{path}:{number}: includes {shown}: {rule}")
    return problems


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[1]
    problems = violations(root)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
