"""Plants includes in a small tree beside the overviews of the game and of Engine, each of which the compiler accepts
with the project's own flags and -Werror, gives the tree a compile database of its own, and expects the include check
to name each wrong one with its file, line and rule, and nothing else. The tree lies in a folder whose name has spaces
and letters beyond ASCII."""

import functools
import json
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "Tools"))

from include_order import command_of, violations

# The project's own flags come from the compile database of the build that runs the tests.
BUILD = Path(os.environ.get("CAKE_SHOP_BUILD", ROOT / "build"))
FIXTURE_NAME = "Gâteau shop"

# Headers that every planted tree has, each empty but for its guard.
HEADERS = [
    "Classes/AppInit.h", "Classes/Ways.h", "Classes/Revode/Shop.h", "Classes/NPC/Customer.h",
    "Classes/Decoration/Album.h", "Classes/CakeMaking/Oven.h", "Classes/Dress/Wardrobe.h", "Classes/Rewards/Wheel.h",
    "Classes/Promotion/Panel.h", "Classes/GameData/Coins.h", "Classes/GameFramework/List.h",
    "Classes/KivraFramework/Studio.h", "Classes/KivraFramework/CrossPlatformAPI/Bridge.h", "Engine/platform/Window.h",
    "Engine/render/Sprite.h", "Engine/scene/Node.h", "Engine/storage/Files.h", "Engine/core/Ref.h", "Host/Native.h",
    "Tests/Support/Stage.h",
]
GUARD = "#pragma once\n"
SHOP = '#include "Classes/Revode/Shop.h"'
ENGINE_ONLY = "Engine may include only Engine"
SPELLED = 'a file of the project is included as #include "{}"'
SHOP_SPELLED = SPELLED.format("Classes/Revode/Shop.h")


def row(file, text, *expected, others=None, links=None):
    """A planted source, any other files and symbolic links that it needs, and the breaches expected of them, each
    (line, part of the rule) in the source or (file, line, part of the rule) elsewhere. A file's text may name the
    tree's folder as {root}, and its name as {name}."""
    expected = [breach if len(breach) == 3 else (file, *breach) for breach in expected]
    return {"files": {file: text, **(others or {})}, "links": links or {}, "expected": expected}


