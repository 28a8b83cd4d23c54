"""Building blocks of the scene generators under scripts/scenes/: an object of the scene tree
and the components most objects carry, in the form the scene loader reads.

    from parts import obj, sr, box
"""


def obj(name, pos=None, comps=None, children=None, tag=None, active=True, scale=None, rot=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if pos is not None:
        o["position"] = list(pos) if len(pos) == 3 else [pos[0], pos[1], 0]
    if rot is not None:
        o["rotation"] = rot
    if scale is not None:
        o["scale"] = list(scale) if isinstance(scale, (list, tuple)) else [scale, scale, 1]
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def sr(sprite, order=0, enabled=True, color=None):
    c = {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}
    if not enabled:
        c["enabled"] = False
    if color is not None:
        c["color"] = color
    return c


def box(w, h, enabled=True, trigger=True):
    c = {"type": "BoxCollider2D", "size": [w, h], "isTrigger": trigger}
    if not enabled:
        c["enabled"] = False
    return c


def drag_script(kind, stop=False):
    """A drag script of type `kind`, locked from the start with `stop`."""
    c = {"type": kind}
    if stop:
        c["isStop"] = True
    return c
