#!/usr/bin/env python3
# Writes the game's art sources from the drawing modules beside it: every SVG under
# assets/Art/<Atlas>/, the sheet documents assets/SpriteAtlas/<Atlas>.spriteatlas, the battle
# actor templates assets/Cat/<Spine>.json, the effect templates under assets/Particles/ and
# the damage-number template. Names come from the tables, so a new row gets its picture.
#
#   python3 tools/art/gen_art.py            # from the repository root; rewrites everything
#   python3 tools/art/gen_art.py --assets DIR
#
# The written files are the sources the game reads and may be touched up by hand; run this
# again only to regenerate them from the parameters here.

import argparse
import json
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from backgrounds import BACKGROUNDS, background  # noqa: E402
from characters import (FIGHT_POSES, MOUSE_SKINS, MOUSE_STARS, ROLES, SOLDIERS, fight_frame, half_body,  # noqa: E402
                        portrait)
from effects import fumes_frame, hit_frame  # noqa: E402
from items import item_icon  # noqa: E402
from places import goods_icon, industry_emblem  # noqa: E402
from souvenirs import pool_picture, souvenir_card  # noqa: E402
from svgkit import write  # noqa: E402

FIGHT_SHEET = "SpriteAtlas/FightAtlas.spriteatlas"

# Drawn size of each atlas's sprites in design pixels (720×1280 screen).
ATLAS_SIZES = {
    "ItemIconAtlas": [128, 128], "CatIconAtlas": [160, 160], "MouseAtlas": [160, 160],
    "CatRoleAtlas": [256, 320], "CollectionIconAtlas": [120, 160], "BusinessAtlas": [128, 128],
    "DrawAtlas": [320, 200], "BackgroundAtlas": [360, 640], "FightAtlas": [100, 125],
}
FUMES_SIZE = [240, 180]
HIT_SIZE = [128, 128]

# Battle clips: (name, seconds, frame suffixes spread evenly, events).
ACTOR_CLIPS = [
    ("idle", 0.8, ["idle_0", "idle_1", "idle_0", "idle_2"], []),
    ("jump", 0.5, ["jump_0", "jump_1", "jump_1", "jump_1", "attack_1"], [(0.1, "go")]),  # "go" at take-off
    ("return", 0.4, ["jump_1", "jump_1", "jump_1", "idle_0"], []),
    ("attack", 0.45, ["attack_0", "attack_0", "attack_1", "attack_1", "idle_0"], []),
    ("hit", 0.3, ["hit_0", "hit_0", "idle_0"], []),
    ("death", 0.8, ["hit_0", "death_0", "death_1", "death_1"], []),
]
# The cloud: puff, churn while the fighters are inside, drift apart. Frames of 0.1 s.
# "return" comes after both sides have struck (1.0 and 1.2 s into the cloud); "idle" once the
# last fighter has landed, well before the next turn starts the cloud again (2.3 s later).
FUMES_FRAMES = [0, 1, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 4, 4, 4, 4, 4, 4]
FUMES_EVENTS = [(0.1, "jump"), (1.25, "return"), (1.9, "idle")]
FUMES_ALPHA = [[0, 1], [1.3, 1], [1.6, 0]]


def load_table(assets, name):
    with open(os.path.join(assets, "Config", name + ".json"), encoding="utf-8") as f:
        return json.load(f)


