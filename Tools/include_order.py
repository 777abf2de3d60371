"""Checks that includes run one way: Host -> the root of Classes/ -> the game folders -> KivraFramework -> Engine ->
libraries; among the game folders down their list in README.md, and within Engine down the order of its modules in
Engine/README.md. SDL, X11 and the JDK's headers stay in the few places that speak to them.

It judges what the compiler read, not what the sources seem to say: each source of the build's compile database is
preprocessed with its own flags, and the line markers and include directives that the preprocessor prints tell which
file included which, at which line. Both ends are taken at their real paths, so no spelling, link, macro or suffix
hides an edge. A file of the project outside the ranked folders is itself an error, since nothing it includes could be
judged. A library is known by the folder that its header came from, and counts for the innermost file of the project
that led to it, so that a header of the JDK or of SDL reached through another library's header counts too.

Beside the order stands one rule of spelling: a file of the project is included as `#include "path/from/the/root"`,
exactly the path that it resolves to.

Usage: include_order.py ROOT [COMPILE_DATABASE]. Prints one line for each breach, naming the file, the line, the
include and the rule, and exits 1 if there was any. What each source read is kept beside the database, so that the
next run preprocesses only the sources that read a file or a folder that has changed since. Tools/ and Tests/ stand
above everything; a test counts as the file that it mirrors for the libraries, and what all the tests share may see
them all."""

import contextlib
import functools
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

SOURCE_FOLDERS = ("Engine", "Classes", "Host", "Tools", "Tests")

GAME = "Classes/"
FRAMEWORK = "Classes/KivraFramework/"
# The one header of Classes/ itself that a game folder may include: the ways between screens. Since every game folder
# may include it, it may include only what every game folder may.
WAYS = "Classes/Ways.h"
# From the top. Each layer includes only itself and the layers below it.
LAYERS = ["Tools and Tests", "Host", "the root of Classes/", "the game folders", "KivraFramework", "Engine"]
TOOLS, HOST, CLASSES_ROOT, GAME_FOLDERS, KIVRA, ENGINE = range(len(LAYERS))
LAYER_SUMMARY = "Host -> game folders -> KivraFramework -> Engine"

# Each library that only some places may see, by a folder that its headers come from, and the places that may.
SDL_PLACES = ("Engine/platform/", "Engine/audio/", "Engine/render/image/")
X11_PLACES = ("Engine/platform/",)
JDK_PLACES = ("Classes/KivraFramework/CrossPlatformAPI/", "Host/")
# What the tests of every folder share, such as a desktop of their own or a JVM, and so may see every library.
TEST_SUPPORT = "Tests/Support/"
# The JDK's headers have no folder of their own name: theirs is the one that holds jni.h, with its sub-folders.
JDK_MARK = "jni.h"
KEPT_LIBRARIES = {
    "SDL": ("SDL is seen only in", SDL_PLACES),
    "X11": ("X11 is seen only in", X11_PLACES),
    "JDK": ("the JDK's headers (jni.h and those that include it) are seen only in", JDK_PLACES),
}

ENGINE_OVERVIEW = "Engine/README.md"
# A module's line in the overview: "- `name`: what it is for".
MODULE_LINE = re.compile(r"^- `(\w+)`:")

GAME_OVERVIEW = "README.md"
# The list of the code in the overview has a line "Classes/", and under it, indented further, a line for each rank of
# game folders from the top: the folders, such as "Rewards/  Promotion/", then what they hold. A line that names no
# folder (the ways, or the rest of a description) is no rank.
LIST_LINE = re.compile(r"^(\s*)Classes/\s*$")
FOLDERS_OF_LINE = re.compile(r"^\s*((?:\w+/\s+)+)")

# What the preprocessor prints: a line marker `# LINE "FILE" FLAGS`, where flag 1 enters an included file and flag 2
# goes back to the file that included it; and, for -dI, each include directive with the name that it resolved to,
# after any comment that stood before it on its line.
DIRECTIVE = rb'(?P<hash>#|%:)[ \t]*(?P<word>include|include_next|import) (?P<open>[<"])(?P<name>[^\n]*)[>"]'
PRINTED = re.compile(
    rb'\n(?:# (?P<number>\d+) "(?P<file>(?:[^"\\\n]|\\.)*)"(?P<marks>(?: \d)*)|' + DIRECTIVE + rb")[ \t]*\r?$", re.M)
