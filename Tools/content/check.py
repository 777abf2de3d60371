"""Rejects tables that could strand a player, and references to things that do not exist.

The game trusts its tables, so whatever it takes for granted is said here. Each rule yields (row or table, complaint).
What the code itself names is read from the code.
"""

import classes
from tables import Tables
from tree import LANGUAGES

DAYS = range(1, 31)
CUSTOMER_KINDS = range(6)
GRADES = (1, 2, 3)
MOST_EXTRAS = 3
COINS_PER_DIAMOND = classes.constant("kCoinsPerDiamond")
PAINTING_TOOL = classes.constant("kScraperId")
SHARED_CATEGORY = classes.constant("kCandyType")
MAKING_STEPS = classes.making_steps()
DECORATION_STEPS = classes.decoration_actions()
FURNISHING_KINDS = range(1, 9)
FIXED_FURNISHING_KINDS = (4, 6)
CLOTHING_SORTS = range(201, 208)
DEFAULT_OUTFIT = (2010000, 2020000, 2030000)
TEXTS_IN_CODE = classes.text_ids()
TEXTS_WITH_BLANK = (10700020, 10800001)


def lacking(table, ids):
    return ((table, f"no row {key}") for key in ids if key not in table)


def ids_are_unique(t):
    for table in (t.strings, t.cakes, t.materials, t.ovens, t.items, t.prices, t.orders, t.days, t.furnishings,
                  t.clothes):
        yield from ((row, "repeats an id") for row in table if table[row[table.key]] is not row)
    owners = {}
    for row in (*t.cakes, *t.ovens, *t.items):
        if owners.setdefault(row["id"], row) is not row:
            yield row, f"shares its unlock key with {owners[row['id']].place}"


def cakes_can_be_baked(t):
    if not t.cakes.rows:
        yield t.cakes, "no cake"
    days = set()
    for cake in t.cakes:
        day, steps = cake["unlockDay"], cake.texts("stepClass")
        if cake["id"] == min(t.cakes.by_id) and day != 0:
            yield cake, "the first cake must have unlock day 0"
        if day == 1 or day < 0:
            yield cake, "a cake that waits to be researched on day 1 makes a day that cannot end"
        if day > DAYS[-1]:
            yield cake, "must be researched by the last day row, which serves every later day"
        if day in days:
            yield cake, f"another cake has unlock day {day}"
        days.add(day)
        yield from ((cake, f"unknown step {step}") for step in steps if step not in MAKING_STEPS)
        if steps[-1:] != ["BakeLayer"]:
            yield cake, "the last step must be BakeLayer"
        if "FlourSiftLayer" in steps and "MaterialMixLayer" not in steps[:steps.index("FlourSiftLayer")]:
            yield cake, "flour is sifted into the bowl of an earlier MaterialMixLayer"
        yield from ((cake, f"unknown ingredient {key}") for key in cake.numbers("materials") if key not in t.materials)
        places = len(cake.texts("positionsInOven", "."))
        if not 1 <= cake["numberOfPieces"] <= places <= len(cake.texts("zorders")):
            yield cake, "each piece needs an oven place, and each place a z order"
        if cake["embryo_price"] <= 0:
            yield cake, "a baked cake must cost more than 0"


def ovens_can_bake(t):
    if not t.ovens.rows:
        yield t.ovens, "no oven"
    for oven in t.ovens:
        if oven["id"] == min(t.ovens.by_id) and oven["costCoin"] > 0:
            yield oven, "the first oven must be free"
        if not 0 < oven["finishTime"] < oven["failedTime"] <= oven["allTime"]:
            yield oven, "a cake must be done before it burns, within the timer's span"