# The ways around the order that once passed unseen, each planted alone.
WAYS_AROUND = [
    row("Engine/render/AngledDot.cpp", "#include <./Classes/Revode/Shop.h>\n", (1, SHOP_SPELLED), (1, ENGINE_ONLY)),
    row("Engine/render/AngledUp.cpp", "#include <../{name}/Classes/Revode/Shop.h>\n",
        (1, SHOP_SPELLED), (1, ENGINE_ONLY)),
    row("Engine/render/AngledAbsolute.cpp", "#include <{root}/Classes/Revode/Shop.h>\n",
        (1, SHOP_SPELLED), (1, ENGINE_ONLY)),
    row("Engine/render/LinkedFolder.cpp", '#include "Engine/render/shop/Shop.h"\n',
        (1, SHOP_SPELLED), (1, ENGINE_ONLY), links={"Engine/render/shop": "../../Classes/Revode"}),
    row("Engine/render/LinkedHeader.cpp", '#include "Engine/render/Shop.h"\n',
        (1, SHOP_SPELLED), (1, ENGINE_ONLY), links={"Engine/render/Shop.h": "../../Classes/Revode/Shop.h"}),
    row("Engine/render/Macro.cpp", '#define SHOP_HEADER "Classes/Revode/Shop.h"\n#include SHOP_HEADER\n',
        (2, ENGINE_ONLY)),
    row("Engine/render/Inline.cpp", '#include "Engine/render/Sprite.inl"\n',
        ("Engine/render/Sprite.inl", 2, ENGINE_ONLY), others={"Engine/render/Sprite.inl": GUARD + SHOP + "\n"}),
    row("Engine/render/Hpp.cpp", '#include "Engine/render/Sprite.hpp"\n',
        ("Engine/render/Sprite.hpp", 2, ENGINE_ONLY), others={"Engine/render/Sprite.hpp": GUARD + SHOP + "\n"}),
    # Every game folder may include the ways, so the ways may include only what every game folder may.
    row("Classes/GameData/ThroughWays.cpp", '#include "Classes/Ways.h"\n',
        ("Classes/Ways.h", 2, "Classes/Ways.h may include only GameFramework, KivraFramework and Engine"),
        others={"Classes/Ways.h": GUARD + SHOP + "\n"}),
    row("Engine/core/ThroughRoot.cpp", '#include "Engine/Bridge.h"\n',
        (1, "Engine/Bridge.h is in no module of Engine"),
        others={"Engine/Bridge.h": GUARD + '#include "Engine/scene/Node.h"\n'}),
    row("Classes/GameData/ThroughShared.cpp", '#include "Shared/Bridge.h"\n',
        (1, "Shared/Bridge.h is outside the folders that the order ranks"),
        others={"Shared/Bridge.h": GUARD + SHOP + "\n"}),
    row("Engine/render/Commented.cpp", "/* The shop. */ " + SHOP + "\n", (1, ENGINE_ONLY)),
    row("Engine/render/Continued.cpp", '#include \\\n    "Classes/Revode/Shop.h"\n', (1, ENGINE_ONLY)),
    row("Engine/render/Digraph.cpp", '%:include "Classes/Revode/Shop.h"\n', (1, SHOP_SPELLED), (1, ENGINE_ONLY)),
    row("Engine/render/ByteOrderMark.cpp", "\ufeff" + SHOP + "\n", (1, ENGINE_ONLY)),
    row("Engine/core/DoubledSlash.cpp", '#include "Engine//scene/Node.h"\n',
        (1, SPELLED.format("Engine/scene/Node.h")), (1, "Engine's core may include only no other module")),
    row("Engine/render/Xlib.cpp", "#include <X11/Xlib.h>\n", (1, "X11 is seen only in Engine/platform/")),
    row("Engine/audio/WindowSystem.cpp", "#include <SDL_syswm.h>\n", (1, "X11 is seen only in Engine/platform/")),
    row("Classes/GameData/Tools.cpp", "#include <jvmti.h>\n",
        (1, "the JDK's headers (jni.h and those that include it) are seen only in")),
]