AFTER_COMMENT = re.compile(rb"\*/[ \t]*" + DIRECTIVE + rb"[ \t]*\r?$", re.M)
ENTER, LEAVE = b"1", b"2"
# Between an include directive and the marker that enters its file, at most the marker of the line it stood on.
RESTATED = re.compile(rb'\s*(?:# \d+ "[^\n]*"\s*)?')
# Options that name an output or ask for dependency files, with the number of arguments that each takes.
DROPPED_OPTIONS = {"-o": 1, "-c": 0, "-MD": 0, "-MMD": 0, "-MP": 0, "-MF": 1, "-MT": 1, "-MQ": 1}
LAUNCHERS = {"ccache", "sccache", "distcc"}


# ----- The order, from the two overviews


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


# ----- Where a file of the project stands, and what it may include


class Place:
    """Where a file of the project stands: its layer, and within the game folders its folder and rank (the ways count
    with the lowest rank), within Engine its module and its index from the bottom."""

    def __init__(self, layer, name=None, rank=None):
        self.layer, self.name, self.rank = layer, name, rank


def place_of(path, modules, ranks):
    """The Place of a path from the root, or the reason why it has none."""
    parts = path.split("/")
    top = parts[0]
    if top in ("Tools", "Tests") and len(parts) > 1:
        return Place(TOOLS)
    if top == "Host" and len(parts) > 1:
        return Place(HOST)
    if path.startswith(FRAMEWORK):
        return Place(KIVRA)
    if top == "Classes" and len(parts) == 2:
        if path == WAYS and ranks:
            return Place(GAME_FOLDERS, WAYS, len(ranks) - 1)
        return Place(CLASSES_ROOT)
    if top == "Classes":
        rank = next((index for index, peers in enumerate(ranks) if parts[1] in peers), None)
        if rank is None:
            return f"{path} is in no game folder that {GAME_OVERVIEW} lists"
        return Place(GAME_FOLDERS, parts[1], rank)
    if top == "Engine":
        if len(parts) > 2 and parts[1] in modules:
            return Place(ENGINE, parts[1], modules.index(parts[1]))
        return f"{path} is in no module of Engine that {ENGINE_OVERVIEW} lists"
    return f"{path} is outside the folders that the order ranks ({', '.join(SOURCE_FOLDERS)})"


def game_folder_rule(here, ranks):
    """What a game folder, or the ways, may include."""
    below = [name for peers in ranks[here.rank:] for name in peers if name != here.name]
    if here.name == WAYS:
        return (f"{WAYS} may include only {', '.join(below)}, KivraFramework and Engine, since every game folder may "
                f"include it")
    return f"{here.name} may include only {', '.join(below + [WAYS])} (the order in {GAME_OVERVIEW})"


def order_rule(here, there, modules, ranks):
    """What is wrong with a file at Place `here` including one at Place `there`, or None."""
    if there.name == WAYS and here.layer in (CLASSES_ROOT, GAME_FOLDERS):
        return None
    if here.layer == GAME_FOLDERS and there.layer in (CLASSES_ROOT, GAME_FOLDERS) and (
            there.layer < here.layer or there.rank < here.rank):
        return game_folder_rule(here, ranks)
    if there.layer < here.layer:
        return f"{LAYERS[here.layer]} may include only {', '.join(LAYERS[here.layer:])} ({LAYER_SUMMARY})"
    if here.layer == ENGINE == there.layer and there.rank > here.rank:
        below = ", ".join(reversed(modules[:here.rank])) or "no other module"
        return f"Engine's {here.name} may include only {below} (the order in {ENGINE_OVERVIEW})"
    return None


@functools.lru_cache(maxsize=None)
def holds_jdk_mark(folder):
    return os.path.isfile(os.path.join(folder, JDK_MARK))


