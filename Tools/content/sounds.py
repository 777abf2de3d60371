"""Scores and effect recipes, made into MP3."""

import re
import shlex
import tempfile
from pathlib import Path

from tree import Output, run

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RATE = "44100"
PEAK_DB = "-7"
TRIM_QUIET_END = "reverse silence 1 0.01 -50d fade 0.02 reverse".split()


def option(text, key, default=None):
    """The value of a comment such as "% peak: -9"."""
    found = re.search(rf"^[%#] *{key}: *(.*\S)", text, re.MULTILINE)
    return found[1] if found else default


def output_name(text, name):
    return option(text, "file", f"sounds/{name.with_suffix('.mp3')}")


def plan_score(source, name):
    text = source.read_text("utf-8")
    yield Output(output_name(text, name), text, play_score)


def plan_effect(source, name):
    text = source.read_text("utf-8")
    yield Output(output_name(text, name), text, play_effect)


def play_score(score):
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "score.abc").write_text(score, "utf-8")
        run("abc2midi", "score.abc", "-o", "score.mid", cwd=folder)
        run("fluidsynth", "-niq", "-r", RATE, "-F", "score.wav", SOUND_FONT, "score.mid", cwd=folder)
        return encode(folder, ["score.wav"], score)


def play_effect(recipe):
    """Each line of the recipe is a chain of sox effects that makes one layer of the sound."""
    chains = [chain for chain in (shlex.split(line, comments=True) for line in recipe.splitlines()) if chain]
    layers = [f"{index}.wav" for index in range(len(chains))]
    with tempfile.TemporaryDirectory() as folder:
        for layer, chain in zip(layers, chains):
            run("sox", "-R", "-r", RATE, "-c", "1", "-n", layer, *chain, cwd=folder)
        return encode(folder, layers, recipe)


def encode(folder, layers, source):
    def sox(*arguments):
        run("sox", "-R", *arguments, cwd=folder)

    sox(*(["-m"] if len(layers) > 1 else []), *layers, "-b", "32", "mix.wav", "gain", "-n", "-1")
    if loop := option(source, "loop"):
        # What rings on past the end is heard at the beginning, so the join has no seam.
        sox("mix.wav", "tail.wav", "pad", "0", loop, "trim", loop)
        sox("-m", "mix.wav", "tail.wav", "cut.wav", "pad", "0", loop, "trim", "0", loop)
    else:
        sox("mix.wav", "cut.wav", *TRIM_QUIET_END)
    sox("cut.wav", "-b", "16", "out.wav", "gain", "-n", option(source, "peak", PEAK_DB))
    run("lame", "--quiet", "-V", "4", "out.wav", "out.mp3", cwd=folder)
    return Path(folder, "out.mp3").read_bytes()
