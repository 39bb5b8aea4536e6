#!/usr/bin/python3
"""The page's catalog: a native build's catalog with its links followed, and the CJK font
collection cut down to the characters the tables use, each language's face to its own
language's characters (Japanese at face 0, simplified Chinese at 2, traditional at 3).

Usage: web_catalog.py NATIVE_CATALOG OUT_FOLDER
"""
import json
import os
import shutil
import sys

from fontTools import subset
from fontTools.ttLib import TTFont
from fontTools.ttLib.ttCollection import TTCollection

CJK_NAMES = ["Font/GenJyuuGothic-P-Bold.ttf", "Font/FZHei.ttf"]
# The engine's own test scene is no part of the game.
LEFT_OUT = ("EngineTest", ".stamp")
FACE_LANGUAGE = {0: "JP", 2: "ZH_CH", 3: "ZH_TW"}
TEXT_SUFFIXES = (".json", ".txt", ".csv", ".md")


def text_characters(catalog):
    """The characters of every text file but the localization table, and that table's by
    language."""
    common = set(chr(c) for c in range(0x20, 0x7F))
    by_language = {}
    for root, _, files in os.walk(catalog):
        for name in files:
            if not name.endswith(TEXT_SUFFIXES):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            if name == "LocalizationTable.json":
                for entry in json.loads(text).values():
                    for language, value in entry.items():
                        by_language.setdefault(language, set()).update(str(value))
            else:
                common.update(text)
    return common, by_language


def subset_collection(source, target, common, by_language):
    collection = TTCollection(source)
    faces = []
    for index, font in enumerate(collection.fonts):
        if index > max(FACE_LANGUAGE):
            break
        chars = set(common) | by_language.get("EN", set())
        chars |= by_language.get(FACE_LANGUAGE.get(index, ""), set())
        options = subset.Options()
        options.layout_features = ["*"]
        options.name_IDs = ["*"]
        options.notdef_outline = True
        options.hinting = False
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=[ord(c) for c in chars])
        subsetter.subset(font)
        faces.append(font)
    out = TTCollection()
    out.fonts = faces
    out.save(target, shareTables=True)


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    native, out = sys.argv[1], sys.argv[2]
    tmp = out + ".new"
    shutil.rmtree(tmp, ignore_errors=True)
    cjk_source = os.path.realpath(os.path.join(native, CJK_NAMES[0]))
    shutil.copytree(native, tmp, symlinks=True, ignore=shutil.ignore_patterns(*LEFT_OUT))
    common, by_language = text_characters(native)
    for name in CJK_NAMES:
        os.remove(os.path.join(tmp, name))
    subset_collection(cjk_source, os.path.join(tmp, CJK_NAMES[0]), common, by_language)
    # The package would hold a followed link as a second copy: the other CJK names are
    # made links to the first by the page itself (web/page/shell.html).
    for root, _, files in os.walk(tmp):
        for name in files:
            path = os.path.join(root, name)
            if os.path.islink(path):
                real = os.path.realpath(path)
                os.remove(path)
                shutil.copyfile(real, path)
    shutil.rmtree(out, ignore_errors=True)
    os.rename(tmp, out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
