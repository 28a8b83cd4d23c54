#!/usr/bin/env python3
"""Writes the washroom group's scenes: scenes/Washroomlevel.scene.json and scenes/BrushLevel.scene.json.

Both scenes show the four characters (indices 0 to 3, named "PlayBoy0" to "PlayBoy3"). Run from
anywhere: python3 scripts/scenes/washroom_scenes.py
"""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
KIDS = range(4)


# ---- building blocks -------------------------------------------------------------------------

def obj(name, components=(), children=(), **kw):
    o = {"name": name}
    for k in ("tag", "active", "position", "rotation", "scale"):
        if k in kw:
            o[k] = kw.pop(k)
    assert not kw, kw
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def sprite(name, order, **kw):
    return dict({"type": "SpriteRenderer", "sprite": name, "sortingOrder": order}, **kw)


def box(w, h, **kw):
    return dict({"type": "BoxCollider2D", "size": [w, h]}, **kw)


def kinematic():
    return {"type": "Rigidbody2D", "bodyType": "kinematic"}


def pulse(scale, time=0.5, **kw):
    return dict({"type": "ScaleHelper2", "FinalScale": [scale, scale, 1], "loopType": "pingPong", "time": time}, **kw)


def rect(x, y, w, h, **kw):
    return dict({"type": "RectTransform", "anchoredPosition": [x, y], "sizeDelta": [w, h]}, **kw)


def image(name, **kw):
    """An interface image; without a sprite name it is a plain rectangle of its colour."""
    return dict({"type": "Image", "sprite": name} if name else {"type": "Image"}, **kw)


def button(target, method):
    return {"type": "Button", "onClick": [{"target": target, "method": method}]}


def particles(color, order=30, **kw):
    p = {"type": "ParticleSystem", "duration": 1.2, "looping": False, "playOnAwake": False,
         "startColor": color, "startLifetime": 1.2, "startSize": 0.3, "startSpeed": 6, "sortingOrder": order}
    p.update(kw)
    return p


# The registry's sources that run until a step stops them.
LOOPS = {"BubbleGen", "ShowerSound", "RubSound", "Teeth"}


def sounds(names):
    """The sound registry with one audio source per name (clip of the same name)."""
    refs = {n: "/Sounds/" + n for n in names}
    return obj("Sounds", [dict({"type": "SoundManager"}, **refs)],
               [obj(n, [{"type": "AudioSource", "clip": n, "loop": n in LOOPS, "playOnAwake": False}])
                for n in names])


def hint_hand(name, x, y, rot, active=False):
    return obj(name, [sprite("washPointHand", 20), pulse(1.15, 0.4)], active=active, position=[x, y, -0.5],
               rotation=rot)


def key(t, v):
    return {"time": t, "value": v}


# ---- the washroom ------------------------------------------------------------------------------

def washroom_kid(i):
    # Lips children: 0 and 1 the dimples at the corners, 2 a glint, 3 the straining mouth.
    lips = obj("Lips", [sprite("washLips", 3)], [
        obj("DimpleL", [sprite("washDimple", 4)], position=[-0.2, 0.03, 0]),
        obj("DimpleR", [sprite("washDimple", 4)], position=[0.2, 0.03, 0]),
        obj("Shine", [sprite("washShine", 4)], position=[-0.05, -0.03, 0]),
        obj("Strain", [sprite("washStrain", 4)], active=False),
    ], position=[0, 0.17, 0])
    breathe = [key(0, [1, 1, 1]), key(0.8, [1.02, 0.985, 1]), key(1.6, [1, 1, 1])]
    sit = [key(0, [1, 1, 1]), key(0.3, [1.03, 0.96, 1]), key(0.6, [1, 1, 1])]
    animator = {"type": "Animator", "defaultState": "idle",
                "states": [{"name": "idle", "length": 1.6, "wrapMode": "loop",
                            "tracks": [{"path": "", "property": "scale", "keys": breathe}]},
                           {"name": "hideBoy", "length": 0.6, "wrapMode": "once",
                            "tracks": [{"path": "", "property": "scale", "keys": sit}]}],
                "parameters": {"walk": False, "girlWalk": False, "force": False, "clean": False}}
    return obj("PlayBoy%d" % i, [sprite("washKid%d" % i, 0), animator], [lips], position=[0, -0.4, 0])