@functools.lru_cache(maxsize=None)
def library_of(real):
    """Which of the kept libraries a header outside the project belongs to, by the folder that it came from, or
    None."""
    folders = Path(real).parent.parts
    if "SDL2" in folders:
        return "SDL"
    if "X11" in folders:
        return "X11"
    folder = os.path.dirname(real)
    while folder != os.path.dirname(folder):
        if holds_jdk_mark(folder):
            return "JDK"
        folder = os.path.dirname(folder)
    return None


def library_rule(path, library):
    """What is wrong with a file of the project, from the root, seeing a library, or None."""
    if library is None:
        return None
    says, places = KEPT_LIBRARIES[library]
    if path.removeprefix("Tests/").startswith(places) or path.startswith(TEST_SUPPORT):
        return None
    return f"{says} {', '.join(places)}"


# ----- What the preprocessor read


def unescape(name):
    """A file name as a line marker prints it, back to the bytes that it stands for."""
    if b"\\" not in name:
        return name
    return re.sub(rb"\\([0-7]{1,3}|.)",
                  lambda m: bytes([int(m.group(1), 8)]) if m.group(1)[:1].isdigit() else m.group(1), name)


def command_of(entry):
    """The compiler and its arguments for one entry of the compile database, with no output, dependency file or
    launcher."""
    words = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    if os.path.basename(words[0]) in LAUNCHERS:
        words = words[1:]
    kept, skip = [], 0
    for word in words:
        if skip:
            skip -= 1
        elif word in DROPPED_OPTIONS:
            skip = DROPPED_OPTIONS[word]
        else:
            kept.append(word)
    return kept


@functools.lru_cache(maxsize=None)
def search_folders(flags, directory):
    """The folders that quoted and angled includes are looked for in, in order, as the compiler itself tells for
    these flags."""
    run = subprocess.run(list(flags) + ["-E", "-v", "-x", "c++", os.devnull], cwd=directory, capture_output=True,
                         text=True, errors="surrogateescape", stdin=subprocess.DEVNULL)
    quoted, angled, into = [], [], None
    for line in run.stderr.splitlines():
        if line.startswith('#include "...'):
            into = quoted
        elif line.startswith("#include <..."):
            into = angled
        elif line.startswith("End of search list"):
            break
        elif into is not None and line.startswith(" "):
            into.append(line.strip())
    return quoted, angled


@functools.lru_cache(maxsize=None)
def resolve(name, angled, includer_folder, flags, directory):
    """The real path that an include skipped by the preprocessor (its file was read before and guards itself) found:
    beside the including file for quotes, then along the search folders."""
    quoted, angled_folders = search_folders(flags, directory)
    folders = ([] if angled else [includer_folder] + quoted) + angled_folders
    for folder in folders:
        candidate = os.path.join(directory, folder, name)
        if os.path.isfile(candidate):
            return os.path.realpath(candidate)
    return None


@functools.lru_cache(maxsize=None)
def real_path(directory, printed):
    return None if printed.startswith("<") else os.path.realpath(os.path.join(directory, printed))


# The opening of a raw string literal, with its delimiter.
RAW_STRING = re.compile(r'(?:u8|u|U|L)?R"([^()\\\s]{0,16})\(')


