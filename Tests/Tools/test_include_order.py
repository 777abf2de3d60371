"""Plants includes in a small tree beside the overviews of the game and of Engine, and expects the include check to
name each wrong one."""

import shutil
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "Tools"))

from include_order import violations

# The folder of a new file, its one line, and part of the complaint.
PLANTS = [
    ("Engine/render", '#include "Classes/GameData/CakeDataManager.h"', "Engine may include only Engine"),
    ("Engine/core", '#include "Classes/KivraFramework/StudioLayer.h"', "Engine may include only Engine"),
    ("Classes/KivraFramework", '#include "Classes/Revode/HomeScene.h"', "KivraFramework may include only"),
    ("Classes/KivraFramework/Util", '#include "Classes/AppInit.h"', "KivraFramework may include only"),
    ("Classes/Dress", '#include "Tests/Support/Stage.h"', "the game folders may include only"),
    ("Engine/render", '#include "Engine/platform/GLView.h"', "Engine's render may include only"),
    ("Engine/net", '#include "Engine/scene/Director.h"', "Engine's net may include only storage, core"),
    ("Engine/core", '#include "Engine/storage/FileUtils.h"', "Engine's core may include only no other"),
    ("Engine/render", "#include <SDL.h>", "SDL is seen only in"),
    ("Classes/KivraFramework", "#include <SDL_mixer.h>", "SDL is seen only in"),
    ("Tests/Engine/scene", "#include <SDL2/SDL.h>", "SDL is seen only in"),
    ("Engine/platform", "#include <jni.h>", "jni.h is seen only in"),
    ("Classes/KivraFramework", "#include <jni.h>", "jni.h is seen only in"),
    # Nothing below Host includes Host, not even the bridges that speak to it.
    ("Classes/Revode", '#include "Host/NativeGame.h"', "the game folders may include only"),
    ("Classes/KivraFramework/CrossPlatformAPI", '#include "Host/NativeGame.h"', "KivraFramework may include only"),
    ("Engine/platform", '#include "Host/NativeGame.h"', "Engine may include only Engine"),
    # Up the list of game folders in the README, or to a file of Classes/ itself other than the ways.
    ("Classes/GameData", '#include "Classes/Revode/DailyTaskController.h"',
     "GameData may include only GameFramework, Classes/Ways.h (the order in README.md)"),
    ("Classes/Rewards/Wheel", '#include "Classes/Dress/PropManager.h"', "Rewards may include only Promotion, GameData"),
    ("Classes/CakeMaking", '#include "Classes/Decoration/DecorateScene.h"', "CakeMaking may include only Dress"),
    ("Classes/Decoration/Album", '#include "Classes/NPC/NPCBase.h"', "Decoration may include only CakeMaking, Dress"),
    ("Classes/Dress", '#include "Classes/AppInit.h"', "Dress may include only"),
    # Other spellings of an include: angled, relative, or a library's header in quotes.
    ("Engine/render", "#include <Classes/GameData/CakeDataManager.h>", "a file of the project is included in quotes"),
    ("Classes/Revode", "#include <Engine/core/Ref.h>", "a file of the project is included in quotes"),
    ("Classes/Revode/Orders", '#include "../../Classes/GameData/CakeDataManager.h"', "with no . or .."),
    ("Engine/render", '#include "Engine/render/../../Classes/GameData/CakeDataManager.h"', "with no . or .."),
    ("Classes/Revode", '#include "Planted.cpp"', "with no . or .."),
    ("Engine/render", '#include "SDL.h"', "SDL is seen only in"),
    ("Classes/Revode", '#include "SDL2/SDL_mixer.h"', "SDL is seen only in"),
    ("Classes/GameData", '#include "jni.h"', "jni.h is seen only in"),
    ("Engine/platform", '#include "SDL.h"', "a library's header is included in angle brackets"),
    ("Classes/Revode", '#include "fmt/format.h"', "a library's header is included in angle brackets"),
]

# Includes that the rules allow, each planted alone.
ALLOWED = [
    ("Classes/NPC", '#include "Classes/Revode/TaskData.h"'),
    ("Classes/Revode", '#include "Classes/NPC/NPCBase.h"'),
    ("Classes/Rewards", '#include "Classes/Promotion/PromotionPanel.h"'),
    ("Classes/GameData", '#include "Classes/Ways.h"'),
    ("Classes/Decoration/Album", '#include "Classes/CakeMaking/Props/CandyNode.h"'),
    ("Classes", '#include "Classes/Revode/HomeScene.h"'),
    ("Classes/GameFramework", '#include "Classes/KivraFramework/StudioLayer.h"'),
    ("Engine/platform", "#include <SDL.h>"),
    ("Classes/KivraFramework/CrossPlatformAPI", "#include <jni.h>"),
    ("Tests/Classes/Revode", '#include "Classes/Ways.h"'),
]


def engine_skeleton(target):
    """The two overviews, and an empty folder for each module of Engine and each folder of Classes, as the real tree
    has them."""
    shutil.copy(ROOT / "README.md", target / "README.md")
    for folder in ("Engine", "Classes"):
        (target / folder).mkdir()
        for module in (ROOT / folder).iterdir():
            if module.is_dir():
                (target / folder / module.name).mkdir()
    shutil.copy(ROOT / "Engine/README.md", target / "Engine/README.md")


def plant(root, folder, line):
    file = root / folder / "Planted.cpp"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(line + "\n")
    return file.relative_to(root).as_posix()


class IncludeOrder(unittest.TestCase):
    def test_each_wrong_include_is_named_with_its_file_line_and_rule(self):
        for folder, line, rule in PLANTS:
            with self.subTest(folder=folder, line=line), tempfile.TemporaryDirectory() as scratch:
                root = Path(scratch)
                engine_skeleton(root)
                file = plant(root, folder, line)
                found = violations(root)
                self.assertEqual(len(found), 1, found)
                self.assertTrue(found[0].startswith(f"{file}:1: includes {line.split(None, 1)[1]}: "), found[0])
                self.assertIn(rule, found[0])

    def test_the_rules_allow_peers_the_ways_and_the_layers_below(self):
        for folder, line in ALLOWED:
            with self.subTest(folder=folder, line=line), tempfile.TemporaryDirectory() as scratch:
                root = Path(scratch)
                engine_skeleton(root)
                plant(root, folder, line)
                self.assertEqual(violations(root), [])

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
                engine_skeleton(root)
                (root / unlisted).mkdir()
                overview = root / overview_name
                overview.write_text(overview.read_text().replace(entry, renamed))
                found = violations(root)
                for problem in expected:
                    self.assertIn(problem, found)

    def test_a_readme_without_the_list_leaves_the_game_folders_without_an_order(self):
        with tempfile.TemporaryDirectory() as scratch:
            root = Path(scratch)
            engine_skeleton(root)
            (root / "README.md").write_text("# Nothing listed\n")
            self.assertIn("README.md: no list of the folders under Classes/, so the game folders have no order",
                          violations(root))

if __name__ == "__main__":
    unittest.main()
