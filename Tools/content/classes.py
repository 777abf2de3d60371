"""What the tables must agree with in the game's code, read from the code itself so that it is said only there."""

import re
from functools import cache
from pathlib import Path

CLASSES = Path(__file__).resolve().parents[2] / "Classes"


@cache
def code():
    return "\n".join(path.read_text("utf-8") for path in sorted(CLASSES.rglob("*.*")))


def found(pattern, what):
    """Every match of the pattern in the code, which must have at least one."""
    matches = re.findall(pattern, code())
    if not matches:
        raise LookupError(f"Classes/ no longer has {what}")
    return matches


def constant(name):
    """The number or quoted text of the one constant of that name, as in `kCoinsPerDiamond = 60;`."""
    values = set(found(rf"\b{name} = (\d+|\"[^\"]*\");", name))
    if len(values) > 1:
        raise LookupError(f"Classes/ gives {name} {len(values)} values")
    (value,) = values
    return value.strip('"') if value.startswith('"') else int(value)


def text_ids():
    """The ids of the texts that the code shows, all of which are written out as 107xxxxx, 108xxxxx or 109xxxxx."""
    return sorted({int(digits) for digits in found(r"\b10[789]000\d\d\b", "text ids")})


def making_steps():
    """The names by which a cake's row may ask for a making step."""
    return set(found(r"registRuntime<\w+>\(\"(\w+)\"", "a registry of making steps"))


def decoration_actions():
    """The actions that a step of a decoration script may name."""
    return set(found(r"\{\"(\w+)\", StepType::", "the names of decoration steps"))
