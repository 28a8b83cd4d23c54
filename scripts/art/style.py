"""The house style of the drawings (docs/art.md): palette, outline widths, shape helpers, buttons
and the writer of assets/sprites/NAME.svg. Every generator under scripts/art/ imports it:

    from style import *          # palette, helpers, view_box, outline_width, save, write_all
    save("mySprite", [rect(...), circle(...)])
    write_all()                  # or write_all({"mySprite"}) for some of them

Only nanosvg-safe SVG is written (SDL2_image rasterises it): shapes, groups with transforms,
opacity, linear/radial gradients; no text, use, clipPath, mask, filter, pattern or CSS.
"""
import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT_DIR = os.path.join(ROOT, "assets", "sprites")

# ---- palette: shared with the games' generators (flat.py), under the names used here
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from flat import (CORAL, CREAM, GREY, LAVENDER, LEAF, MINT, OCEAN, ORANGE, PINK, SKIN, SKY, SUN,  # noqa: E402
                  WHITE, WOOD, dark, light, mix, star_points)
from flat import HAIR_BLACK as BLACK_HAIR, HAIR_BLOND as BLOND_HAIR, HAIR_BROWN as BROWN_HAIR  # noqa: E402
from flat import HAIR_GINGER as GINGER_HAIR, OUTLINE as LINE  # noqa: E402


# ---- catalogue
with open(os.path.join(ROOT, "assets", "sprites.json")) as f:
    CATALOGUE = json.load(f)
PPU = CATALOGUE.get("pixelsPerUnit", 100)


def view_box(name):
    e = CATALOGUE["sprites"][name]
    if "pixels" in e:
        w, h = e["pixels"]
    else:
        ppu = e.get("pixelsPerUnit", PPU)
        w, h = e["size"][0] * ppu, e["size"][1] * ppu
    return round(w, 2), round(h, 2)


def pivot_point(name):
    """The catalogue pivot in view-box coordinates (y down): where the sprite's position is drawn."""
    px, py = CATALOGUE["sprites"][name].get("pivot", [0.5, 0.5])
    w, h = view_box(name)
    return px * w, (1 - py) * h


def outline_width(name):
    """3 view-box units from a shorter side of one world unit up, thinner below, at least 1.2."""
    w, h = view_box(name)
    return round(max(1.2, min(3.0, 3.0 * min(w, h) / 100.0)), 2)


def num(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def attrs(fill=None, stroke=None, sw=None, extra=""):
    a = []
    if fill is not None:
        a.append('fill="%s"' % fill)
    if stroke is not None:
        a.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, num(sw)))
    if extra:
        a.append(extra)
    return " ".join(a)


def rect(x, y, w, h, r, fill, stroke=None, sw=None, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>' % (
        num(x), num(y), num(w), num(h), num(r), attrs(fill, stroke, sw, extra))


def circle(cx, cy, r, fill, stroke=None, sw=None, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (num(cx), num(cy), num(r), attrs(fill, stroke, sw, extra))


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=None, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
        num(cx), num(cy), num(rx), num(ry), attrs(fill, stroke, sw, extra))


def path(d, fill, stroke=None, sw=None, extra=""):
    return '<path d="%s" %s/>' % (d, attrs(fill, stroke, sw, extra))


def line(x1, y1, x2, y2, stroke, sw, extra=""):
    return '<line x1="%s" y1="%s" x2="%s" y2="%s" %s/>' % (
        num(x1), num(y1), num(x2), num(y2), attrs(None, stroke, sw, extra))


def polygon(points, fill, stroke=None, sw=None, extra=""):
    pts = " ".join("%s,%s" % (num(x), num(y)) for x, y in points)
    return '<polygon points="%s" %s/>' % (pts, attrs(fill, stroke, sw, extra))


def group(body, transform=None, extra=""):
    t = ' transform="%s"' % transform if transform else ""
    e = " " + extra if extra else ""
    return "<g%s%s>\n%s\n</g>" % (t, e, "\n".join(body) if isinstance(body, list) else body)


