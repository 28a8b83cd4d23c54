#!/usr/bin/env python3
"""Writes the oven scenes: scenes/CakeMaking.scene.json (one tin), CakeMaking55 (three tins in a
row) and CakeMaking56 (four tins in a row).

The three share everything but the oven and the tins: the kitchen, the mixing bowl, the hint
hands, the bars, the switch, the panels, the effects and the sounds. The oven's own children come
first (door pieces, then the rest) and the placed tins are appended after them, so the number of
own children is fixed per scene (3, 5 and 7). Run it from the repository root after changing the
layout and commit its output:

    python3 scripts/scenes/oven.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from checkup import obj, sr, box, body, particles, rect, write_scene  # noqa: E402

SCENES = os.path.join(os.path.dirname(__file__), "..", "..", "scenes")

TIN_ORDER = 6
HINT_ORDER = 30
SOUNDS = {  # SoundManager23 field -> clip
    "LiquadSound": "OvenPour", "DoorSound": "OvenDoor", "OvenSound": "OvenHum",
    "OvenDoneSpeakSOund": "OvenDone", "SpeakingSound": "OvenYay1",
}
LOOPING = {"OvenHum"}


def pulse(final, time=0.5, enabled=True, loop="pingPong"):
    c = {"type": "ScaleHelper2", "FinalScale": list(final), "loopType": loop, "time": time}
    if not enabled:
        c["enabled"] = False
    return c


def oven_drag(stop=False, enabled=True):
    c = {"type": "CakeMakingDrag4"}
    if stop:
        c["isStop"] = True
    if not enabled:
        c["enabled"] = False
    return c


def hand(name, pos, active=False, rot=None):
    return obj(name, pos, [sr("ovenHintHand", HINT_ORDER), pulse([1.2, 1.2, 1], 0.4)], active=active, rot=rot)


def tin(name, pos, scale, filled):
    """A tin tagged "Baskit": batter layer (child 0) with the cake (0) and burnt (1) layers.

    An empty tin waits for the pour: collider on (the bowl's drop), drag script and pulse off. A
    filled one is draggable as soon as it arrives."""
    batter_scale = [1, 1, 1] if filled else [1, 0.08, 1]
    batter = obj("Batter", (0, -0.6), [sr("ovenBatter", TIN_ORDER + 1), pulse([1, 1, 1], 4, False, "none")],
                 [obj("Cake", (0, 0), [sr("ovenCake", TIN_ORDER + 2, color=[1, 1, 1, 0])]),
                  obj("Burnt", (0, 0), [sr("ovenBurnt", TIN_ORDER + 3)], active=False)],
                 scale=batter_scale)
    return obj(name, pos, [sr("ovenTin", TIN_ORDER), box(4.2, 1.9), body(),
                           oven_drag(enabled=filled), pulse([scale * 1.08, scale * 1.08, 1], 0.5, filled)],
               [batter], tag="Baskit", scale=[scale, scale, 1])


def bowl(pos):
    """The mixing bowl: its batter (child 0) sinks during the pour, child 2 is the stream."""
    return obj("Bowl", pos, [sr("ovenBowl", 12), box(2.4, 1.5, enabled=False), body(), oven_drag(stop=True)], [
        obj("BowlBatter", (0, 0.45), [sr("ovenBowlBatter", 13), pulse([0.7, 0.25, 1], 4, False, "none")]),
        obj("Whisk", (-0.55, 0.75), [sr("ovenWhisk", 10)], rot=[0, 0, 20]),
        obj("Stream", (1.1, 0.7), [sr("ovenStream", 11)], active=False, rot=[0, 0, 45]),
    ])


def panel_lights(lamp_x, knob_x, scale=1):
    """The oven's control strip children: the knob (Ovenbtn) and the lamp (OvenLight)."""
    return [obj("Knob", (knob_x, 0), [sr("ovenKnob", 4)], scale=scale),
            obj("Lamp", (lamp_x, 0), [sr("ovenLamp", 4)], active=False, scale=scale)]


# ---- the ovens

def oven_single():
    """"CakeMaking": one window; door (0) folds to its hinge, the strip (1), the rack (2)."""
    return obj("oven", (-3.2, 0.2), [sr("ovenBody", 0), box(4.2, 4.4)], [
        obj("Door", (-1.5, -0.5), [sr("ovenDoor", 10)]),
        obj("DoorTop", (0, 1.55), [sr("ovenStrip", 3)], panel_lights(-1.2, 1.1) + [
            obj("Glow", (0, -2.05), [sr("ovenGlow", 2)], active=False)]),
        obj("Rack", (0, -1.3), [sr("ovenRack", 4)]),
    ], scale=[1.4, 1.4, 1])


def oven_row(count):
    """"CakeMaking55" / "CakeMaking56": one window per tin, the doors roll down over them."""
    slots = [0, 4.78, 9.7] if count == 3 else [-0.43, 4.33, 9.31, 14.23]
    left, right = slots[0] - 2.7, slots[-1] + 2.7
    mid, width = (left + right) / 2, right - left
    doors = [obj(f"Door{k}", (x, 1.5), [sr("ovenShutter", 10)], scale=[1, 0, 1]) for k, x in enumerate(slots)]
    strip = obj("Panel", (mid, 2.95), [sr(f"ovenStrip{count}", 3)], panel_lights(1.6 - width / 2, width / 2 - 1.6, 1.6))
    glow = obj("Glow", (mid, 0), [sr(f"ovenGlow{count}", 2)], active=False)
    extra = [strip, glow] + ([obj("Tray", (mid, -1.75), [sr(f"ovenTray{count}", 4)])] if count == 4 else [])
    scale = 0.5 if count == 3 else 0.42
    pos = (-5.6, 1.6) if count == 3 else (-6.6, 1.8)
    return obj("oven", pos, [sr(f"ovenBody{count}", 0), {"type": "BoxCollider2D", "size": [width, 7.6],
                                                            "offset": [mid, 0.4], "isTrigger": True}],
               doors + extra, scale=[scale, scale, 1])


# ---- the interface

def button(name, x, y, w, h, sprite, method, anchor=None, active=True):
    return obj(name, comps=[rect(x, y, w, h, anchor), {"type": "Image", "sprite": sprite},
                            {"type": "Button", "onClick": [{"target": "/Manager", "method": method}]}],
               active=active)


def bar(name, y, fill):
    return obj(name, comps=[rect(0, y, 460, 40), {"type": "Image", "sprite": "ovenBarBack", "raycastTarget": False},
                            {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0, "interactable": False,
                             "fillRect": f"/Canvas/{name}/Fill"}],
               children=[obj("Fill", comps=[rect(0, 0, 0, 0, pivot=[0, 0.5]) | {"anchorMin": [0, 0],
                                                                                  "anchorMax": [0, 1]},
                                            {"type": "Image", "sprite": fill, "raycastTarget": False}]),
                         obj("Icon", comps=[rect(-262, 0, 56, 56), {"type": "Image", "sprite": fill + "Icon",
                                                                     "raycastTarget": False}])],
               active=False)


def image(name, x, y, w, h, sprite, active=True, children=None):
    return obj(name, comps=[rect(x, y, w, h), {"type": "Image", "sprite": sprite, "raycastTarget": False}],
               children=children, active=active)


def fail_panel(name, picture):
    return obj(name, comps=[rect(0, 0, 620, 440), {"type": "Image", "sprite": "ovenPanel"}], children=[
        image("Picture", 0, 50, 300, 200, picture),
        button("RetryButton", -110, -130, 150, 110, "ovenRetryButton", "Replayyyy"),
        button("HomeButton", 110, -130, 150, 110, "ovenHomeButton", "Home"),
    ], active=False)


def canvas():
    switch = obj("OvenSwitch", comps=[rect(0, 0, 170, 170), {"type": "Image", "sprite": "ovenSwitch"},
                                      {"type": "EventTrigger",
                                       "pointerDown": [{"target": "/Manager", "method": "TurnOnStove"}],
                                       "pointerUp": [{"target": "/Manager", "method": "TurnOffStove"}]}])
    return obj("Canvas", comps=[{"type": "Canvas", "referenceResolution": [1280, 720]}], children=[
        button("HomeButton", 70, -60, 100, 90, "ovenHomeButton", "Home", anchor=[0, 1]),
        button("MenuButton", 185, -60, 100, 90, "ovenMenuButton", "GoToSelection", anchor=[0, 1]),
        button("SkipButton", -80, -60, 120, 90, "ovenSkipButton", "skip", anchor=[1, 1], active=False),
        bar("BakeBar", 300, "ovenBakeFill"),
        bar("HeatBar", 245, "ovenHeatFill"),
        obj("OvenButton", comps=[rect(480, -215, 10, 10)], children=[
            image("HotWarning", 0, 150, 150, 110, "ovenHotWarning", active=False),
            image("ColdWarning", 0, 150, 150, 110, "ovenColdWarning", active=False),
            switch,
        ], active=False),
        image("OvenHand", 545, -290, 110, 110, "ovenHintHandUi", active=False),
        fail_panel("Burntpanel", "ovenBurntCake"),
        fail_panel("UnbakePanel", "ovenRawCake"),
    ])


def sounds():
    comp = {"type": "SoundManager23"}
    comp.update({field: f"/Sounds/{clip}" for field, clip in SOUNDS.items()})
    comp["SpeakingSoundClips"] = ["OvenYay1", "OvenYay2"]
    clips = list(SOUNDS.values()) + ["OvenOops"]
    return obj("Sounds", comps=[comp], children=[
        obj(c, comps=[{"type": "AudioSource", "clip": c, "loop": c in LOOPING, "playOnAwake": False}])
        for c in clips])


def effects(oven_pos):
    return obj("Effects", children=[
        obj("FullParti", (0, 4.5), [particles([1, 0.85, 0.3, 1], size=0.3, speed=6, life=1.4, order=50)]),
        obj("Smoke", (oven_pos[0], oven_pos[1] + 1.5), [particles([0.45, 0.42, 0.45, 1], size=0.6, speed=1.2,
                                                                  life=2.0, order=45)]),
        obj("BarSpark", (-1.5, 4.2), [particles([1, 0.8, 0.3, 1], size=0.2, speed=2.5, order=50, awake=True)],
            active=False),
        obj("BarSpark2", (1.5, 4.2), [particles([1, 0.55, 0.7, 1], size=0.25, speed=3, order=50, awake=True)],
            active=False),
    ])


def manager(tins):
    c = {"type": "CakeMakingManager4",
         "barExplosion": "/Effects/BarSpark", "barExplosion1": "/Effects/BarSpark2",
         "pingpongHand": "/Hints/TinHand", "MakingBowl": "/Bowl", "AnimatedHand1": "/PourHand",
         "Oven": "/oven", "OvenButton": "/Canvas/OvenButton", "OvenHand": "/Canvas/OvenHand",
         "NewBar": "/Canvas/HeatBar", "statusSlider": "/Canvas/BakeBar",
         "UnbakePanel": "/Canvas/UnbakePanel", "Burntpanel": "/Canvas/Burntpanel",
         "skipBtn": "/Canvas/SkipButton", "FullParti": "/Effects/FullParti", "Smoke": "/Effects/Smoke",
         "OopsSound": "/Sounds/OvenOops", "zoomInTimer": "/ZoomTimer",
         "SoundOn": "ovenSoundOn", "SoundOff": "ovenSoundOff"}
    for k in range(tins):
        c[f"Shape{k + 1}"] = f"/Shape{k + 1}"
    return c


def scene(name, tins):
    single = tins == 1
    oven = oven_single() if single else oven_row(tins)
    lights = "/oven/DoorTop" if single else "/oven/Panel"
    m = manager(tins)
    m["Ovenbtn"] = f"{lights}/Knob"
    m["OvenLight"] = f"{lights}/Lamp"
    m["OvenLight2"] = "/oven/DoorTop/Glow" if single else "/oven/Glow"
    if single:
        shapes = [tin("Shape1", (12, -1.92), 0.75, False)]
        bowl_obj = bowl((1.13, -8))
    else:
        shapes = [tin(f"Shape{k + 1}", (12, -2.5), 0.75, k > 0) for k in range(tins)]
        bowl_obj = bowl((1.13, -2.34))
    return {
        "name": name,
        "camera": {"size": 5},
        "objects": [
            obj("Manager", comps=[m]),
            sounds(),
            obj("Background", comps=[sr("ovenKitchen", -30)]),
            oven,
        ] + shapes + [
            bowl_obj,
            hand("PourHand", (3.6, -0.4), rot=[0, 0, 20]),
            obj("Hints", (-3.2, -2.5) if single else (-3.0, -1.2), children=[hand("TinHand", (0.3, 3))]),
            obj("ZoomTimer", (0, 0), scale=[0, 0, 1]),
            effects(oven["position"]),
            canvas(),
        ],
    }


if __name__ == "__main__":
    for scene_name, count in (("CakeMaking", 1), ("CakeMaking55", 3), ("CakeMaking56", 4)):
        write_scene(scene(scene_name, count), os.path.join(SCENES, scene_name + ".scene.json"))
