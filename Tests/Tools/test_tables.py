"""Breaks the game's tables in each way that the check must catch, and plays them on paper for their balance."""

import csv
import shutil
import sys
import tempfile
import unittest
from pathlib import Path
from statistics import mean
from unittest import mock

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "Tools/content"))

import classes
from check import check
from tables import Tables

TABLES = ROOT / "Content/tables"

# The table, the first cell of a row, a change to that row (None removes it), and part of the complaint.
BREAKS = [
    ("day_config", "17", None, "no row 17"),
    ("day_config", "3", {"task_count": "0"}, "never ends"),
    ("day_config", "3", {"task_1": "999"}, "unknown order 999"),
    ("day_config", "3", {"task_1": "601"}, "not researched"),
    ("day_config", "3", {"reward_extra2": "9900,1"}, "reward_extra2"),
    ("main_task_config", "601", {"unlock_day": "0"}, "not researched"),
    ("main_task_config", "101", {"task_type": "2"}, "type 1"),
    ("main_task_config", "102", {"task_id": "101"}, "repeats an id"),
    ("main_task_config", "101", {"extra_ids": "1010101,1010201,1010301,1010401"}, "more than 3"),
    ("main_task_config", "101", {"extra_ids": "1010101,1010102"}, "one category"),
    ("main_task_config", "101", {"extra_ids": "1030101"}, "does not offer"),
    ("cake_pricing", "10100", {"base_price": "5"}, "decorations that may cost"),
    ("cake_pricing", "10300", None, "no row 10300"),
    ("cake_config", "10100", {"unlockDay": "3"}, "unlock day 0"),
    ("cake_config", "10200", {"unlockDay": "1"}, "day 1"),
    ("cake_config", "10600", {"unlockDay": "2"}, "another cake"),
    ("cake_config", "10100", {"stepClass": "FryLayer,BakeLayer"}, "unknown step"),
    ("cake_config", "10100", {"stepClass": "BakeLayer,StirLayer"}, "must be BakeLayer"),
    ("cake_config", "10200", {"stepClass": "MaterialChooseLayer,FlourSiftLayer,MaterialMixLayer,BakeLayer"}, "sifted"),
    ("cake_config", "10100", {"materials": "5"}, "unknown ingredient"),
    ("cake_config", "10100", {"numberOfPieces": "9"}, "oven place"),
    ("cake_config", "10100", {"embryo_price": "0"}, "more than 0"),
    ("cake_config", "10100", {"name": "5"}, "no text 5"),
    ("oven_config", "1", {"costCoin": "10"}, "must be free"),
    ("oven_config", "1", {"failedTime": "1"}, "before it burns"),
    ("oven_config", "3", {"id": "10200"}, "unlock key"),
    ("cake_decorate_data", "1010102", None, "without gaps"),
    ("cake_decorate_data", "1020101", {"sort_name": "birthday_icing"}, "is taken"),
    ("cake_decorate_data", "1010105", {"id": "10111"}, "painting tool"),
    ("decorateConfig_10200", "1", {"actionName": "paint"}, "unknown action"),
    ("decorateConfig_10200", "1", {"type": "cupcake_cup"}, "category has no items"),
    ("decorateConfig_10300", "2", {"showNext": "0"}, "cannot be left"),
    ("decorateConfig_10400", "3", {"toolSource": ""}, "cannot be left"),
    ("decorateConfig_10300", "4", {"showPrevious": "0"}, "the last step"),
    ("decorateConfig_10300", "4", {"showPanel": "0"}, "the last step"),
    ("EM_config", "11001", {"sort": "4"}, "never changes"),
    ("EM_config", "17000", None, "no row 17000"),
    ("dress_config", "2020000", {"gold": "5"}, "must be free"),
    ("daily_bonus", "7", None, "seven rows"),
    ("daily_bonus", "3", {"bonus_qty": "0"}, "pays nothing"),
    ("strings", "10700014", None, "no row 10700014"),
    ("strings", "10700014", {"info:zh": ""}, "no text in zh"),
    ("strings", "10800001", {"info:en": "Next star"}, 'no "_" in en'),
    ("conversation_config", "4_10500", None, "no line 4_10500"),
]


def break_row(path, key, change):
    header, *rows = csv.reader(line for line in path.read_text("utf-8").splitlines() if line and line[0] != "#")
    kept = [dict(zip(header, row)) | (change if row[0] == key else {}) for row in rows if change or row[0] != key]
    with path.open("w", encoding="utf-8") as file:
        csv.writer(file, lineterminator="\n").writerows([header, *(row.values() for row in kept)])