def categories_are_whole(t):
    by_name, by_number = {}, {}
    for item in t.items:
        key, name = item["id"], item.text("sort_name")
        if key == PAINTING_TOOL:
            yield item, f"{PAINTING_TOOL} is the painting tool's id"
        if key % 100 == 0 or (key % 100 > 1 and key - 1 not in t.items):
            yield item, "a category's ids must run from its hundred plus 1 without gaps"
        if item["cake_id"] not in t.cakes:
            yield item, "unknown cake"
        first = by_name.setdefault(name, item)
        if name != SHARED_CATEGORY and (first["cake_id"], first["id"] // 100) != (item["cake_id"], key // 100):
            yield item, f"the category name {name} is taken by {first.place}"
        if by_number.setdefault(key // 100, name) != name:
            yield item, "another category has this hundred"
        if item["gold"] <= 0 and item["diamond"] <= 0:
            yield item, "an item without a price cannot be bought"
    owners = {item["cake_id"] for item in t.items}
    yield from ((cake, "has no decoration items") for cake in t.cakes if cake["id"] not in owners)


def ends_by_itself(step):
    action, tool = step.text("actionName"), step.text("toolSource") and not step["showPanel"]
    return action == "nextCake" or (tool and (action == "clip" or (action == "smear" and step.texts("boneName"))))


def scripts_can_be_finished(t):
    categories = {item.text("sort_name") for item in t.items}
    for script in t.scripts.values():
        if not script.rows:
            yield script, "no steps"
        for step in script:
            if step.text("actionName") not in DECORATION_STEPS:
                yield step, "unknown action"
            if step["showPanel"] and step.text("type") not in categories:
                yield step, "the panel's category has no items"
            if step is not script.rows[-1]:
                if not step["showNext"] and not ends_by_itself(step):
                    yield step, "the step cannot be left"
            elif not (step["showPanel"] and step["showPrevious"]):
                yield step, "the last step must show the panel and the previous button"


def orders_can_be_met(t):
    for order in t.orders:
        cake, extras = order["cake_id"], order.numbers("extra_ids")
        if order["task_type"] != 1:
            yield order, "only orders of type 1 are handed out"
        if len(extras) > MOST_EXTRAS:
            yield order, f"more than {MOST_EXTRAS} extras"
        if len({extra // 100 for extra in extras}) < len(extras):
            yield order, "two extras of one category, of which the hint shows only one"
        if cake not in t.cakes:
            yield order, "unknown cake"
            continue
        offered = {step.text("type") for step in t.scripts[cake] if step["showPanel"]}
        for extra in extras:
            items = t.items_for(extra)
            if not items or any(item.text("sort_name") not in offered for item in items):
                yield order, f"the cake's script does not offer {extra}"


def orders_pay(t):
    yield from lacking(t.prices, t.cakes.by_id)
    for order in t.orders:
        if order["cake_id"] not in t.prices:
            continue
        price, extras = t.prices[order["cake_id"]], order.numbers("extra_ids")
        pay = price["base_price"] * (1 + float(price.text(f"bonus_{len(extras)}") or 0))
        cost = sum(max((item["gold"] + item["diamond"] * COINS_PER_DIAMOND for item in t.items_for(extra)), default=0)
                   for extra in extras)
        if int(pay) <= cost:
            yield order, f"pays {int(pay)} for decorations that may cost {cost}"


def days_can_end(t):
    yield from lacking(t.days, DAYS)
    for day in t.days:
        if not t.tasks_of(day):
            yield day, "a day without orders never ends"
        for task in dict.fromkeys(t.tasks_of(day)):
            if task and task not in t.orders:
                yield day, f"unknown order {task}"
                continue
            pool = [t.orders[task]] if task else t.random_pool(day["day"])
            if not pool:
                yield day, "no order to draw at random"
            for order in pool:
                if order["cake_id"] in t.cakes and t.cakes[order["cake_id"]]["unlockDay"] > day["day"]:
                    yield day, f"order {order['task_id']} asks for a cake that is not researched yet"
        cakes, items = day.numbers("reward_extra1"), day.numbers("reward_extra2")
        if len(cakes) != 2 or cakes[0] not in t.cakes:
            yield day, "reward_extra1 must be a cake and an amount"
        if len(items) != 2 or items[0] % 100 or not t.items_for(items[0]):
            yield day, "reward_extra2 must be a category and an amount"


def shop_and_wardrobe_have_defaults(t):
    defaults = [10000 + 1000 * kind for kind in FURNISHING_KINDS]
    yield from lacking(t.furnishings, defaults)
    yield from lacking(t.clothes, DEFAULT_OUTFIT)
    for row in (*t.furnishings, *t.clothes):
        if row["id"] in (*defaults, *DEFAULT_OUTFIT) and (row["gold"] or row["diamond"]):
            yield row, "a default must be free"
    for row in t.furnishings:
        if row["sort"] not in FURNISHING_KINDS:
            yield row, "unknown kind"
        if row["sort"] in FIXED_FURNISHING_KINDS and row["id"] not in defaults:
            yield row, "this kind never changes on screen, so it has only its default"
    yield from ((row, "unknown sort") for row in t.clothes if row["sort"] not in CLOTHING_SORTS)


def bonuses_fill_a_week(t):
    if len(t.bonuses.rows) < 7:
        yield t.bonuses, "the calendar shows seven rows"
    yield from ((row, "pays nothing") for row in t.bonuses if row["bonus_type"] not in range(1, 5) or row["bonus_qty"] < 1)


def texts_exist(t):
    yield from lacking(t.strings, TEXTS_IN_CODE)
    for table, column in ((t.cakes, "name"), (t.items, "sort_description")):
        yield from ((row, f"no text {row[column]}") for row in table if row[column] not in t.strings)
    for language in LANGUAGES:
        for table, column in ((t.strings, "info"), (t.lines, "dialogue")):
            yield from ((row, f"no text in {language}") for row in table if not row.text(f"{column}:{language}"))
        for row in t.strings:
            if row["id"] in TEXTS_WITH_BLANK and "_" not in row.text(f"info:{language}"):
                yield row, f'no "_" in {language}'
    lines = {row.text("dialogue_id") for row in t.lines}
    wanted = (f"{kind}_{key}" for kind in CUSTOMER_KINDS for key in (*t.cakes.by_id, *GRADES))
    yield from ((t.lines, f"no line {key}") for key in wanted if key not in lines)


RULES = [ids_are_unique, cakes_can_be_baked, ovens_can_bake, categories_are_whole, scripts_can_be_finished,
         orders_can_be_met, orders_pay, days_can_end, shop_and_wardrobe_have_defaults, bonuses_fill_a_week, texts_exist]


def step_assets(t, cake, step):
    """The pictures of a decoration step, each as its alternatives."""
    action, category, tool = step.text("actionName"), step.text("type"), step.text("toolSource")
    folder = f"content/decorate/{cake}/{category}"
    if tool not in ("", "tool"):
        yield [tool]
    if action == "smear" and not step["showPanel"]:
        yield [f"{folder}/1.png"]
    for item in (row["id"] for row in t.items if step["showPanel"] and row.text("sort_name") == category):
        if tool == "tool":
            yield [f"{folder}/tool/{item}.png"]
        if category == SHARED_CATEGORY:
            yield from ([f"{folder}/{item}_{number}.png"] for number in (1, 2, 3))
        elif action == "drag":
            yield [f"{folder}/{item}.png"]
        else:
            yield from ([f"{folder}/{item}.png", f"{folder}/{item}_{bone[-1:]}.png"] for bone in step.texts("boneName"))


def named_assets(t):
    """Each file that a row makes the game ask for: (row, the names of which any one will do)."""
    for cake in t.cakes:
        for pattern in ("ui_public/lobby/icon/{}.png", "ui_public/makecake/selecte/procedure/icon_cake/{}.png",
                        "ui_public/makecake/selecte/baked/{}.png", "content/decorate/{}/mask.png"):
            yield cake, [pattern.format(cake["id"])]
        yield from ((step, names) for step in t.scripts[cake["id"]] for names in step_assets(t, cake["id"], step))
    for item in t.items:
        yield item, [f"content/decorate/{item['cake_id']}/{item.text('sort_name')}/icon/{item['id']}.png"]
    for row in t.furnishings:
        yield row, [row.text("path")]
        if row["sort"] not in FIXED_FURNISHING_KINDS:
            yield row, [f"ui_public/decorate/emicon/{row['id']}.png"]
    yield from ((row, [f"content/props/icon/{row['id']}.png"]) for row in t.clothes)


def check(folder, is_built):
    """Every complaint about the tables in the folder, each with its file and line. `is_built` knows the assets."""
    tables = Tables(folder)
    complaints = [complaint for rule in RULES for complaint in rule(tables)]
    complaints += [(row, f"no file {names[0]}") for row, names in named_assets(tables) if not any(map(is_built, names))]
    return list(dict.fromkeys(f"{where.place}: {complaint}" for where, complaint in complaints))
