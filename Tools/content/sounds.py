"""Scores and effect recipes, made into MP3."""

import re
import shlex
import tempfile
from pathlib import Path

from tree import Output, run

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RATE = "44100"
PEAK_DB = "-3"


def output_name(text, name):
    chosen = re.search(r"^[%#] *file: *(\S+)", text, re.MULTILINE)
    return chosen[1] if chosen else f"sounds/{name.with_suffix('.mp3')}"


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
        return encode(folder, ["score.wav"])


def play_effect(recipe):
    """Each line of the recipe is a chain of sox effects that makes one layer of the sound."""
    chains = [chain for chain in (shlex.split(line, comments=True) for line in recipe.splitlines()) if chain]
    layers = [f"{index}.wav" for index in range(len(chains))]
    with tempfile.TemporaryDirectory() as folder:
        for layer, chain in zip(layers, chains):
            run("sox", "-R", "-r", RATE, "-c", "1", "-n", layer, *chain, cwd=folder)
        return encode(folder, layers)


def encode(folder, layers):
    mix = ["-m"] if len(layers) > 1 else []
    run("sox", "-R", *mix, *layers, "-b", "16", "mix.wav", "gain", "-n", PEAK_DB, cwd=folder)
    run("lame", "--quiet", "-V", "4", "mix.wav", "mix.mp3", cwd=folder)
    return Path(folder, "mix.mp3").read_bytes()