class Check(unittest.TestCase):
    def test_rejects_each_kind_of_broken_table(self):
        self.assertEqual(check(TABLES, lambda name: True), [])
        for table, key, change, complaint in BREAKS:
            with self.subTest(table=table, change=change), tempfile.TemporaryDirectory() as folder:
                shutil.copytree(TABLES, folder, dirs_exist_ok=True)
                break_row(Path(folder, f"{table}.csv"), key, change)
                complaints = "\n".join(check(Path(folder), lambda name: True))
                self.assertRegex(complaints, rf"(?m)^\w+\.csv(:\d+)?: .*{complaint}")

    def test_names_the_row_whose_file_is_not_built(self):
        for missing, place in [("icon/1010101.png", "cake_decorate_data.csv:2"), ("lobby/icon/10100.png", "cake_config"),
                               ("baked/10600.png", "cake_config"),
                               ("tool/knife.png", "decorateConfig_10400"), ("heart_flower/1030302.png", "decorateConfig"),
                               ("emicon/11001.png", "EM_config"), ("icon/2010001.png", "dress_config")]:
            with self.subTest(missing=missing):
                (complaint,) = check(TABLES, lambda name: not name.endswith(missing))
                self.assertRegex(complaint, f"^{place}.*no file .*{missing}")

    def test_every_text_that_the_code_asks_for_has_a_row(self):
        ids = set(classes.text_ids())
        self.assertIn(10700001, ids)
        self.assertEqual(ids - set(Tables(TABLES).strings.by_id), set())

    def test_reads_each_fact_of_the_code_from_its_one_place(self):
        self.assertEqual((classes.constant("kCoinsPerDiamond"), classes.constant("kCandyType")), (60, "birthday_candy"))
        self.assertIn("BakeLayer", classes.making_steps())
        with tempfile.TemporaryDirectory() as folder:
            for name, line in [("a.h", "constexpr int kShared = 5;"), ("b.cpp", "constexpr int kShared = 6;")]:
                Path(folder, name).write_text(line, "utf-8")
            with mock.patch.object(classes, "CLASSES", Path(folder)):
                classes.code.cache_clear()
                with self.assertRaisesRegex(LookupError, "2 values"):
                    classes.constant("kShared")
                with self.assertRaisesRegex(LookupError, "no longer has text ids"):
                    classes.text_ids()
        classes.code.cache_clear()


def play(days, buys_baked_cakes):
    """Yields each day's (star level, profit, purchases) for a player who meets every order and adds two cheap
    decorations unasked, never takes a bonus, a ticket or a video, and buys furniture first, cheapest first."""
    t = Tables(TABLES)
    level = lambda: sum(hearts >= threshold for threshold in (0, 200, 500, 1000, 2000, 3500, 6000))
    coins, diamonds, hearts = 100, 0, 0
    by_price = lambda rows: sorted((row for row in rows if row["gold"] or row["diamond"]), key=lambda row: row["gold"])
    furniture, clothes = by_price(t.furnishings), by_price(t.clothes)

    def profit(order):
        price, extras = t.prices[order["cake_id"]], order.numbers("extra_ids")
        pay = price["base_price"] * (1 + float(price.text(f"bonus_{len(extras)}"))) * (0.9 + level() / 10)
        baked = t.cakes[order["cake_id"]]["embryo_price"] if buys_baked_cakes else 0
        return pay - baked - 20 - sum(mean(item["gold"] for item in t.items_for(extra)) for extra in extras)

    for number in range(1, days + 1):
        day = t.days[min(number, 30)]
        pools = [[t.orders[task]] if task else t.random_pool(number) for task in t.tasks_of(day)]
        earned = sum(mean(map(profit, pool)) for pool in pools)
        hearts += sum(mean(1 + len(order.numbers("extra_ids")) for order in pool) for pool in pools)
        coins, diamonds, bought = coins + earned, diamonds + day["reward_diamond"], 0
        for wares in (furniture, clothes):
            for ware in list(wares):
                on_sale = wares is clothes or ware["unlock_condition"] <= level()
                if on_sale and ware["gold"] <= coins and ware["diamond"] <= diamonds:
                    coins, diamonds, bought = coins - ware["gold"], diamonds - ware["diamond"], bought + 1
                    hearts += ware["love_value"]
                    wares.remove(ware)
            saving_up = any(ware["unlock_condition"] <= level() for ware in furniture)
            if saving_up and (bought or number <= 7):
                break
        yield level(), round(earned), bought


class Balance(unittest.TestCase):
    def test_a_steady_player_keeps_getting_somewhere(self):
        for buys_baked_cakes in (False, True):
            with self.subTest(buys_baked_cakes=buys_baked_cakes):
                levels, profits, purchases = zip(*play(75, buys_baked_cakes))
                self.assertGreater(min(profits), 0)
                self.assertGreaterEqual(levels[6], 2)
                self.assertGreaterEqual(sum(map(bool, purchases[:30])), 22)
                self.assertEqual(levels[-1], 7)


if __name__ == "__main__":
    unittest.main()
