#!/usr/bin/env python3
"""Writes the three pickers: scenes/Selection.scene.json (the kitchen games, the car selection
screen and the photo game), scenes/CakeSelection.scene.json (the cake road) and
scenes/mathSelection.scene.json (the learning games).

A picker is scene data only: each card is an interface button named after the scene it opens,
bound to the scene manager's LoadScene with that name, and growing in when the picker opens; the
home button loads "MainPage". The sound registry plays its cat sound every 10 s, and a happy sound
greets the child. The ads controller and the exit panel come along from the main menu, so the back
key shows the exit panel here too. Run it from the repository root and commit its output:

    python3 scripts/scenes/pickers.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from checkup import obj, rect, sr, write_scene  # noqa: E402

SCENES = os.path.join(os.path.dirname(__file__), "..", "..", "scenes")

# Each picker: its room, then its rows of cards (scene opened, card picture), top row first.
PICKERS = {
    "Selection": ("pickerKitchen", [
        [("DoughMaking", "pickDough"), ("CupCakeDoughMaking", "pickCupCake"), ("DonutsDoughMaking", "pickDonuts"),
         ("Shake", "pickShake"), ("SlushGlass", "pickSlushGlass")],
        [("SlushMaking", "pickSlushMaking"), ("CakeSelection", "pickCakes"), ("CarSelection", "pickCars"),
         ("PhotoGame", "pickPhoto")],
    ]),
    # The ovens of three and four tins are otherwise reached only from the recipe studio, which
    # this build lacks; the one-tin oven "CakeMaking" is where the dough kitchen's Next leads.
    "CakeSelection": ("pickerBakery", [
        [("CupCakeDoughMaking", "pickCupCake"), ("DonutsDoughMaking", "pickDonuts"), ("DoughMaking", "pickDough")],
        [("level3", "pickRecipe"), ("CakeMaking55", "pickOven3"), ("CakeMaking56", "pickOven4")],
    ]),
    "mathSelection": ("pickerClassroom", [
        [("Learning", "pickLearning"), ("Level4b", "pickQuiz"), ("ShapePuzzle", "pickShapes")],
    ]),
}

CARD = 210        # the card's side in canvas units (1280 x 720)
GAP = 30          # between two cards of a row
ROW_GAP = 50      # between two rows
POP_FROM = 0.2    # the cards' scale when the picker opens; they grow to 1


def load(scene):
    return {"component": "SceneManager", "method": "LoadScene", "arg": scene}


def card(scene, sprite, x, y, side):
    return obj(scene, comps=[rect(x, y, side, side), {"type": "Image", "sprite": sprite},
                             {"type": "Button", "onClick": [load(scene)]},
                             {"type": "ScaleHelper2", "FinalScale": [1, 1, 1], "easeType": "easeOutBack",
                              "time": 0.35}],
               scale=[POP_FROM, POP_FROM, 1])


def cards(rows):
    # One row of three is shown larger; the grid is centred a little below the middle, under
    # the home button's row.
    side = 260 if len(rows) == 1 else CARD
    height = len(rows) * side + (len(rows) - 1) * ROW_GAP
    out = []
    for r, row in enumerate(rows):
        y = -60 + height / 2 - side / 2 - r * (side + ROW_GAP)
        width = len(row) * side + (len(row) - 1) * GAP
        for k, (scene, sprite) in enumerate(row):
            x = -width / 2 + side / 2 + k * (side + GAP)
            out.append(card(scene, sprite, round(x), round(y), side))
    return out


def canvas(rows):
    home = obj("HomeButton", comps=[rect(-565, 235, 100, 100), {"type": "Image", "sprite": "menuHome"},
                                    {"type": "Button", "onClick": [load("MainPage")]}])
    return obj("Canvas", comps=[{"type": "Canvas", "referenceResolution": [1280, 720]}],
               children=[home] + cards(rows))


def sounds():
    def source(name, awake):
        return obj(name, comps=[{"type": "AudioSource", "clip": name, "playOnAwake": awake}])
    return obj("Sounds", comps=[{"type": "SoundManager", "CatSound": "/Sounds/CatSound",
                                 "HappySound": "/Sounds/HappySound"}],
               children=[source("CatSound", False), source("HappySound", True)])


def scene(name):
    room, rows = PICKERS[name]
    return {
        "name": name,
        "camera": {"size": 5},
        "objects": [
            sounds(),
            obj("Background", comps=[sr(room, -10)]),
            obj("Cat", (7.4, -2.55), [sr("menuCatLying", 2)]),
            canvas(rows),
        ],
    }


if __name__ == "__main__":
    for name in PICKERS:
        write_scene(scene(name), os.path.join(SCENES, name + ".scene.json"))