# Breaches of the order, the libraries and the spelling written plainly.
PLAIN_BREACHES = [
    row("Engine/render/Up.cpp", '#include "Classes/GameData/Coins.h"\n', (1, ENGINE_ONLY)),
    row("Engine/core/Up.cpp", '#include "Classes/KivraFramework/Studio.h"\n', (1, ENGINE_ONLY)),
    row("Classes/KivraFramework/Up.cpp", SHOP + "\n", (1, "KivraFramework may include only KivraFramework, Engine")),
    row("Classes/KivraFramework/Util/Up.cpp", '#include "Classes/AppInit.h"\n', (1, "KivraFramework may include only")),
    row("Classes/KivraFramework/ToWays.cpp", '#include "Classes/Ways.h"\n', (1, "KivraFramework may include only")),
    row("Classes/Dress/ToTests.cpp", '#include "Tests/Support/Stage.h"\n', (1, "the game folders may include only")),
    row("Engine/render/ToPlatform.cpp", '#include "Engine/platform/Window.h"\n',
        (1, "Engine's render may include only")),
    row("Engine/net/ToScene.cpp", '#include "Engine/scene/Node.h"\n',
        (1, "Engine's net may include only storage, core")),
    row("Engine/core/ToStorage.cpp", '#include "Engine/storage/Files.h"\n',
        (1, "Engine's core may include only no other")),
    # Nothing below Host includes Host, not even the bridges that speak to it.
    row("Classes/Revode/ToHost.cpp", '#include "Host/Native.h"\n', (1, "the game folders may include only")),
    row("Classes/KivraFramework/CrossPlatformAPI/ToHost.cpp", '#include "Host/Native.h"\n',
        (1, "KivraFramework may include only")),
    row("Engine/platform/ToHost.cpp", '#include "Host/Native.h"\n', (1, ENGINE_ONLY)),
    # Up the list of game folders in the README, or to a file of Classes/ itself other than the ways.
    row("Classes/GameData/Up.cpp", SHOP + "\n",
        (1, "GameData may include only GameFramework, Classes/Ways.h (the order in README.md)")),
    row("Classes/Rewards/Wheel/Up.cpp", '#include "Classes/Dress/Wardrobe.h"\n',
        (1, "Rewards may include only Promotion, GameData")),
    row("Classes/CakeMaking/Up.cpp", '#include "Classes/Decoration/Album.h"\n',
        (1, "CakeMaking may include only Dress")),
    row("Classes/Decoration/Album/Up.cpp", '#include "Classes/NPC/Customer.h"\n',
        (1, "Decoration may include only CakeMaking, Dress")),
    row("Classes/Dress/ToRoot.cpp", '#include "Classes/AppInit.h"\n', (1, "Dress may include only")),
    # An include that the preprocessor skips, since a file read before had already included its header.
    row("Classes/Revode/Twice.cpp", SHOP + '\n#include "Engine/render/Leak.h"\n',
        ("Engine/render/Leak.h", 2, ENGINE_ONLY), others={"Engine/render/Leak.h": GUARD + SHOP + "\n"}),
    row("Engine/render/Sdl.cpp", "#include <SDL.h>\n", (1, "SDL is seen only in")),
    row("Engine/render/QuotedSdl.cpp", '#include "SDL.h"\n', (1, "SDL is seen only in")),
    row("Classes/KivraFramework/Mixer.cpp", "#include <SDL_mixer.h>\n", (1, "SDL is seen only in")),
    row("Tests/Engine/scene/Sdl.cpp", "#include <SDL2/SDL.h>\n", (1, "SDL is seen only in")),
    row("Engine/platform/Jni.cpp", "#include <jni.h>\n", (1, "the JDK's headers")),
    row("Classes/KivraFramework/Jni.cpp", "#include <jni.h>\n", (1, "the JDK's headers")),
    row("Classes/GameData/QuotedJni.cpp", '#include "jni.h"\n', (1, "the JDK's headers")),
    row("Engine/render/Angled.cpp", "#include <Classes/GameData/Coins.h>\n",
        (1, SPELLED.format("Classes/GameData/Coins.h")), (1, ENGINE_ONLY)),
    row("Classes/Revode/Angled.cpp", "#include <Engine/core/Ref.h>\n", (1, SPELLED.format("Engine/core/Ref.h"))),
    row("Classes/Revode/Orders/Relative.cpp", '#include "../../GameData/Coins.h"\n',
        (1, SPELLED.format("Classes/GameData/Coins.h"))),
    row("Engine/render/Dotted.cpp", '#include "Engine/render/../../Classes/GameData/Coins.h"\n',
        (1, SPELLED.format("Classes/GameData/Coins.h")), (1, ENGINE_ONLY)),
    row("Classes/Revode/Beside.cpp", '#include "Shop.h"\n', (1, SHOP_SPELLED)),
]

