"""Plants includes in a small tree beside Engine's overview, and expects the include check to name each wrong one."""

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
]


def engine_skeleton(target):
    """Engine's overview and an empty folder for each of its modules, as the real tree has them."""
    (target / "Engine").mkdir()
    shutil.copy(ROOT / "Engine/README.md", target / "Engine/README.md")
    for module in (ROOT / "Engine").iterdir():
        if module.is_dir():
            (target / "Engine" / module.name).mkdir()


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

    def test_the_overview_and_the_folders_of_engine_agree(self):
        with tempfile.TemporaryDirectory() as scratch:
            root = Path(scratch)
            engine_skeleton(root)
            (root / "Engine/physics").mkdir()
            overview = root / "Engine/README.md"
            overview.write_text(overview.read_text().replace("- `net`:", "- `network`:"))
            found = violations(root)
            self.assertIn("Engine/physics/: not in the order of modules in Engine/README.md", found)
            self.assertIn("Engine/net/: not in the order of modules in Engine/README.md", found)
            self.assertIn("Engine/README.md: lists `network`, which is no folder of Engine", found)


if __name__ == "__main__":
    unittest.main()
