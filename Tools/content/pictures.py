"""The pictures of a sheet and their colour variants, drawn to PNG or JPEG."""

import csv
import io
import posixpath
import re

import sheets
from tree import ContentError, Output, run

COLOUR = re.compile(r"#[0-9a-fA-F]{3,8}\b")
JPEG_QUALITY = 92


def plan_sheet(source, _name):
    sheet = sheets.load(source)
    folder = sheet.root.get("data-dir", "")
    drawings = {}
    for picture, inherited in sheet.pictures():
        file = picture.get("data-file")
        drawings[file] = sheets.Cutout(sheet, picture, inherited).text()
        yield output(folder, file, drawings[file])

    variants = source.with_suffix(".variants.csv")
    for row in csv.DictReader(variants.read_text("utf-8").splitlines(), restval="") if variants.exists() else []:
        if row.get("picture") not in drawings or not row.get("file"):
            raise ContentError(f"{variants.name} needs a picture of this sheet and a new file in the row {row}")
        yield output(folder, row["file"], recolour(drawings[row["picture"]], row.get("colours", "")))


def output(folder, file, drawing):
    draw = {".png": draw_png, ".jpg": draw_jpeg}.get(posixpath.splitext(file)[1])
    if not draw:
        raise ContentError(f"{file} is neither .png nor .jpg")
    return Output(posixpath.normpath(posixpath.join(folder, file)), drawing, draw)


def recolour(drawing, pairs):
    """Swaps all the colours at once, so that two may trade places."""
    swaps = dict(pair.partition(">")[::2] for pair in pairs.lower().split())
    if not all(swaps.values()):
        raise ContentError(f"colours are written #old>#new: {pairs}")
    if swaps and not any(colour.lower() in swaps for colour in COLOUR.findall(drawing)):
        raise ContentError(f"the picture has none of the colours of its variant {pairs}")
    return COLOUR.sub(lambda colour: swaps.get(colour[0].lower(), colour[0]), drawing)


def draw_png(drawing):
    return run("rsvg-convert", stdin=drawing.encode())


def draw_jpeg(drawing):
    from PIL import Image  # Slow to import, and most builds draw no JPEG.

    png = run("rsvg-convert", "--background-color=white", stdin=drawing.encode())
    jpeg = io.BytesIO()
    Image.open(io.BytesIO(png)).convert("RGB").save(jpeg, "JPEG", quality=JPEG_QUALITY, subsampling=0)
    return jpeg.getvalue()
