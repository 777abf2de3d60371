"""The game's tables as their sources stand, with the place of every row for error messages."""

import csv
import re
from functools import cache


@cache
def to_int(text):
    """The number at the head of a cell, or 0, as the game reads it."""
    number = re.match(r"\s*[-+]?\d+", text)
    return int(number[0]) if number else 0


class Row:
    def __init__(self, place, cells):
        self.place, self.cells = place, cells

    def __getitem__(self, column):
        return to_int(self.text(column))

    def text(self, column):
        return self.cells.get(column, "")

    def texts(self, column, separator=","):
        return self.text(column).split(separator) if self.text(column) else []

    def numbers(self, column):
        return [to_int(piece) for piece in self.texts(column)]


class Table:
    """Iterates over its rows, and finds one by the number in its first column."""

    def __init__(self, path):
        self.place = path.name
        text = path.read_text("utf-8") if path.exists() else ""
        lines = [(number, next(csv.reader([line]))) for number, line in enumerate(text.split("\n"), 1)
                 if line.strip() and not line.startswith("#")]
        header = lines[0][1] if lines else [""]
        self.key = header[0]
        self.rows = [Row(f"{path.name}:{number}", dict(zip(header, cells))) for number, cells in lines[1:]]
        self.by_id = {row[self.key]: row for row in reversed(self.rows)}

    def __iter__(self):
        return iter(self.rows)

    def __contains__(self, key):
        return key in self.by_id

    def __getitem__(self, key):
        return self.by_id[key]


class Tables:
    def __init__(self, folder):
        self.strings = Table(folder / "strings.csv")
        self.cakes = Table(folder / "cake_config.csv")
        self.materials = Table(folder / "material_config.csv")
        self.ovens = Table(folder / "oven_config.csv")
        self.items = Table(folder / "cake_decorate_data.csv")
        self.prices = Table(folder / "cake_pricing.csv")
        self.orders = Table(folder / "main_task_config.csv")
        self.days = Table(folder / "day_config.csv")
        self.lines = Table(folder / "conversation_config.csv")
        self.furnishings = Table(folder / "EM_config.csv")
        self.clothes = Table(folder / "dress_config.csv")
        self.bonuses = Table(folder / "daily_bonus.csv")
        self.scripts = {cake: Table(folder / f"decorateConfig_{cake}.csv") for cake in self.cakes.by_id}
        self.categories = {}
        for item in self.items:
            self.categories.setdefault(item["id"] // 100 * 100, []).append(item)

    def items_for(self, extra):
        """The items that an order's extra may turn out to be: a whole category when it ends in 00."""
        return [self.items[extra]] if extra in self.items else self.categories.get(extra, [])

    @staticmethod
    def tasks_of(day):
        return [day[f"task_{number}"] for number in range(1, day["task_count"] + 1)]

    def random_pool(self, day_number):
        return [order for order in self.orders if order["unlock_day"] < day_number]