def directive_lines(text):
    """The lines of a source on which a preprocessing directive begins, with comments, strings, raw strings and
    line continuations taken into account. Tells a skipped include from text in a comment or a raw string that
    the preprocessor passed through."""
    lines, line, index, at_start = set(), 1, 0, True
    text = text.removeprefix("\ufeff")
    length = len(text)
    while index < length:
        char = text[index]
        if char == "\\" and text.startswith("\n", index + 1):
            index, line = index + 2, line + 1
        elif char == "\n":
            index, line, at_start = index + 1, line + 1, True
        elif char in " \t\r\f\v":
            index += 1
        elif text.startswith("/*", index):
            end = text.find("*/", index + 2)
            end = length if end < 0 else end + 2
            line += text.count("\n", index, end)
            index = end
        elif text.startswith("//", index) or (at_start and (char == "#" or text.startswith("%:", index))):
            if char != "/":
                lines.add(line)
            # To the end of the logical line, which a continuation carries on; a directive may hold a comment that
            # runs over lines.
            while index < length and text[index] != "\n":
                if text.startswith("\\\n", index):
                    index, line = index + 2, line + 1
                elif char != "/" and text.startswith("/*", index):
                    end = text.find("*/", index + 2)
                    end = length if end < 0 else end + 2
                    line += text.count("\n", index, end)
                    index = end
                else:
                    index += 1
        elif (raw := RAW_STRING.match(text, index)) and (
                index == 0 or not (text[index - 1].isalnum() or text[index - 1] == "_")):
            end = text.find(")" + raw.group(1) + '"', raw.end())
            end = length if end < 0 else end + len(raw.group(1)) + 2
            line += text.count("\n", index, end)
            index, at_start = end, False
        elif char in "\"'":
            index += 1
            while index < length and text[index] not in (char, "\n"):
                index += 2 if text[index] == "\\" else 1
            index, at_start = index + 1, False
        elif char.isalnum() or char == "_":
            # A word or a number, with the digit separators of a number.
            start = index
            while index < length and (text[index].isalnum() or text[index] in "_." or (
                    text[index] == "'" and text[start].isdigit())):
                index += 1
            at_start = False
        else:
            index, at_start = index + 1, False
    return lines


@functools.lru_cache(maxsize=None)
def directives_of(path):
    try:
        return directive_lines(Path(path).read_text(errors="replace"))
    except OSError:
        return set()


class Context:
    """What each worker needs to judge an edge: the root at its real path, and the order."""

    def __init__(self, root, modules, ranks):
        self.root, self.modules, self.ranks = os.path.realpath(root), modules, ranks
        self.paths = {}

    def project_path(self, real):
        """A real path's path from the root, or None for a file outside the project."""
        if real not in self.paths:
            inside = real.startswith(self.root + os.sep)
            self.paths[real] = Path(real).relative_to(self.root).as_posix() if inside else None
        return self.paths[real]


def judge(context, includer, line, spelling, target_real, direct):
    """The breaches of `includer` (from the root) reading the file at `target_real` through its include at `line`,
    written as `spelling`; `direct` is whether that include names the file itself rather than a library's header
    that led to it."""
    target = context.project_path(target_real)
    if target is None:
        rule = library_rule(includer, library_of(target_real))
        return [f"{includer}:{line}: {spelling}: {rule}"] if rule else []
    shown = f"{includer}:{line}: {spelling}"
    breaches = []
    expected = f'#include "{target}"'
    if direct and spelling != expected:
        breaches.append(f"{shown}: a file of the project is included as {expected}, its path from the root")
    here = place_of(includer, context.modules, context.ranks)
    there = place_of(target, context.modules, context.ranks)
    if isinstance(there, str):
        breaches.append(f"{shown}: {there}, where nothing it includes can be judged")
    elif not isinstance(here, str) and (rule := order_rule(here, there, context.modules, context.ranks)):
        breaches.append(f"{shown}: {rule}")
    return breaches


