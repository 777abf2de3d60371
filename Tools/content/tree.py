"""The asset tree on disk: which outputs are up to date, and the making of those that are not."""

import hashlib
import json
import os
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SHARED = "res-normal"
LANGUAGES = ("en", "zh")


class ContentError(Exception):
    """A fault in a source, to be reported to its author."""


def digest(*texts):
    return hashlib.sha256("\0".join(texts).encode()).hexdigest()


def run(*command, stdin=b"", cwd=None):
    """Runs a tool and returns what it printed."""
    result = subprocess.run(command, input=stdin, cwd=cwd, capture_output=True)
    if result.returncode != 0:
        raise ContentError(f"{command[0]}: {(result.stderr or result.stdout).decode(errors='replace').strip()}")
    return result.stdout


def write_whole(path, data):
    """Writes beside the place and renames, so that a running game or another build never sees half a file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, delete=False) as file:
        file.write(data)
    os.chmod(file.name, 0o644)
    os.replace(file.name, path)


class Output:
    """One file of the asset tree: `text` itself, or the bytes of `convert(text)`.

    A conversion must depend on nothing but its text and its own module, because its result is cached under those.
    """

    def __init__(self, name, text, convert=None, language=None):
        if name.startswith("/") or ".." in name.split("/"):
            raise ContentError(f"{name} lies outside the asset tree")
        self.path = f"{SHARED}-{language}/{name}" if language else f"{SHARED}/{name}"
        self.text, self.convert = text, convert
        self.key = digest(text)
        if convert:
            self.key = digest(text, convert.__name__, Path(convert.__code__.co_filename).read_text("utf-8"))

    def make(self):
        if not self.convert:
            return self.text.encode()
        cached = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache", "cake-shop", self.key[:2], self.key)
        if cached.exists():
            return cached.read_bytes()
        data = self.convert(self.text)
        try:
            write_whole(cached, data)
        except OSError:
            pass  # The cache only saves time.
        return data


class AssetTree:
    def __init__(self, root):
        self.root = root
        self.manifest = root / ".manifest.json"
        try:
            self.sources, self.keys = json.loads(self.manifest.read_text())
        except (OSError, ValueError):
            self.sources, self.keys = None, {}

    def is_built_from(self, sources):
        return self.sources == sources and all(os.path.exists(f"{self.root}/{path}") for path in self.keys)

    def save(self, sources=None):
        """Records what the tree holds and, after a faultless build, the fingerprint of its sources."""
        write_whole(self.manifest, json.dumps([sources, self.keys]).encode())

    def update(self, outputs, errors):
        """Removes what no source makes any more and writes what has changed. Returns how many files that took."""
        # A source that could not be read has listed no outputs, but its files are not stale.
        for path in set() if errors else self.keys.keys() - outputs.keys():
            (self.root / path).unlink(missing_ok=True)
            del self.keys[path]

        due = [o for path, o in outputs.items() if self.keys.get(path) != o.key or not (self.root / path).exists()]
        # Should the build be interrupted, these files are of unknown age.
        self.keys.update({output.path: None for output in due})
        self.save()

        def write(output):
            try:
                write_whole(self.root / output.path, output.make())
                self.keys[output.path] = output.key
            except (ContentError, OSError) as error:
                errors.append(f"{output.path}: {error}")

        with ThreadPoolExecutor(os.cpu_count()) as pool:
            list(pool.map(write, due))
        self.save()
        return len(due)