def door(name, closed, sign):
    # The door button: its image is the closed door; child 0 its hint, child 1 the open doorway,
    # child 2 its sign.
    x = -430 if name == "0" else 430
    return obj(name, [rect(x, -10, 280, 470), image(closed), button("/Manager", "OpenDoor")], [
        obj("Hint", [rect(0, 290, 110, 110), image("washDoorHint", raycastTarget=False), pulse(1.2, 0.45)]),
        obj("Open", [rect(0, 0, 280, 470), image("washDoorOpen", raycastTarget=False)], active=False),
        obj("Sign", [rect(0, 120, 120, 120), image(sign, raycastTarget=False)]),
    ])


def washroom():
    # Far enough apart that the soap and the towel touch one at a time.
    spots = [(-2.47, 0.55), (-1.37, 0.55), (-1.92, -0.35), (1.37, 0.55), (2.47, 0.55), (1.92, -0.35)]
    drops = [(-2.42, 0.85), (-1.42, 0.85), (-1.92, -0.2), (1.42, 0.85), (2.42, 0.85), (1.92, -0.2)]
    foam_away = {"name": "FoamAway", "length": 3.0, "wrapMode": "once",
                 "tracks": [{"path": "Spot%d" % (n + 1), "property": "color",
                             "keys": [key(0, [1, 1, 1, 1]), key(3.0, [1, 1, 1, 0])]} for n in range(len(spots))]}
    manager = {
        "type": "WashRoomManager",
        "leftDoor": "/DoorView/DoorCanvas/0", "RightDoor": "/DoorView/DoorCanvas/1",
        "characters": ["/Characters/PlayBoy%d" % i for i in KIDS],
        "bg1": "/DoorView", "bg2": "/ToiletView", "secondWorking": "/ToiletWorking",
        "blackLayer": "/DarkCanvas/blackLayer", "fullScreenEffect": "/FullScreenEffect",
        "ToiletHand": "/ToiletWorking/ToiletHand",
        "lips": ["/Characters/PlayBoy2/Lips", "/Characters/PlayBoy3/Lips"],
        "Flush": "/ToiletWorking/flush", "FlushHand": "/ToiletWorking/FlushHand",
        "bg3": "/WashView", "ThirdPart": "/WashTools",
        "SoapMaskParent": "/Hands/SoapMaskParent", "shower": "/WashTools/Shower",
        "waterParent": "/Hands/waterParent", "Towel": "/WashTools/towel",
        "Hand1N": "washHandsBacks", "Hand2N": "washCuffsBacks",
        "Hands": "/Hands", "SoapTool": "/WashTools/soap",
    }
    objects = [
        obj("Manager", [manager]),
        sounds(["CatSound", "dragSound", "HappySound", "CompletionSound", "DropSound", "BlastSound", "BubbleGen",
                "ShowerSound", "RubSound"]),
        # 1. the door view
        obj("DoorView", [sprite("washHall", -20)], [
            obj("DoorCanvas", [{"type": "Canvas", "referenceResolution": [1280, 720], "sortingOrder": -2}], [
                door("0", "washDoorBoy", "washSignBoy"),
                door("1", "washDoorGirl", "washSignGirl"),
            ]),
        ], position=[0, 0, 5]),
        obj("Characters", [], [washroom_kid(i) for i in KIDS]),
        # 2. the toilet view
        obj("ToiletView", [sprite("washToiletRoom", -20)], active=False, position=[0, 0, 5]),
        obj("ToiletWorking", [], [
            obj("Toilet", [sprite("washToilet", -2), box(2.8, 3.6), {"type": "Drag6", "isStop": True}],
                position=[0, -0.6, 0]),
            obj("flush", [sprite("washFlush", -1, pivot=[0.15, 0.5]), box(1.2, 0.7, offset=[0.35, 0], enabled=False),
                          {"type": "Drag6", "isStop": True}], position=[-2.3, 0.9, 0]),
            hint_hand("ToiletHand", -1.25, -1.3, -35),
            hint_hand("FlushHand", -1.9, 0.75, 20),
        ], active=False),
        obj("DarkCanvas", [{"type": "Canvas", "referenceResolution": [1280, 720], "sortingOrder": -1}], [
            obj("blackLayer", [rect(0, 0, 0, 0, anchorMin=[0, 0], anchorMax=[1, 1]),
                               image(None, color=[0.06, 0.05, 0.16, 0.82]),
                               # A button that does nothing, so presses in the dark reach nothing else.
                               {"type": "Button", "onClick": []}], [
                obj("Switch", [rect(470, 40, 110, 160), image("washSwitch"), button("/Manager", "SwitchOff")], [
                    obj("Glow", [rect(0, 0, 170, 220), image("washSwitchGlow", raycastTarget=False),
                                 pulse(1.15, 0.5)]),
                ]),
            ], active=False),
        ]),
        # 3. the hand-washing view
        obj("WashView", [sprite("washBathroom", -20)], active=False, position=[0, 0, 5]),
        obj("Hands", [sprite("washHandsPalms", 1)], [
            obj("SoapMaskParent", [{"type": "Animation", "playAutomatically": False, "clip": "FoamAway",
                                    "clips": [foam_away]}],
                [obj("Spot%d" % (n + 1), [sprite("washFoam", 4, enabled=False), box(0.8, 0.7, isTrigger=True)],
                     tag="part", position=[x, y, 0]) for n, (x, y) in enumerate(spots)]),
            obj("waterParent", [], [
                obj("Drop%d" % (n + 1), [sprite("washDrop", 5), box(0.6, 0.7, isTrigger=True)], tag="fruit",
                    position=[x, y, 0]) for n, (x, y) in enumerate(drops)], active=False),
            obj("Cuffs", [sprite("washCuffsPalms", 2)], position=[0, -1.55, 0]),
        ], active=False, position=[0, -0.4, 0]),
        obj("WashTools", [], [
            obj("Shower", [sprite("washShower", 3), box(2.4, 1.6, enabled=False), {"type": "Drag6", "isStop": True}], [
                obj("Pipe", [sprite("washShowerPipe", 2)], position=[0, 1.3, 0]),
                obj("Knob", [sprite("washShowerKnob", 4)], position=[1.1, 0.2, 0]),
                obj("Hint", [sprite("washHintStar", 6), pulse(1.25, 0.45)], active=False, position=[0, 0, -0.2]),
                obj("Water", [sprite("washWater", 2),
                              particles([0.6, 0.85, 1, 1], 6, duration=1.0, looping=True, playOnAwake=True,
                                        startLifetime=0.6, startSize=0.14, startSpeed=2)],
                    active=False, position=[0, -2.6, 0]),
            ], position=[0, 3.3, 0]),
            obj("soap", [sprite("washSoap", 8), box(1.2, 0.8), kinematic(), {"type": "Drag6"}, pulse(1.12, 0.5)],
                position=[-4.65, -2.7, -1]),
            obj("towel", [sprite("washTowel", 8), box(1.2, 1.0, enabled=False), kinematic(),
                          {"type": "Drag6", "isStop": True}, pulse(1.1, 0.5, enabled=False)],
                position=[0, -10, -1]),
        ], active=False),
        obj("FullScreenEffect", [particles([1, 0.85, 0.3, 1])]),
        obj("Canvas", [{"type": "Canvas", "referenceResolution": [1280, 720]}], [
            obj("HomeButton", [rect(80, -60, 100, 100, anchorMin=[0, 1], anchorMax=[0, 1]), image("washHome"),
                               button("/Manager", "Home")]),
        ]),
    ]
    return {"name": "Washroomlevel", "camera": {"size": 5}, "objects": objects}


