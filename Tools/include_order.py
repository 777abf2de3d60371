"""Checks that includes run one way: Host -> game folders -> KivraFramework -> Engine -> libraries, and within Engine
down the order of its modules in Engine/README.md. SDL and jni.h stay in the few places that speak to them.

Prints one line for each include that breaks a rule, naming the file, the include and the rule, and exits 1 if any
did. Tools/ and Tests/ stand above everything; a test counts as the file that it mirrors for SDL and jni.h."""

import re
import sys
from pathlib import Path

SOURCE_FOLDERS = ("Engine", "Classes", "Host", "Tools", "Tests")
SUFFIXES = {".h", ".cpp"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')

FRAMEWORK = "Classes/KivraFramework/"
# From the top. Each layer includes only itself and the layers below it.
LAYERS = [
    ("Tools and Tests", ("Tools/", "Tests/")),
    ("Host", ("Host/",)),
    ("the game folders", ("Classes/",)),
    ("KivraFramework", (FRAMEWORK,)),
    ("Engine", ("Engine/",)),
]

SDL_PLACES = ("Engine/platform/", "Engine/audio/", "Engine/render/image/")
JNI_PLACES = ("Classes/KivraFramework/CrossPlatformAPI/", "Host/")

ENGINE_OVERVIEW = "Engine/README.md"
# A module's line in the overview: "- `name`: what it is for".
MODULE_LINE = re.compile(r"^- `(\w+)`:")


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


def engine_module(path):
    parts = path.split("/")
    return parts[1] if len(parts) > 2 and parts[0] == "Engine" else None


def check_include(path, target, angled, modules):
    """What is wrong with `path` including `target`, or None."""
    mirrored = path.removeprefix("Tests/")
    name = target.rsplit("/", 1)[-1]
    if angled and name.startswith("SDL") and not mirrored.startswith(SDL_PLACES):
        return "SDL is seen only in " + ", ".join(SDL_PLACES)
    if angled and name == "jni.h" and not mirrored.startswith(JNI_PLACES):
        return "jni.h is seen only in " + ", ".join(JNI_PLACES)
    if angled:
        return None

    here, there = layer_of(path), layer_of(target)
    if here is not None and there is not None and there < here:
        below = ", ".join(layer for layer, _ in LAYERS[here:])
        return f"{LAYERS[here][0]} may include only {below} (Host -> game folders -> KivraFramework -> Engine)"

    module, other = engine_module(path), engine_module(target)
    if module and other and module != other and module in modules and other in modules:
        rank = modules.index(module)
        if modules.index(other) > rank:
            below = ", ".join(reversed(modules[:rank])) or "no other module"
            return f"Engine's {module} may include only {below} (the order in {ENGINE_OVERVIEW})"
    return None


def violations(root):
    root = Path(root)
    modules, problems = engine_order(root)
    for folder in SOURCE_FOLDERS:
        for file in sorted((root / folder).rglob("*")):
            if file.suffix not in SUFFIXES or not file.is_file():
                continue
            path = file.relative_to(root).as_posix()
            for number, line in enumerate(file.read_text(errors="replace").splitlines(), 1):
                if match := INCLUDE.match(line):
                    angled, target = match.group(1) == "<", match.group(2)
                    if rule := check_include(path, target, angled, modules):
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
