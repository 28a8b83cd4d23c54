"""Writes scenes/DressUp.scene.json: the dress-up game. Four characters of one build, each with its
outfit pieces (shirt, glasses, cap, watch, necklace, shoes, a pair of gloves and a pair of shoes),
a column of eight category buttons (entries 2 and 3 for character 1, 4 and 5 for the others share
their places), a grid of item buttons per category, the photo button with its flash and home.
Run: python3 scripts/scenes/dress_up.py"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
with open(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites.json")) as f:
    CATALOGUE = json.load(f)
from sleep_level import kid_states, obj, sprite, ui, image, button, pulse, particles, write, ROOT  # noqa: E402

N_ITEMS = 4
# Categories in the order of `Buttons` and `Grids`: (name, handler, sprite prefix of the buttons,
# the place in the column). Entries 2/4 and 3/5 share a place: each character sees one of them.
CATEGORIES = [("Shirt", "changeDress", "dressShirt", 0), ("Glasses", "changeGlass", "dressGlasses", 1),
              ("Cap", "changeCap", "dressCap", 2), ("Shoes", "changeShoes", "dressShoes", 3),
              ("Necklace", "changeNecklce", "dressNecklace", 2), ("ShoePair", "changeShow", "dressShoePairButton", 3),
              ("Gloves", "changeGloves", "dressGlovesButton", 4), ("Watch", "changeWatch", "dressWatch", 5)]

# Where each piece sits on the figure (world units from its centre) and its first picture.
PIECES = {"Shirt": ([0, -0.5, 0], "dressShirt0", 6, True), "Glasses": ([0, 1.0, 0], "dressGlasses0", 8, False),
          "Cap": ([0, 1.85, 0], "dressCap0", 9, False), "Watch": ([-1.0, -0.78, 0], "dressWatch0", 9, False),
          "Necklace": ([0, 0.02, 0], "dressNecklace0", 7, False), "Shoes": ([0, -2.02, 0], "dressShoes0", 7, False),
          "GloveL": ([-1.0, -1.05, 0], "dressGloveL0", 8, True), "GloveR": ([1.0, -1.05, 0], "dressGloveR0", 8, True),
          "ShoeL": ([-0.3, -2.02, 0], "dressShoeL0", 7, True), "ShoeR": ([0.3, -2.02, 0], "dressShoeR0", 7, True)}


def fit(prefix, box=96):
    """The size of a picture of the catalogue drawn as large as fits a box, keeping its shape."""
    w, h = CATALOGUE["sprites"][prefix + "0"].get("pixels") or [v * 100 for v in CATALOGUE["sprites"][prefix + "0"]["size"]]
    k = box / max(w, h)
    return [round(w * k), round(h * k)]


def character(i):
    pieces = [obj(name, [sprite(first, order)], active=active, position=p)
              for name, (p, first, order, active) in PIECES.items()]
    # The pair pieces start hidden as pictures (no sprite yet) but active, as the handlers expect.
    for pc in pieces:
        if pc["name"] in ("GloveL", "GloveR", "ShoeL", "ShoeR"):
            pc["components"][0]["sprite"] = ""
        elif pc["name"] == "Shirt":  # each child starts in a shirt of its own colour
            pc["components"][0]["sprite"] = "dressShirt%d" % [0, 1, 3, 2][i]
    return obj(str(i), [sprite("kid%d" % i, 5),
                        {"type": "Animator", "defaultState": "idle", "states": kid_states()}],
               pieces, position=[-1.0, 0, 0])


def scene():
    kids = ["/Characters/%d" % i for i in range(4)]

    def per(piece):
        return [k + "/" + piece for k in kids]

    def pics(prefix):
        return ["%s%d" % (prefix, k) for k in range(N_ITEMS)]

    manager = {"type": "DressUp", "characters": kids,
               "Buttons": ["/Canvas/Categories/%d" % k for k in range(len(CATEGORIES))],
               "applyEffect": "/ApplyEffect",
               "Grids": ["/Canvas/Grids/%s" % c[0] for c in CATEGORIES],
               "pos": "/Canvas/Grids/GridPos",
               "shirts": pics("dressShirt"), "shirtObject": per("Shirt"), "ray": "/Canvas/Ray",
               "fullScreenEffects": ["/Effects/Effect%d" % k for k in range(3)],
               "LeftGloves": pics("dressGloveL"), "RightGloves": pics("dressGloveR"),
               "LGloveObject": per("GloveL"), "RGloveObject": per("GloveR"),
               "GlassImges": pics("dressGlasses"), "GlassObject": per("Glasses"),
               "CapImges": pics("dressCap"), "capObject": per("Cap"),
               "LeftshoeImges": pics("dressShoeL"), "RightshoeImges": pics("dressShoeR"),
               "LShoeObject": per("ShoeL"), "RShoeObject": per("ShoeR"),
               "CaptureSound": "/CaptureSound", "flash": "/Canvas/Flash",
               "WatchImges": pics("dressWatch"), "WatchObject": per("Watch"),
               "NecklceImges": pics("dressNecklace"), "NecklceObject": per("Necklace"),
               "ShoesImges": pics("dressShoes"), "ShoesObject": per("Shoes")}
    sources = ["CatSound", "dragSound", "CompletionSound", "HappySound"]
    sounds = obj("Sounds", [dict({"type": "SoundManager"}, **{s: "/Sounds/" + s for s in sources})],
                 [obj(s, [{"type": "AudioSource", "clip": s, "loop": False, "playOnAwake": False}]) for s in sources])

    # The column starts left of the screen; ButtonIn slides each entry to local x 0.
    categories = obj("Categories", [ui(-560, 0, 120, 700)], [
        obj(str(k), [ui(-260, 265 - place * 106, 100, 100), image("dressTab%s" % name), button("showGrids")])
        for k, (name, _, _, place) in enumerate(CATEGORIES)])

    def grid(k, name, handler, prefix):
        # A card per item with its picture on it, the picture keeping its own proportions.
        items = [obj(str(j), [ui(-62 + (j % 2) * 124, 110 - (j // 2) * 170, 115, 115), image("dressItemCard"),
                              button(handler)],
                     [obj("Picture", [ui(0, 0, *fit(prefix)), image("%s%d" % (prefix, j), raycastTarget=False)])])
                 for j in range(N_ITEMS)]
        x = 0 if k == 0 else 400
        return obj(name, [ui(x, 0, 270, 420), image("dressPanel", raycastTarget=False)], items)

    grids = obj("Grids", [ui(470, 10, 270, 420)],
                [obj("GridPos", [ui(0, 0, 270, 420)])] + [grid(k, n, h, p) for k, (n, h, p, _) in enumerate(CATEGORIES)])

    canvas = obj("Canvas", [{"type": "Canvas", "referenceResolution": [1280, 720]}], [
        obj("HomeButton", [ui(565, 290, 100, 100), image("dressHome"), button("Home")]),
        obj("PhotoButton", [ui(565, -285, 110, 110), image("dressPhoto"), button("CaptureScreenShot"), pulse(1.08, 0.6)]),
        categories,
        grids,
        obj("Ray", [ui(-2000, 0, 130, 130), image("dressRay", raycastTarget=False, color=[1, 1, 1, 0.7])],
            ),
        obj("Flash", [ui(0, 0, 0, 0, anchorMin=[0, 0], anchorMax=[1, 1]), image("dressFlash", raycastTarget=False)],
            active=False),
    ])
    effects = obj("Effects", children=[
        obj("Effect%d" % k, [particles(c, order=35, size=0.3, speed=7, life=1.2, duration=1.2)])
        for k, c in enumerate([[1, 0.85, 0.3, 1], [1, 0.55, 0.75, 1], [0.5, 0.8, 1, 1]])])

    return {"name": "DressUp", "camera": {"size": 5}, "objects": [
        obj("Manager", [manager]),
        sounds,
        obj("CaptureSound", [{"type": "AudioSource", "clip": "CaptureSound", "loop": False, "playOnAwake": False}]),
        obj("Background", [sprite("dressRoom", 0)], position=[0, 0, 5]),
        obj("Characters", children=[character(i) for i in range(4)]),
        obj("ApplyEffect", [particles([1, 0.9, 0.4, 1], order=36, size=0.2, speed=4)]),
        effects,
        canvas,
    ]}


if __name__ == "__main__":
    write(scene(), os.path.join(ROOT, "scenes", "DressUp.scene.json"))
