"""Writes scenes/sleepLevel.scene.json: the bedtime game. Four characters of one build (figure,
night clothes, mouths, tears), the dressing grid, the bed view with blankets, toys, the bell
panel, the music and the light. Run: python3 scripts/scenes/sleep_level.py"""
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
KID_X = -0.6
N_CLOTHES = 3
N_BLANKETS = 4
N_TOYS = 4
N_BELLS = 4


def obj(name, components=None, children=None, **kw):
    o = {"name": name}
    o.update(kw)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def sprite(name, order, **kw):
    c = {"type": "SpriteRenderer", "sprite": name, "sortingOrder": order}
    c.update(kw)
    return c


def ui(x, y, w, h, **kw):
    c = {"type": "RectTransform", "anchoredPosition": [x, y], "sizeDelta": [w, h]}
    c.update(kw)
    return c


def image(name, **kw):
    c = {"type": "Image", "sprite": name}
    c.update(kw)
    return c


def button(method, target="/Manager"):
    return {"type": "Button", "onClick": [{"target": target, "method": method}]}


def pulse(scale=1.15, time=0.5):
    return {"type": "ScaleHelper2", "FinalScale": [scale, scale, 1], "loopType": "pingPong", "time": time}


def particles(color, order=30, looping=False, awake=False, size=0.25, speed=5, life=1.0, duration=1.0):
    return {"type": "ParticleSystem", "duration": duration, "looping": looping, "playOnAwake": awake,
            "startColor": color, "startLifetime": life, "startSize": size, "startSpeed": speed, "sortingOrder": order}


def kid_states():
    """The states every character figure has: a slow breath and a clap."""
    return [
        {"name": "idle", "length": 2.0, "wrapMode": "loop", "tracks": [
            {"path": "", "property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]},
                                                     {"time": 1, "value": [1.02, 0.98, 1]},
                                                     {"time": 2, "value": [1, 1, 1]}]}]},
        {"name": "clap", "length": 1.0, "wrapMode": "once", "tracks": [
            {"path": "", "property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]},
                                                     {"time": 0.25, "value": [1.08, 1.08, 1]},
                                                     {"time": 0.5, "value": [1, 1, 1]},
                                                     {"time": 0.75, "value": [1.08, 1.08, 1]},
                                                     {"time": 1, "value": [1, 1, 1]}]}]}]


def character(i):
    clothes = [obj(str(k), [sprite("sleepPajama%d" % k, 6)], active=False, position=[0, -0.85, 0])
               for k in range(N_CLOTHES)]
    figure = obj("Figure", [
        sprite("kid%d" % i, 5),
        {"type": "Animator", "defaultState": "idle", "states": kid_states() + [
            # A cross shake of the head while the tears run (4 s), then still.
            {"name": "angry", "length": 4.0, "wrapMode": "once", "tracks": [
                {"path": "", "property": "rotation", "keys": [{"time": 0.2 * k, "value": [0, 0, 0 if k in (0, 20) else (-4 if k % 2 else 4)]}
                                                            for k in range(21)]}]}]}], [
        obj("Clothes", children=clothes),
        obj("Mouth", [sprite("sleepMouth", 7)], [
            obj("SleepLip", [sprite("sleepFace%d" % i, 8)], active=False, position=[0, 0.2, 0])],
            position=[0, 0.58, 0]),
        obj("TearL", [sprite("sleepTear", 9), {"type": "ScaleHelper2", "FinalScale": [1, 1.3, 1],
                                               "loopType": "pingPong", "time": 0.3}],
            active=False, position=[-0.34, 0.72, 0]),
        obj("TearR", [sprite("sleepTear", 9), {"type": "ScaleHelper2", "FinalScale": [1, 1.3, 1],
                                               "loopType": "pingPong", "time": 0.3}],
            active=False, position=[0.34, 0.72, 0]),
    ])
    return obj(str(i), children=[figure])


