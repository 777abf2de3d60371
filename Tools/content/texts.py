"""The sources that reach the game as text: layouts, figures, particles and tables."""

import csv
import io
import re

from tree import LANGUAGES, ContentError, Output

QUOTED = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def plan_figure(source, name):
    yield Output(str(name), source.read_text("utf-8"))


def plan_particles(source, name):
    yield Output(f"particle/{name}", source.read_text("utf-8"))


def plan_layout(source, name):
    text = source.read_text("utf-8")
    copies = [QUOTED.sub(lambda quoted: in_language(quoted, index), text) for index in range(len(LANGUAGES))]
    yield from by_language(f"csb/{name}", copies)


def in_language(quoted, index):
    translations = quoted[1].split("|")
    return f'"{translations[index]}"' if len(translations) == len(LANGUAGES) else quoted[0]


def plan_table(source, name):
    lines = [line for line in source.read_text("utf-8").split("\n") if line.strip() and not line.startswith("#")]
    rows = [next(csv.reader([line])) for line in lines]
    if not rows:
        raise ContentError("the table has no header")
    for line, row in zip(lines, rows):
        if len(row) != len(rows[0]):
            raise ContentError(f"{len(row)} cells where the header has {len(rows[0])}: {line}")
        if any('"' in cell for cell in row):
            raise ContentError(f"the game cannot read a quotation mark inside a cell: {line}")
    yield from by_language(f"config/{name}", [table_in(language, rows) for language in LANGUAGES])


def table_in(language, rows):
    """Keeps the plain columns and, under their bare names, those named `column:language`."""
    header = [column.partition(":") for column in rows[0]]
    kept = [index for index, (_, _, suffix) in enumerate(header) if suffix in ("", language)]
    text = io.StringIO()
    writer = csv.writer(text, lineterminator="\r\n")
    writer.writerow(header[index][0] for index in kept)
    writer.writerows([row[index] for index in kept] for row in rows[1:])
    return text.getvalue()


def by_language(name, copies):
    if len(set(copies)) == 1:
        return [Output(name, copies[0])]
    return [Output(name, copy, language=language) for language, copy in zip(LANGUAGES, copies)]
