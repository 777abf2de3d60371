"""Runs the content build on small source trees."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

BUILD = Path(__file__).resolve().parents[2] / "Tools/content/build.py"


def sheet(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" data-dir="ui">{body}</svg>'


def picture(file, body):
    return f'<svg data-file="{file}" x="50" y="70" width="8" height="4">{body}</svg>'


def square(attributes):
    return f'<rect width="4" height="4" {attributes}/>'


class ContentBuild(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.folder / "out"

    def build(self, sources, succeeds=True):
        for name, text in sources.items():
            path = self.folder / "Content" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, "utf-8")
        command = [sys.executable, BUILD, self.out, "--content", self.folder / "Content", "--no-check"]
        environment = dict(os.environ, XDG_CACHE_HOME=str(self.folder / "cache"))
        result = subprocess.run(command, env=environment, capture_output=True, text=True)
        self.assertEqual(result.returncode == 0, succeeds, result.stderr)
        return result.stdout + result.stderr

    def pixel(self, file, x):
        with Image.open(self.out / "res-normal/ui" / file) as image:
            return image.convert("RGB").getpixel((x, 1))

    def test_pictures_borrow_from_other_sheets_and_take_variants(self):
        both = square('id="dot" class="paint"') + '<use x="4" href="../b/b.svg#dot"/>'
        self.build({
            "art/a/a.svg": sheet("<style>.paint{fill:#f00}</style>" + picture("a.png", both) + picture("a.jpg", "")),
            "art/a/a.variants.csv": "picture,file,colours\na.png,swapped.png,#f00>#00f #00f>#f00\n",
            "art/b/b.svg": sheet("<style>.paint{fill:#00f}</style>" + square('id="dot" class="paint"')),
        })
        red, blue = (255, 0, 0), (0, 0, 255)
        self.assertEqual([self.pixel("a.png", x) for x in (1, 6)], [red, blue])
        self.assertEqual([self.pixel("swapped.png", x) for x in (1, 6)], [blue, red])
        self.assertEqual(self.pixel("a.jpg", 1), (255, 255, 255))

    def test_an_edit_redraws_what_changed_and_removes_what_is_gone(self):
        def source(colour, more=""):
            dot = square(f'id="dot" fill="{colour}"')
            pictures = picture("uses.png", '<use href="#dot"/>') + picture("other.png", "") + more
            return {"art/a.svg": sheet(f"<defs>{dot}</defs>{pictures}")}

        self.build(source("#f00", picture("gone.png", "")))
        self.assertIn("wrote 1 of 2", self.build(source("#0f0")))
        self.assertEqual(self.pixel("uses.png", 1), (0, 255, 0))
        self.assertFalse((self.out / "res-normal/ui/gone.png").exists())

    def test_texts_are_written_for_each_language(self):
        self.build({
            "layouts/shop/buy.csb": 'text label "Buy|购买"\n',
            "tables/strings.csv": 'id,info:en,info:zh\n# Greetings\n1,"Hi, you",你好\n',
            "tables/plain.csv": "id,list\n1,2|3\n",
        })
        for path, text in {
            "res-normal-en/csb/shop/buy.csb": 'text label "Buy"\n',
            "res-normal-zh/csb/shop/buy.csb": 'text label "购买"\n',
            "res-normal-en/config/strings.csv": 'id,info\r\n1,"Hi, you"\r\n',
            "res-normal-zh/config/strings.csv": "id,info\r\n1,你好\r\n",
            "res-normal/config/plain.csv": "id,list\r\n1,2|3\r\n",
        }.items():
            self.assertEqual((self.out / path).read_bytes().decode(), text)

    def test_scores_and_recipes_become_mp3(self):
        self.build({
            "sounds/tune.abc": "X:1\n% file: sound/voice/hello.mp3\nL:1/4\nK:C\nCEG|\n",
            "sounds/ui/pop.sox": "synth 0.2 sine 440\nsynth 0.1 sine 880 pad 0.1\n",
        })
        for path in "sound/voice/hello.mp3", "sounds/ui/pop.mp3":
            self.assertGreater((self.out / "res-normal" / path).stat().st_size, 1000)

    def test_faults_name_their_source_and_fail_until_mended(self):
        report = self.build({
            "art/first.svg": sheet(picture("same.png", "")),
            "art/second.svg": sheet(picture("same.png", "")),
            "art/dangling.svg": sheet(picture("a.png", '<use href="#nothing"/>')),
            "art/garbled.svg": "<svg",
            "tables/ragged.csv": "id,name\n1\n",
        }, succeeds=False)
        for name in "first.svg", "second.svg", "dangling.svg", "garbled.svg", "ragged.csv":
            self.assertIn(name, report)
        self.build({}, succeeds=False)


if __name__ == "__main__":
    unittest.main()