# ---- tooth brushing ------------------------------------------------------------------------------

MOUTH = [0, 0.4]


def brush_kid(i):
    frames = [obj("Frame%d" % (n + 1), [sprite("brushGargle%d" % (n % 2 + 1), 6)], active=False,
                  position=[0, -0.05, 0]) for n in range(4)]
    return obj("PlayBoy%d" % i, [sprite("brushKid%d" % i, 0)], [
        obj("OpenMouth", [sprite("brushMouthOpen", 4)], active=False, position=MOUTH + [0]),
        obj("Bubbles", [particles([1, 1, 1, 1], 7, duration=1.0, startLifetime=0.7, startSize=0.18,
                                  startSpeed=1.2)], position=MOUTH + [-0.1]),
        obj("Guggle", [], frames, position=MOUTH + [0]),
    ], position=[0, 0, 0])


def brush():
    # Far enough apart that the towel dries one at a time.
    splashes = [(-1.6, -1.4), (0.0, -1.5), (1.5, -1.3), (-1.4, -2.7), (0.2, -2.8), (1.7, -2.6)]
    manager = {
        "type": "BrushLevel",
        "Brush": "/brush", "past": "/toothPast",
        "characters": ["/Characters/PlayBoy%d" % i for i in KIDS],
        "FullScreenEffect": "/FullScreenEffect", "HitEffect": "/HitEffect", "Towel": "/Towel",
        "Guggles": ["/Characters/PlayBoy%d/Guggle" % i for i in KIDS],
        "waterSplash": "/waterSplash", "StatusSlider": "/Canvas/StatusSlider",
        "Bubbleparti": ["/Characters/PlayBoy%d/Bubbles" % i for i in KIDS],
        "OpenMouth": ["/Characters/PlayBoy%d/OpenMouth" % i for i in KIDS],
        "Glass": "/Glass", "LevelUp": "/Canvas/LevelUp",
    }
    squeeze = [key(0, [1, 1, 1]), key(0.4, [0.9, 1.08, 1]), key(0.8, [1, 1, 1])]
    tilt = [key(0, [0, 0, 0]), key(0.6, [0, 0, 35]), key(2.6, [0, 0, 35]), key(3.2, [0, 0, 0])]
    objects = [
        obj("Manager", [manager]),
        sounds(["CatSound", "dragSound", "CompletionSound", "Teeth", "guggle", "RubSound"]),
        obj("Background", [sprite("brushRoom", -20)], position=[0, 0, 5]),
        obj("Characters", [], [brush_kid(i) for i in KIDS]),
        obj("MouthCollider", [box(1.4, 0.8, isTrigger=True)], position=MOUTH + [0]),
        obj("waterSplash", [], [
            obj("Splash%d" % (n + 1), [sprite("brushSplash", 8), box(0.8, 0.7, isTrigger=True)], tag="sp",
                position=[x, y, 0]) for n, (x, y) in enumerate(splashes)], active=False),
        obj("toothPast", [sprite("brushPaste", 10), box(1.6, 0.8, isTrigger=True), kinematic(), {"type": "SpaDrag"},
                          {"type": "Animator", "enabled": False, "defaultState": "squeeze",
                           "states": [{"name": "squeeze", "length": 0.8, "wrapMode": "loop",
                                       "tracks": [{"path": "", "property": "scale", "keys": squeeze}]}]}],
            position=[-5.89, -7, -1]),
        obj("brush", [sprite("brushToothbrush", 11), box(1.8, 0.6, isTrigger=True), kinematic(), {"type": "SpaDrag", "isStop": True},
                      pulse(1.12, 0.5, enabled=False)], [
            obj("Paste", [sprite("brushPasteBlob", 12)], active=False, position=[0.55, 0.2, 0]),
        ], position=[-3.18, -7, -1]),
        obj("Glass", [sprite("brushGlass", 11), box(1.0, 1.3, isTrigger=True), kinematic(), {"type": "SpaDrag"},
                      {"type": "Animator", "enabled": False, "defaultState": "drink",
                       "states": [{"name": "drink", "length": 3.2, "wrapMode": "once",
                                   "tracks": [{"path": "", "property": "rotation", "keys": tilt}]}]}], [
            obj("Water", [sprite("brushGlassWater", 12), pulse(0.6, 1.5, loopType="none", enabled=False)],
                position=[0, -0.15, 0]),
        ], position=[3.65, -7.5, -1]),
        obj("Towel", [sprite("brushTowel", 11), box(1.5, 1.3, isTrigger=True), kinematic(), {"type": "SpaDrag"}],
            position=[3.65, -7.5, -1]),
        obj("HitEffect", [particles([1, 1, 1, 1], 25, duration=0.8, startLifetime=0.6, startSize=0.2,
                                    startSpeed=3)], position=[0, -10, 0]),
        obj("FullScreenEffect", [particles([0.5, 0.85, 1, 1])]),
        obj("Canvas", [{"type": "Canvas", "referenceResolution": [1280, 720]}], [
            obj("HomeButton", [rect(80, -60, 100, 100, anchorMin=[0, 1], anchorMax=[0, 1]), image("washHome"),
                               button("/Manager", "home")]),
            obj("StatusSlider", [rect(0, 300, 520, 44), image("brushSliderBack", raycastTarget=False),
                                 {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0, "interactable": False,
                                  "fillRect": "/Canvas/StatusSlider/Fill"}], [
                obj("Fill", [rect(0, 0, 0, 0, anchorMin=[0, 0], anchorMax=[0, 1], pivot=[0, 0.5]),
                             image("brushSliderFill", raycastTarget=False)]),
            ], active=False),
            obj("LevelUp", [rect(0, 0, 0, 0, anchorMin=[0, 0], anchorMax=[1, 1]),
                            image(None, color=[0.1, 0.08, 0.2, 0.55])], [
                obj("Panel", [rect(0, 0, 640, 430), image("brushLevelUpPanel", raycastTarget=False)]),
                obj("Back", [rect(-190, -110, 150, 110), image("brushBack"), button("/Manager", "back")]),
                obj("Home", [rect(0, -110, 150, 110), image("brushHomeBig"), button("/Manager", "home")]),
                obj("Next", [rect(190, -110, 150, 110), image("brushNext"), button("/Manager", "Next")]),
            ], active=False),
        ]),
    ]
    return {"name": "BrushLevel", "camera": {"size": 5}, "objects": objects}