def read_source(job):
    """Preprocesses one source of the compile database and returns the breaches of what it read, and the files and
    folders that what it read depends on: each file as the compiler opened it, the folders that hold them, and the
    folders that includes are looked for in."""
    context, entry = job
    directory = entry["directory"]
    command = tuple(command_of(entry))
    source = os.path.realpath(os.path.join(directory, entry["file"]))
    # The flags alone, for asking where includes are looked for.
    flags = tuple(word for word in command if os.path.realpath(os.path.join(directory, word)) != source)
    shown_source = context.project_path(source) or source
    words = list(command) + ["-E", "-dI"]
    if "clang" not in os.path.basename(command[0]):
        # Directives alone, with no macro expanded in the text: the same edges for about half the time.
        words.append("-fdirectives-only")
    # A file takes the output at less cost than a pipe.
    handle, output_name = tempfile.mkstemp(prefix="include-order-", suffix=".i")
    os.close(handle)
    try:
        run = subprocess.run(words + ["-o", output_name], cwd=directory, capture_output=True,
                             stdin=subprocess.DEVNULL)
        preprocessed = Path(output_name).read_bytes() if run.returncode == 0 else b""
    finally:
        with contextlib.suppress(FileNotFoundError):
            os.unlink(output_name)
    if run.returncode != 0:
        said = run.stderr.decode(errors="replace").strip().splitlines()
        first = next((line for line in said if "error" in line), said[0] if said else f"exit {run.returncode}")
        return [f"{shown_source}: the compiler could not read it: {first}"], []
    opened = {os.path.join(directory, entry["file"])}

    breaches = set()
    # The files open, innermost last, each as [printed name, real path, the line and the spelling of its include that
    # is being read]; and the include directive printed last, which the next marker may enter.
    stack = []

    def reached(real, at_line, spelling):
        """The breaches of the include at `at_line` of the innermost open file reaching the file at `real`. Past a
        library's header, the edge counts for the innermost file of the project, at its include that led there."""
        index = stack[-1][4]
        if index is None:
            return []
        seer = context.project_path(stack[index][1])
        direct = index == len(stack) - 1
        if not direct:
            at_line, spelling = stack[index][2], stack[index][3]
        return judge(context, seer, at_line, spelling, real, direct)

    def skipped(directive):
        """An include that entered no file: its file guards itself and was read before, or the line was text in a
        comment or a raw string that looked like one."""
        at_line, spelling, name, angled, _ = directive
        printed, real = stack[-1][0], stack[-1][1]
        if real is None:
            return
        found = resolve(name, angled, os.path.dirname(printed), flags, directory)
        if found and (said := reached(found, at_line, spelling)) and at_line in directives_of(real):
            breaches.update(said)

    def frame(printed, real):
        """An open file, with the index of the innermost open file of the project, itself included."""
        inner = len(stack) if real and context.project_path(real) else stack[-1][4] if stack else None
        return [printed, real, 0, "", inner]

    stack.append(frame(None, None))
    line, anchor, pending = 0, 1, None
    # Each line of interest begins after a newline, so the output gets one before its first.
    output = b"\n" + preprocessed
    printed_lines = sorted([*PRINTED.finditer(output), *AFTER_COMMENT.finditer(output)], key=lambda m: m.start())
    for match in printed_lines:
        marker = match.re is PRINTED and match.group("number") is not None
        at_line = line + output.count(b"\n", anchor, match.start("number" if marker else "hash"))
        if not marker:
            if pending:
                skipped(pending)
            opening, name = match.group("open").decode(), match.group("name").decode(errors="surrogateescape")
            closing = ">" if opening == "<" else '"'
            spelling = f"{match.group('hash').decode()}{match.group('word').decode()} {opening}{name}{closing}"
            pending = (at_line, spelling, name, opening == "<", match.end())
            continue
        number, marks = int(match.group("number")), match.group("marks").split()
        printed = unescape(match.group("file")).decode(errors="surrogateescape")
        real = real_path(directory, printed)
        if ENTER in marks and real:
            opened.add(os.path.join(directory, printed))
        if ENTER in marks:
            if pending and not RESTATED.fullmatch(output, pending[4], match.start()):
                skipped(pending)
                pending = None
            at, spelling = (pending[0], pending[1]) if pending else (at_line, "")
            if real:
                breaches.update(reached(real, at, spelling))
            stack[-1][2:4] = [at, spelling]
            stack.append(frame(printed, real))
        else:
            if pending and LEAVE in marks:
                skipped(pending)
            if LEAVE in marks and len(stack) > 1:
                stack.pop()
            if stack[-1][0] != printed:
                stack.pop()
                stack.append(frame(printed, real))
        if ENTER in marks or LEAVE in marks:
            pending = None
        line, anchor = number, match.end() + 1
    if pending:
        skipped(pending)
    quoted, angled = search_folders(flags, directory)
    folders = {os.path.dirname(path) for path in opened} | {os.path.join(directory, f) for f in quoted + angled}
    return sorted(breaches), sorted(opened | folders)


def workers():
    try:
        return len(os.sched_getaffinity(0))
    except AttributeError:
        return os.cpu_count() or 1


def stamp(path):
    """What tells that a file or folder changed: its identity, size and time, or None for one that is gone."""
    try:
        info = os.stat(path)
    except OSError:
        return None
    return [info.st_dev, info.st_ino, info.st_size, info.st_mtime_ns]