# Includes that the rules allow, all in one tree.
ALLOWED = [
    row("Classes/NPC/Peer.cpp", SHOP + "\n"),
    row("Classes/Revode/Peer.cpp", '#include "Classes/NPC/Customer.h"\n'),
    row("Classes/Rewards/Peer.cpp", '#include "Classes/Promotion/Panel.h"\n'),
    row("Classes/GameData/Ways.cpp", '#include "Classes/Ways.h"\n'),
    row("Classes/Decoration/Album/Down.cpp", '#include "Classes/CakeMaking/Oven.h"\n'),
    row("Classes/Main.cpp", SHOP + '\n#include "Classes/AppInit.h"\n#include "Classes/Ways.h"\n'),
    row("Classes/GameFramework/Down.cpp", '#include "Classes/KivraFramework/Studio.h"\n'),
    row("Host/Down.cpp", '#include "Classes/AppInit.h"\n#include <jni.h>\n'),
    row("Engine/platform/Window.cpp", "#include <SDL.h>\n#include <SDL_syswm.h>\n#include <X11/Xlib.h>\n"),
    row("Engine/render/image/Decode.cpp", "#include <SDL.h>\n"),
    row("Classes/KivraFramework/CrossPlatformAPI/Jni.cpp", "#include <jni.h>\n#include <jvmti.h>\n"),
    row("Tests/Classes/Revode/Ways.cpp", '#include "Classes/Ways.h"\n#include "Engine/platform/Window.h"\n'),
    row("Tests/Engine/audio/Mixer.cpp", "#include <SDL_mixer.h>\n"),
    row("Tests/Support/Desktop.cpp", "#include <X11/Xlib.h>\n#include <SDL.h>\n#include <jni.h>\n"),
    row("Engine/scene/Twice.cpp", '#include "Engine/core/Ref.h"\n#include "Engine/core/Ref.h"\n'),
    # Lines that only look like includes, in a comment and in a raw string.
    row("Engine/core/Quoted.cpp", '/*\n' + SHOP + '\n*/\nconst char* const kExample = R"(\n' + SHOP + '\n)";\n'),
]


def planted_tree(parent, rows):
    """A tree in `parent` with the two overviews, the folders they order, the common headers and the rows' files,
    and a compile database that builds each planted source with the flags of a source of the game."""
    root = parent / "My Games" / FIXTURE_NAME
    root.mkdir(parents=True)
    overviews(root)
    for header in HEADERS:
        write(root, header, GUARD)
    sources = []
    for planted in rows:
        for path, text in planted["files"].items():
            write(root, path, text.format(root=root, name=FIXTURE_NAME))
            if path.endswith(".cpp"):
                sources.append(root / path)
        for path, target in planted["links"].items():
            (root / path).symlink_to(target)
    (root / "build").mkdir()
    return root, [entry_for(root, source) for source in sources]


def overviews(root):
    """The two overviews, and an empty folder for each module of Engine and each folder of Classes, as the real tree
    has them."""
    shutil.copy(ROOT / "README.md", root / "README.md")
    for folder in ("Engine", "Classes"):
        (root / folder).mkdir()
        for module in (ROOT / folder).iterdir():
            if module.is_dir():
                (root / folder / module.name).mkdir()
    shutil.copy(ROOT / "Engine/README.md", root / "Engine/README.md")


def write(root, path, text):
    file = root / path
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text)


@functools.lru_cache(maxsize=None)
def game_flags():
    """The compiler and flags of a source of the game, as the build gives them, with the root's include folder and
    the source left for the planted tree to fill in."""
    database = BUILD / "compile_commands.json"
    if not database.exists():
        raise FileNotFoundError(f"{database}: no compile database to take the flags from; build first, or name the "
                                f"build folder in CAKE_SHOP_BUILD")
    entries = json.loads(database.read_text())
    entry = next(entry for entry in entries if "/Engine/platform/" in entry["file"])
    source = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
    words = [word for word in command_of(entry) if os.path.realpath(os.path.join(entry["directory"], word)) != source]
    return tuple(f"-I{{root}}" if word == f"-I{ROOT}" else word for word in words)


def entry_for(root, source):
    words = [word.replace("{root}", str(root)) for word in game_flags()]
    words += ["-o", f"{source.stem}.o", "-c", str(source)]
    return {"directory": str(root / "build"), "command": shlex.join(words), "file": str(source)}


def compile_strictly(entry):
    """The compiler's complaints about a planted source with the project's flags and -Werror, or None."""
    run = subprocess.run(command_of(entry) + ["-fsyntax-only", "-Werror"], cwd=entry["directory"],
                         capture_output=True, text=True)
    return None if run.returncode == 0 else f"{entry['file']}: {run.stderr}"