# ---- writing ------------------------------------------------------------------------------

def dump(scene):
    """One object per line block, one component per line, as the other scene files are laid out."""
    out = []

    def write_obj(o, depth):
        pad = "  " * (depth + 2)
        head = {k: v for k, v in o.items() if k not in ("components", "children")}
        text = json.dumps(head)[:-1]
        parts = []
        if "components" in o:
            comps = (",\n" + pad + "    ").join(json.dumps(c) for c in o["components"])
            parts.append('"components": [\n%s    %s ]' % (pad, comps))
        if "children" in o:
            kids = []
            for c in o["children"]:
                kids.append(write_obj(c, depth + 2))
            parts.append('"children": [\n' + ",\n".join(kids) + " ]")
        if parts:
            text += ",\n" + pad + "  " + (",\n" + pad + "  ").join(parts)
        return pad + text + " }"

    out.append('{ "name": %s, "camera": %s,\n  "objects": [\n' % (json.dumps(scene["name"]),
                                                                  json.dumps(scene["camera"])))
    out.append(",\n".join(write_obj(o, 0) for o in scene["objects"]))
    out.append("\n  ]\n}\n")
    return "".join(out)


def main():
    for scene in (washroom(), brush()):
        path = os.path.join(ROOT, "scenes", scene["name"] + ".scene.json")
        text = dump(scene)
        json.loads(text)
        with open(path, "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