def frame(x, y, w, h, r, colour, sw):
    """The outline of a rounded rectangle (corner radius r) as four strokes, one a side. nanosvg
    composites each shape across the full extent of its rows, so a ring drawn as one shape costs a
    pass over its whole box, and four sides cost only their own strips: big panels and tiles
    rasterise in a fraction of the time. Also draws bands (a rim) with a wide `sw`."""
    x1, y1 = x + w, y + h
    a = "A%s,%s 0 0 1 " % (num(r), num(r))
    sides = ["M%s,%s %s%s,%s H%s %s%s,%s" % (num(x), num(y + r), a, num(x + r), num(y), num(x1 - r), a, num(x1), num(y + r)),
             "M%s,%s %s%s,%s H%s %s%s,%s" % (num(x1), num(y1 - r), a, num(x1 - r), num(y1), num(x + r), a, num(x), num(y1 - r)),
             "M%s,%s V%s" % (num(x), num(y + r), num(y1 - r)),
             "M%s,%s V%s" % (num(x1), num(y + r), num(y1 - r))]
    return [path(d, "none", colour, sw) for d in sides]


def framed_rect(x, y, w, h, r, fill, sw, rim=None, rim_width=0):
    """A filled rounded rectangle with its outline drawn by frame(); with a rim, a band of that
    colour and width inside the outline, and a second outline along the band's inner edge."""
    out = [rect(x, y, w, h, r, fill)]
    if rim:
        b = rim_width
        out += frame(x + b / 2, y + b / 2, w - b, h - b, max(r - b / 2, 0.1), rim, b)
        out += frame(x + b, y + b, w - 2 * b, h - 2 * b, max(r - b, 0.1), LINE, sw)
    out += frame(x, y, w, h, r, LINE, sw)
    return out


def circles(discs, fill, extra=""):
    """Several discs (x, y, r) of one colour as one shape: nanosvg pays a fixed pass over every
    row of the raster for each shape, so many small dots are cheaper as one path."""
    d = " ".join("M%s,%s a%s,%s 0 1,0 %s,0 a%s,%s 0 1,0 %s,0 Z" % (
        num(x - r), num(y), num(r), num(r), num(2 * r), num(r), num(r), num(-2 * r)) for x, y, r in discs)
    return path(d, fill, extra=extra)


def highlight(cx, cy, rx, ry, opacity=0.45, rotate=None):
    t = ' transform="rotate(%s %s %s)"' % (num(rotate), num(cx), num(cy)) if rotate else ""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity="%s"%s/>' % (
        num(cx), num(cy), num(rx), num(ry), num(opacity), t)


def blob(circles, fill, sw):
    """A soft shape made of overlapping circles with one outline around their union: every circle
    is stroked at twice the width first, then all are filled over the inner half of the strokes."""
    out = [circle(x, y, r, LINE, LINE, 2 * sw) for x, y, r in circles]
    out += [circle(x, y, r, fill) for x, y, r in circles]
    return out


def heart_path(cx, cy, s):
    """A heart about 2s wide centred on (cx, cy)."""
    return ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % tuple(num(v) for v in (
        cx, cy + s * 0.9,
        cx - s * 1.3, cy + s * 0.1, cx - s * 0.9, cy - s * 1.1, cx, cy - s * 0.4,
        cx + s * 0.9, cy - s * 1.1, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9)))


SVGS = {}


def save(name, body):
    w, h = view_box(name)
    SVGS[name] = '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n%s\n</svg>\n' % (
        num(w), num(h), num(w), num(h), "\n".join(body))


# ---- round and rounded buttons with white pictograms (glyphs drawn in a 100 x 100 box)

def round_button(name, colour, glyph):
    w, h = view_box(name)
    sw = outline_width(name)
    r = min(w, h) / 2 - sw / 2 - 1
    body = [circle(w / 2, h / 2, r, dark(colour, 0.2), LINE, sw),
            circle(w / 2, h / 2 - r * 0.08, r * 0.9, colour),
            highlight(w / 2 - r * 0.38, h / 2 - r * 0.5, r * 0.28, r * 0.14, 0.5, -30)]
    k = r / 50.0
    body.append(group(glyph(sw / k), "translate(%s %s) scale(%s)" % (num(w / 2 - 50 * k), num(h / 2 - 50 * k), num(k))))
    save(name, body)