class Memory:
    """What each source read and broke at the last run, kept beside the compile database, so that a source whose
    command and whose every file and folder read are as they were is not preprocessed again. The check's own code,
    the order and the compiler's environment are part of what must match."""

    def __init__(self, path, order):
        self.path, self.stamps = path, {}
        code = Path(__file__).read_bytes().decode(errors="replace")
        environment = {name: os.environ.get(name) for name in ("CPATH", "CPLUS_INCLUDE_PATH", "C_INCLUDE_PATH")}
        self.key = json.dumps([code, order, environment])
        # By source, its breaches and what it read, each file and folder given by its place in `paths`, which holds
        # each with its stamp then.
        self.sources, self.paths, self.kept = {}, [], {}
        if path is None:
            return
        try:
            memory = json.loads(path.read_text())
        except (OSError, ValueError):
            return
        if memory.get("key") == self.key:
            self.sources, self.paths = memory.get("sources", {}), memory.get("paths", [])

    def stamp_of(self, path):
        if path not in self.stamps:
            self.stamps[path] = stamp(path)
        return self.stamps[path]

    def recall(self, entry):
        """The breaches of a source from the last run, or None if anything that it read may have changed."""
        name = json.dumps(entry, sort_keys=True)
        known = self.sources.get(name)
        if not known or any(self.stamp_of(self.paths[index][0]) != self.paths[index][1] for index in known["read"]):
            return None
        self.keep(entry, known["breaches"], [self.paths[index][0] for index in known["read"]])
        return known["breaches"]

    def keep(self, entry, breaches, read):
        self.kept[json.dumps(entry, sort_keys=True)] = {"breaches": breaches, "read": read}

    def save(self):
        """Writes what was kept at this run, with every path once."""
        if self.path is None:
            return
        paths, places, sources = [], {}, {}
        for name, known in self.kept.items():
            indices = []
            for path in known["read"]:
                if path not in places:
                    places[path] = len(paths)
                    paths.append([path, self.stamp_of(path)])
                indices.append(places[path])
            sources[name] = {"breaches": known["breaches"], "read": indices}
        written = self.path.with_name(self.path.name + ".new")
        with contextlib.suppress(OSError):
            written.write_text(json.dumps({"key": self.key, "paths": paths, "sources": sources}))
            written.replace(self.path)


def violations(root, entries, memory_path=None):
    """Every breach in the tree at `root`, for the sources of the compile database `entries`, one line each. With
    `memory_path`, what was read at the last run is kept there, and sources that read nothing changed since are
    not preprocessed again."""
    root = Path(root)
    modules, problems = engine_order(root)
    ranks, game_problems = game_order(root)
    problems += game_problems
    context = Context(root, modules, ranks)
    memory = Memory(memory_path, [modules, ranks, context.root])
    sources, seen, found = [], set(), set()
    for entry in entries:
        real = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        if real in seen:
            continue
        seen.add(real)
        path = context.project_path(real)
        if path is not None and isinstance(where := place_of(path, modules, ranks), str):
            problems.append(f"{path}: {where}, where nothing it includes can be judged")
        recalled = memory.recall(entry)
        if recalled is None:
            sources.append(entry)
        else:
            found.update(recalled)
    if sources:
        with ProcessPoolExecutor(max_workers=max(1, min(workers(), len(sources)))) as pool:
            for entry, (breaches, read) in zip(sources, pool.map(read_source, [(context, e) for e in sources])):
                found.update(breaches)
                # A source that the compiler could not read is tried again at the next run.
                if read:
                    memory.keep(entry, breaches, read)
    memory.save()
    return problems + sorted(found)


def main():
    if len(sys.argv) not in (2, 3):
        print("usage: include_order.py ROOT [COMPILE_DATABASE]", file=sys.stderr)
        return 2
    root = Path(sys.argv[1])
    database = Path(sys.argv[2]) if len(sys.argv) > 2 else root / "build" / "compile_commands.json"
    try:
        entries = json.loads(database.read_text())
    except (OSError, ValueError) as error:
        print(f"{database}: no compile database to read the includes from ({error}); configure the build first",
              file=sys.stderr)
        return 2
    problems = violations(root, entries, database.with_name("include-order-memory.json"))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