def scene():
    kids = ["/Characters/%d" % i for i in range(4)]
    manager = {"type": "SleepManager",
               "characters": kids,
               "shirts": [k + "/Figure/Clothes" for k in kids],
               "applyEffect": "/ApplyEffect", "fullScreenEffect": "/FullScreenEffect",
               "Dressdone": "/Canvas/Dressdone", "bg": "/Background",
               "secondbg": "sleepBedroom", "firstbg": "sleepDressingRoom",
               "secondWorking": "/BedView", "DressGrid": "/Canvas/DressGrid",
               "sleepLip": [k + "/Figure/Mouth/SleepLip" for k in kids],
               "secondButtonGrid": "/Canvas/BedButtons", "LightButton": "/Canvas/LightButton",
               "Bulb": "/Canvas/LightButton/Bulb", "blackLayer": "/BlackLayer", "catLayer": "/CatLayer",
               "angryLip": "/Characters/AngryLip",
               "bg1": "/BedView/DayWindow", "bg2": "/BedView/NightWindow",
               "sleepPati1": "/Characters/SleepZ1", "sleepPati2": "/Characters/SleepZ2",
               "leftWheep": [k + "/Figure/TearL" for k in kids],
               "righttWheep": [k + "/Figure/TearR" for k in kids],
               "blanketGrid": "/Canvas/BedButtons/BlanketGrid", "pos": "/Canvas/BedButtons/GridPos",
               "Blankit1": "/BedView/Blanket", "Blankit2": "/BedView/BlanketFold",
               "musicParticles": "/BedView/Music", "toysGrid": "/Canvas/BedButtons/ToysGrid",
               "toy": "/BedView/0", "Minigame": "/Canvas/Minigame"}
    sources = ["CatSound", "dragSound", "CompletionSound", "HappySound", "chaneDress", "chaneBlanket",
               "buttonsound", "BlastSound"]
    sounds = obj("Sounds", [dict({"type": "SoundManager"}, **{s: "/Sounds/" + s for s in sources})],
                 [obj(s, [{"type": "AudioSource", "clip": s, "loop": False, "playOnAwake": False}]) for s in sources])

    characters = obj("Characters", children=[character(i) for i in range(4)] + [
        obj("AngryLip", [sprite("sleepAngryMouth", 8)], active=False, position=[0, 0.58, 0]),
        obj("SleepZ1", [particles([0.85, 0.8, 1, 1], order=46, looping=True, awake=True, size=0.15, speed=0.8, life=1.5),
                        sprite("sleepZ", 46), pulse(1.2, 0.8)], active=False, position=[1.0, 1.9, 0]),
        obj("SleepZ2", [particles([1, 0.95, 0.7, 1], order=46, looping=True, awake=True, size=0.12, speed=0.6, life=1.5),
                        sprite("sleepZ", 46), pulse(1.25, 1.0)], active=False, position=[1.7, 1.2, 0], scale=[0.7, 0.7, 1]),
    ], position=[KID_X, 0, 0])

    toy_children = [obj("Sparkle%d" % k, [particles(c, order=27, size=0.15, speed=2.5, life=0.8)],
                        position=p) for k, (c, p) in enumerate([([1, 0.85, 0.3, 1], [-0.3, 0.3, 0]),
                                                                ([0.75, 0.65, 1, 1], [0.3, 0.2, 0])])]
    bed_view = obj("BedView", children=[
        obj("DayWindow", [sprite("sleepWindowDay", 1)], position=[5.35, 1.9, 0]),
        obj("NightWindow", [sprite("sleepWindowNight", 1)], active=False, position=[5.35, 1.9, 0]),
        obj("Bed", [sprite("sleepBed", 2)], position=[KID_X, -0.8, 0]),
        obj("Blanket", [sprite("sleepBlanket0", 20)], position=[KID_X, -2.15, 0]),
        obj("BlanketFold", [sprite("sleepBlanket0", 21)], position=[KID_X, -0.95, 0], scale=[1.04, 0.22, 1]),
        obj("0", [sprite("sleepToy0", 25), {"type": "BoxCollider2D", "size": [1.3, 1.3]},
                  {"type": "Rigidbody2D", "bodyType": "kinematic"}, {"type": "Drag"}],
            toy_children, tag="sp", position=[1.7, -1.7, -1]),
        obj("Music", [particles([1, 0.7, 0.85, 1], order=26, looping=True, awake=True, size=0.2, speed=1.2, life=2),
                      {"type": "AudioSource", "clip": "sleepLullaby", "loop": True, "playOnAwake": True}], [
            obj("Note1", [sprite("sleepNote", 26), pulse(1.2, 0.5)], position=[0.3, -0.4, 0]),
            obj("Note2", [sprite("sleepNote", 26), pulse(1.25, 0.7)], position=[-0.4, 0.4, 0], scale=[0.8, 0.8, 1]),
        ], active=False, position=[KID_X - 2.5, 1.5, 0]),  # the notes float up beside the bed
    ], active=False)

    def grid_buttons(n, method, sprite_prefix, w, h):
        return [obj(str(k), [ui(0, 195 - k * 130, w, h), image("%s%d" % (sprite_prefix, k)), button(method)])
                for k in range(n)]

    bells = [obj("Bell%d" % k, [
        ui(-180 + k * 120, 0, 100, 120), image("sleepBell%d" % k),
        {"type": "Button", "onClick": [{"target": "/Canvas/Minigame/Items/Bell%d" % k, "component": "Animation", "method": "Play"},
                                       {"target": "/Canvas/Minigame/Items/Bell%d" % k, "component": "AudioSource", "method": "Play"}]},
        # A press lights the bell's star: a clip of one frame that switches it on.
        {"type": "Animation", "playAutomatically": False, "clip": "ring", "clips": [
            {"name": "ring", "length": 0.02, "wrapMode": "once", "tracks": [
                {"path": "Glow", "property": "active", "keys": [{"time": 0, "value": 1}, {"time": 0.02, "value": 1}]}]}]},
        {"type": "AudioSource", "clip": "sleepBell%d" % k, "loop": False, "playOnAwake": False}], [
        obj("Glow", [ui(0, 70, 70, 70), image("sleepBellStar", raycastTarget=False), pulse(1.25, 0.4)], active=False)])
        for k in range(N_BELLS)]

    canvas = obj("Canvas", [{"type": "Canvas", "referenceResolution": [1280, 720]}], [
        obj("HomeButton", [ui(-565, 290, 100, 100), image("sleepHome"), button("Home")]),
        obj("DressGrid", [ui(470, 40, 260, 560), image("sleepPanel", raycastTarget=False)],
            [obj(str(k), [ui(0, 180 - k * 180, 200, 160), image("sleepPajamaButton%d" % k), button("changeDress")])
             for k in range(N_CLOTHES)]),
        obj("Dressdone", [ui(470, -295, 150, 110), image("sleepDone"), button("showbed"), pulse(1.1, 0.5)], active=False),
        # The bed view's buttons and grids, shown with the bed: the grids slide about `GridPos`.
        obj("BedButtons", [ui(0, 0, 0, 0, anchorMin=[0, 0], anchorMax=[1, 1])], [
            obj("GridPos", [ui(470, 0, 240, 580)]),
            obj("BlanketGrid", [ui(470, 0, 240, 580), image("sleepPanel", raycastTarget=False)],
                grid_buttons(N_BLANKETS, "changeBlanket", "sleepBlanket", 200, 93)),
            obj("ToysGrid", [ui(770, 0, 240, 580), image("sleepPanel", raycastTarget=False)],
                grid_buttons(N_TOYS, "changetoy", "sleepToy", 115, 115)),
            obj("BlanketButton", [ui(-565, 160, 100, 100), image("sleepBlanketTab"), button("showBlankitGrid")]),
            obj("ToyButton", [ui(-565, 40, 100, 100), image("sleepToyTab"), button("showToysGrid")]),
            obj("MusicButton", [ui(-565, -80, 100, 100), image("sleepMusicTab"), button("MusicOnoff")])]),
        # The glow round the light switch, shown with it until the first light change.
        obj("LightButton", [ui(-565, -265, 100, 100), image("sleepLightButton"), button("LighOnoff")], [
            obj("Bulb", [ui(0, 0, 150, 150), image("sleepBulbGlow", raycastTarget=False), pulse(1.12, 0.5)])]),
        obj("Minigame", [ui(-45, 255, 520, 170), image("sleepBellPanel", raycastTarget=False)],
            [obj("Items", [ui(0, 0, 520, 170)], bells)], scale=[0, 0, 0]),
    ])

    return {"name": "sleepLevel", "camera": {"size": 5}, "objects": [
        obj("Manager", [manager]),
        sounds,
        obj("Background", [image("sleepDressingRoom", raycastTarget=False)], position=[0, 0, 5]),
        bed_view,
        characters,
        obj("BlackLayer", [sprite("sleepNight", 40, color=[1, 1, 1, 0.6])], active=False),
        obj("CatLayer", [sprite("sleepCat", 45)], active=False, position=[3.3, -3.5, 0]),
        obj("ApplyEffect", [particles([1, 0.85, 0.3, 1], order=35, size=0.2, speed=4)]),
        obj("FullScreenEffect", [particles([1, 0.7, 0.85, 1], order=35, size=0.3, speed=7, life=1.2, duration=1.2)]),
        canvas,
    ]}


def dump(o, indent=0):
    """Objects one per line block, components one per line, as the other scene files are."""
    pad = "  " * indent
    if isinstance(o, dict) and "name" in o and ("components" in o or "children" in o or len(o) > 1) and "type" not in o:
        head = {k: v for k, v in o.items() if k not in ("components", "children")}
        s = pad + "{ " + json.dumps(head)[1:-1]
        if "components" in o:
            s += ', "components": [\n' + ",\n".join(pad + "    " + json.dumps(c) for c in o["components"]) + " ]"
        if "children" in o:
            s += ', "children": [\n' + ",\n".join(dump(c, indent + 2) for c in o["children"]) + " ]"
        return s + " }"
    return pad + json.dumps(o)


def write(doc, path):
    head = {k: v for k, v in doc.items() if k != "objects"}
    text = "{ " + json.dumps(head)[1:-1] + ',\n  "objects": [\n' + ",\n".join(dump(o, 2) for o in doc["objects"]) + "\n  ]\n}\n"
    json.loads(text)
    with open(path, "w") as f:
        f.write(text)


if __name__ == "__main__":
    write(scene(), os.path.join(ROOT, "scenes", "sleepLevel.scene.json"))
