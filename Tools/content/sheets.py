"""SVG sheets, and the cutting of one picture out of a sheet as a drawing that stands alone."""

import copy
import functools
import re
import xml.etree.ElementTree as ET

from tree import ContentError

URL = re.compile(r"""url\(\s*['"]?([^#)'"]*#[^)'"\s]+)['"]?\s*\)""")
CSS_RULE = re.compile(r"([^{}]+)\{([^{}]*)\}")
CSS_COMMENT = re.compile(r"/\*.*?\*/", re.DOTALL)
CSS_CLASS = re.compile(r"\.([\w-]+)")

# What places an element on its sheet, and so does not belong to the picture.
PLACEMENT = {"x", "y", "width", "height", "viewBox", "transform", "id", "data-file", "data-dir"}


def local(name):
    return name.rpartition("}")[2]


class Sheet:
    def __init__(self, path):
        self.path = path
        try:
            self.root = ET.parse(path).getroot()
        except (ET.ParseError, OSError) as error:
            raise ContentError(f"cannot read {path.name}: {error}") from error

        self.ids = {}
        for element in self.root.iter():
            element.tag = local(element.tag)
            element.attrib = {local(name): value for name, value in element.items()}
            if "id" in element.attrib and self.ids.setdefault(element.get("id"), element) is not element:
                raise ContentError(f"{path.name} has the id {element.get('id')} twice")
        self.rules = CSS_RULE.findall(CSS_COMMENT.sub("", "".join(s.text or "" for s in self.root.iter("style"))))

    def pictures(self, parent=None, inherited=()):
        """Each picture, with the attributes of the groups around it, outermost first."""
        parent = self.root if parent is None else parent
        inherited = (*inherited, {name: value for name, value in parent.items() if name not in PLACEMENT})
        for child in parent:
            if "data-file" in child.attrib:
                yield child, inherited
            else:
                yield from self.pictures(child, inherited)


@functools.cache
def load(path):
    return Sheet(path)


class Cutout:
    """A picture together with just the definitions and styles that it uses, so that other edits leave it unchanged.

    What it borrows from another sheet has its ids and classes prefixed, because sheets choose their names freely.
    """

    def __init__(self, sheet, picture, inherited):
        self.prefixes = {sheet: ""}
        self.present = set()
        self.classes = set()
        self.rules = {}
        self.wanted = []

        width, height = picture.get("width", ""), picture.get("height", "")
        if not (width.isdigit() and height.isdigit()):
            raise ContentError(f"{picture.get('data-file')} needs a width and a height in whole points")
        self.svg = ET.Element("svg", xmlns="http://www.w3.org/2000/svg", width=width, height=height)
        self.svg.set("viewBox", picture.get("viewBox", f"0 0 {width} {height}"))
        if "preserveAspectRatio" in picture.attrib:
            self.svg.set("preserveAspectRatio", picture.get("preserveAspectRatio"))
        style, defs = ET.SubElement(self.svg, "style"), ET.SubElement(self.svg, "defs")

        body = ET.Element("g", {name: value for name, value in picture.items() if name not in PLACEMENT})
        body.extend(picture)
        for attributes in reversed(inherited):
            inner, body = body, ET.Element("g", attributes)
            body.append(inner)
        self.svg.append(self.adopt(sheet, body))

        while self.wanted:
            owner, name = self.wanted.pop()
            if (owner, name) not in self.present:
                defs.append(self.adopt(owner, owner.ids[name]))
        style.text = "".join(rule for _, rule in sorted(self.rules.items()))

    def text(self):
        return ET.tostring(self.svg, encoding="unicode")

    def adopt(self, sheet, original):
        prefix = self.prefixes[sheet]
        adopted = copy.deepcopy(original)
        for element in adopted.iter():
            element.tail = None
            if element.tag == "style":
                element.text = None
            for name, value in list(element.items()):
                if name == "id":
                    self.present.add((sheet, value))
                    value = prefix + value
                elif name == "class":
                    self.classes.update((sheet, word) for word in value.split())
                    value = " ".join(prefix + word for word in value.split())
                elif name == "href" and "#" in value:
                    value = self.link(sheet, value)
                elif "url(" in value:
                    value = self.link_urls(sheet, value)
                element.set(name, value)
        self.adopt_rules(sheet)
        return adopted

    def adopt_rules(self, sheet):
        prefix = self.prefixes[sheet]
        for index, (selector, body) in enumerate(sheet.rules):
            classes = CSS_CLASS.findall(selector)
            applies = any((sheet, name) in self.classes for name in classes) if classes else not prefix
            if applies and (prefix, index) not in self.rules:
                selector = CSS_CLASS.sub(rf".{prefix}\1", selector.strip())
                self.rules[prefix, index] = f"{selector}{{{self.link_urls(sheet, body)}}}"

    def link_urls(self, sheet, text):
        return URL.sub(lambda url: f"url({self.link(sheet, url[1])})", text)

    def link(self, sheet, reference):
        file, _, name = reference.partition("#")
        owner = load((sheet.path.parent / file).resolve()) if file else sheet
        if name not in owner.ids:
            raise ContentError(f"{owner.path.name} has nothing with the id {name}")
        self.wanted.append((owner, name))
        return f"#{self.prefixes.setdefault(owner, f'sheet{len(self.prefixes)}-')}{name}"