def rounded_button(name, colour, glyph, gw=None):
    w, h = view_box(name)
    sw = outline_width(name)
    inset = sw / 2 + 1
    r = (h - 2 * inset) * 0.42
    body = [rect(inset, inset, w - 2 * inset, h - 2 * inset, r, dark(colour, 0.2), LINE, sw),
            rect(inset + sw, inset + sw * 0.5, w - 2 * inset - 2 * sw, h - 2 * inset - sw * 3, r * 0.85, colour),
            highlight(inset + r, inset + h * 0.2, r * 0.6, h * 0.06, 0.5)]
    if glyph:
        k = (h - 2 * inset) / 100.0
        body.append(group(glyph(sw / k), "translate(%s %s) scale(%s)" % (num(w / 2 - 50 * k), num(inset - 2 * k), num(k))))
    save(name, body)


def g_play(s):
    return [path("M38,26 L74,50 L38,74 Z", WHITE, LINE, s)]


def g_house(s):
    return [path("M22,50 L50,24 L78,50 Z", WHITE, LINE, s), rect(30, 46, 40, 30, 4, WHITE, LINE, s),
            rect(44, 58, 12, 18, 3, ORANGE, LINE, s * 0.8)]


def g_star(s):
    return [polygon(star_points(50, 53, 30, 14), WHITE, LINE, s)]


def g_grid(s):
    return [rect(x, y, 22, 22, 6, WHITE, LINE, s) for x in (25, 53) for y in (25, 53)]


def g_cross(s):
    return [line(32, 32, 68, 68, LINE, s * 5), line(68, 32, 32, 68, LINE, s * 5),
            line(32, 32, 68, 68, WHITE, s * 3), line(68, 32, 32, 68, WHITE, s * 3)]


def g_tiles(s):
    out = []
    for (x, y), colour in zip(((10, 24), (40, 24), (70, 24), (25, 54), (55, 54)), (CORAL, SUN, LEAF, LAVENDER, PINK)):
        out.append(rect(x, y, 24, 24, 6, colour, LINE, s))
    out.append(polygon(star_points(37, 66, 6, 2.7), WHITE))
    return out


def g_tick(s):
    return [path("M30,52 L44,66 L70,36", "none", LINE, s * 5), path("M30,52 L44,66 L70,36", "none", WHITE, s * 3)]


def g_door(s):
    return [rect(26, 22, 30, 58, 4, WOOD, LINE, s), circle(49, 52, 2.5, SUN),
            path("M60,51 H82 M74,43 L82,51 L74,59", "none", LINE, s * 5),
            path("M60,51 H82 M74,43 L82,51 L74,59", "none", WHITE, s * 3)]


def hint_hand(name, cuff):
    """The pointing hint hand, its cuff in `cuff`, drawn in a 90-wide box and scaled to the sprite."""
    sw = outline_width(name)
    w, h = view_box(name)
    k = w / 90.0
    save(name, [group([rect(18, 8, 20, 48, 10, SKIN[0], LINE, sw / k),
                       path("M14,46 Q10,90 40,94 Q74,96 76,62 L76,48 Q70,40 62,46 Q56,38 48,44 Q42,38 36,44 L36,52 Z",
                            SKIN[0], LINE, sw / k),
                       rect(24, 88, 44, 10, 4, cuff, LINE, sw / k)], "scale(%s)" % num(k))])


def bar_back(name):
    w, h = view_box(name)
    save(name, [rect(3, 3, w - 6, h - 6, 17, WHITE, LINE, 3)])


def bar_fill(name, colour):
    w, h = view_box(name)
    save(name, [rect(3, 6, w - 6, h - 12, 14, colour), rect(12, 10, w - 24, 7, 3, light(colour, 0.5))])


def g_retry(s):
    return [path("M70,38 A24,24 0 1,0 74,56", "none", WHITE, s * 3.5), path("M62,26 L80,36 L64,48 Z", WHITE, LINE, s)]


def write_all(only=None):
    """Writes the drawings saved so far (or those named in `only`) to assets/sprites/."""
    names = sorted(n for n in SVGS if not only or n in only)
    for name in names:
        with open(os.path.join(OUT_DIR, name + ".svg"), "w") as f:
            f.write(SVGS[name])
    print("wrote %d drawings to %s" % (len(names), OUT_DIR))