class Writer:
    def __init__(self, assets):
        self.assets = assets
        self.atlases = {}

    def sprite(self, atlas, name, svg, size=None):
        # Each file is authored on its drawn size, except the backgrounds, which keep the
        # screen's 720×1280 and are drawn at half of it.
        if atlas != "BackgroundAtlas":
            svg.fit(*(size or ATLAS_SIZES[atlas]))
        write(os.path.join(self.assets, "Art", atlas, name + ".svg"), svg)
        entry = self.atlases.setdefault(atlas, {})
        if size and size != ATLAS_SIZES[atlas]:
            entry[name] = {"size": size}

    def json(self, rel, doc):
        path = os.path.join(self.assets, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(dumps(doc) + "\n")

    def sheets(self):
        for atlas, overrides in sorted(self.atlases.items()):
            doc = {"svg": "Art/" + atlas, "size": ATLAS_SIZES[atlas]}
            if overrides:
                doc["sprites"] = dict(sorted(overrides.items()))
            self.json(os.path.join("SpriteAtlas", atlas + ".spriteatlas"), doc)


def dumps(doc, indent=0):
    """JSON with short lists and small objects on one line, the way the templates are written."""
    flat = json.dumps(doc, ensure_ascii=False)
    if len(flat) + indent <= 100 or not isinstance(doc, (dict, list)):
        return flat
    pad = " " * (indent + 2)
    if isinstance(doc, dict):
        inner = (",\n").join(pad + json.dumps(k) + ": " + dumps(v, indent + 2) for k, v in doc.items())
        return "{\n" + inner + "\n" + " " * indent + "}"
    inner = (",\n").join(pad + dumps(v, indent + 2) for v in doc)
    return "[\n" + inner + "\n" + " " * indent + "]"


def actor_template(spine):
    animations = []
    for name, seconds, frames, events in ACTOR_CLIPS:
        anim = {"name": name, "duration": seconds, "frames": [spine + "_" + f for f in frames]}
        if events:
            anim["events"] = [{"time": t, "name": e} for t, e in events]
        animations.append(anim)
    w, h = ATLAS_SIZES["FightAtlas"]
    return {
        "name": spine,
        # The pivot is between the feet, so the actor stands on its slot.
        "rect": {"size": [w, h], "pivot": [0.5, 0.06]},
        "components": [
            {"type": "Image", "sheet": FIGHT_SHEET, "sprite": spine + "_idle_0", "raycastTarget": False},
            {"type": "SkeletonActor", "sheet": FIGHT_SHEET, "default": "idle", "animations": animations},
        ],
    }


def fumes_template():
    idle = {"name": "idle", "duration": round(len(FUMES_FRAMES) * 0.1, 2),
            "frames": ["fx_fumes_%d" % i for i in FUMES_FRAMES],
            "tracks": [{"property": "alpha", "keys": FUMES_ALPHA}],
            "events": [{"time": t, "name": e} for t, e in FUMES_EVENTS]}
    # Invisible until its clip plays (the clip's alpha track shows it).
    return {"name": "Fumes", "rect": {"size": FUMES_SIZE},
            "components": [{"type": "Image", "sheet": FIGHT_SHEET, "sprite": "fx_fumes_0", "color": "#ffffff00",
                            "raycastTarget": False},
                           {"type": "SkeletonActor", "sheet": FIGHT_SHEET, "animations": [idle]}]}


def hit_template():
    idle = {"name": "idle", "duration": 0.3, "frames": ["fx_hit_0", "fx_hit_1", "fx_hit_2"],
            "tracks": [{"property": "alpha", "keys": [[0, 1], [0.2, 1], [0.3, 0]]}]}
    # Invisible until "idle" is played; then a flash that is gone by its end.
    return {"name": "Hit", "rect": {"size": HIT_SIZE},
            "components": [{"type": "Image", "sheet": FIGHT_SHEET, "sprite": "fx_hit_0", "color": "#ffffff00",
                            "raycastTarget": False},
                           {"type": "SkeletonActor", "sheet": FIGHT_SHEET, "animations": [idle]}]}


def damage_template():
    """A big red number with a dark drop shadow; the fight fades the whole node."""
    def text(name, colour, pos):
        return {"name": name, "rect": {"anchor": "stretch", "pos": pos},
                "components": [{"type": "Text", "text": "", "size": 44, "color": colour, "wrap": False}]}
    return {"name": "DamageNum", "rect": {"size": [240, 64]},
            "components": [{"type": "TransparencyGroup", "blocksRaycasts": False}],
            "children": [text("Shadow", "#3b2a1acc", [3, -3]), text("Text", "#ff0000", [0, 0])]}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--assets", default=os.path.normpath(os.path.join(here, "..", "..", "assets")))
    args = ap.parse_args()
    assets = args.assets
    out = Writer(assets)
    for atlas in ATLAS_SIZES:
        shutil.rmtree(os.path.join(assets, "Art", atlas), ignore_errors=True)

    for row in load_table(assets, "item_tbitemconfig"):
        out.sprite("ItemIconAtlas", "Icon_" + row["Icon"], item_icon(row["Id"]))
    spines = []
    for row in load_table(assets, "soldier_tbsoldierconfig"):
        look = SOLDIERS[row["Id"]]
        out.sprite("CatIconAtlas", "soldier_%d" % row["Id"], portrait(look))
        if row["Img"] != "soldier_%d" % row["Id"]:
            out.sprite("CatIconAtlas", row["Img"], portrait(look))
        if row["Spine"] not in spines:
            spines.append(row["Spine"])
            for frame in FIGHT_POSES:
                out.sprite("FightAtlas", row["Spine"] + "_" + frame, fight_frame(look, frame))
            out.json(os.path.join("Cat", row["Spine"] + ".json"), actor_template(row["Spine"]))
    for star, look in MOUSE_STARS.items():
        out.sprite("MouseAtlas", "mouse_%d" % star, portrait(look))
    for skin, look in MOUSE_SKINS.items():
        out.sprite("MouseAtlas", "mouse_%02d" % skin, portrait(look))
    for name, look in ROLES.items():
        out.sprite("CatRoleAtlas", name, half_body(look, "grin" if name == "role_boss" else "smile"))
    grades = {row["Quality"]: row["Color"] for row in load_table(assets, "common_tbqualityinfoconfig")}
    for row in load_table(assets, "collection_tbcollectionconfig"):
        out.sprite("CollectionIconAtlas", row["Icon"], souvenir_card(row["Icon"], grades[row["Quality"]]))
    for row in load_table(assets, "business_tbindustryconfig"):
        out.sprite("BusinessAtlas", "industry_%d" % row["Id"], industry_emblem(row["Id"]))
    for row in load_table(assets, "business_tbgoodsconfig"):
        out.sprite("BusinessAtlas", "goods_%d" % row["Id"], goods_icon(row["Id"]))
    for row in load_table(assets, "draw_tbdrawconfig"):
        out.sprite("DrawAtlas", row["Image"], pool_picture(row["Id"]))
    for name in BACKGROUNDS:
        out.sprite("BackgroundAtlas", name, background(name))
    for i in range(5):
        out.sprite("FightAtlas", "fx_fumes_%d" % i, fumes_frame(i), FUMES_SIZE)
    for i in range(3):
        out.sprite("FightAtlas", "fx_hit_%d" % i, hit_frame(i), HIT_SIZE)
    out.json(os.path.join("Particles", "Fumes.json"), fumes_template())
    out.json(os.path.join("Particles", "Hit.json"), hit_template())
    out.json(os.path.join("UI", "DamageNum.json"), damage_template())
    out.sheets()


if __name__ == "__main__":
    main()