class IncludeOrder(unittest.TestCase):
    def planted(self, rows):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        root, entries = planted_tree(Path(scratch.name), rows)
        with ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
            complaints = [said for said in pool.map(compile_strictly, entries) if said]
        self.assertEqual(complaints, [], "a planted source that the compiler refuses proves nothing")
        return root, violations(root, entries)

    def test_each_breach_is_named_with_its_file_line_and_rule_and_nothing_else(self):
        rows = WAYS_AROUND + PLAIN_BREACHES
        _, found = self.planted(rows)
        claimed = set()
        for planted in rows:
            for file, line, rule in planted["expected"]:
                with self.subTest(file=file, rule=rule):
                    lines = [said for said in found if said.startswith(f"{file}:{line}: ") and rule in said]
                    self.assertEqual(len(lines), 1, f"{file}:{line} {rule}\n" + "\n".join(found))
                    claimed.update(lines)
        self.assertEqual([said for said in found if said not in claimed], [])

    def test_the_rules_allow_peers_the_ways_the_layers_below_and_the_libraries_in_their_places(self):
        _, found = self.planted(ALLOWED)
        self.assertEqual(found, [])

    def test_a_source_that_the_compiler_cannot_read_is_named(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        root, entries = planted_tree(Path(scratch.name), [row("Engine/core/Broken.cpp", '#include "Engine/Gone.h"\n')])
        found = violations(root, entries)
        self.assertEqual(len(found), 1, found)
        self.assertTrue(found[0].startswith("Engine/core/Broken.cpp: the compiler could not read it: "), found[0])
        self.assertIn("Engine/Gone.h", found[0])

    def test_what_is_kept_from_the_last_run_hides_no_breach_made_since(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        draw = row("Engine/render/Draw.cpp", '#include "Engine/render/Sprite.h"\n')
        root, entries = planted_tree(Path(scratch.name), [draw])
        memory = root / "build" / "include-order-memory.json"
        sprite = root / "Engine/render/Sprite.h"
        breach = f"Engine/render/Sprite.h:2: {SHOP}: {ENGINE_ONLY}"
        steps = [
            ("as planted", None, []),
            ("as planted, again", None, []),
            ("a header that now includes the shop", GUARD + SHOP + "\n", [breach]),
            ("the same, again", None, [breach]),
            ("the header put back", GUARD, []),
        ]
        for step, header, expected in steps:
            with self.subTest(step=step):
                if header is not None:
                    sprite.write_text(header)
                found = violations(root, entries, memory)
                self.assertEqual([said.split(" (")[0] for said in found], [said.split(" (")[0] for said in expected])
        self.assertTrue(memory.exists())

    def test_each_overview_and_the_folders_it_orders_agree(self):
        # A folder that is not listed, a listed one that is gone, and what the renamed entry now names.
        cases = [
            ("README.md", "Classes/Kitchen", ("  Dress/   ", "  Wardrobe/"), [
                "Classes/Kitchen/: not in the list of game folders in README.md",
                "Classes/Dress/: not in the list of game folders in README.md",
                "README.md: lists `Wardrobe/` under Classes/, which is no folder of it",
            ]),
            ("Engine/README.md", "Engine/physics", ("- `net`:", "- `network`:"), [
                "Engine/physics/: not in the order of modules in Engine/README.md",
                "Engine/net/: not in the order of modules in Engine/README.md",
                "Engine/README.md: lists `network`, which is no folder of Engine",
            ]),
        ]
        for overview_name, unlisted, (entry, renamed), expected in cases:
            with self.subTest(overview=overview_name), tempfile.TemporaryDirectory() as scratch:
                root = Path(scratch)
                overviews(root)
                (root / unlisted).mkdir()
                overview = root / overview_name
                overview.write_text(overview.read_text().replace(entry, renamed))
                found = violations(root, [])
                for problem in expected:
                    self.assertIn(problem, found)

    def test_a_readme_without_the_list_leaves_the_game_folders_without_an_order(self):
        with tempfile.TemporaryDirectory() as scratch:
            root = Path(scratch)
            overviews(root)
            (root / "README.md").write_text("# Nothing listed\n")
            self.assertIn("README.md: no list of the folders under Classes/, so the game folders have no order",
                          violations(root, []))


if __name__ == "__main__":
    unittest.main()
