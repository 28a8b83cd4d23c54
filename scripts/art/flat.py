"""Small helpers for writing the flat picture-book drawings as SVG.

Only what SDL2_image's SVG loader draws is used: rect, circle, ellipse, line,
polyline, polygon, path, g with transform, plain fill/stroke attributes and a
few gradients. Every drawing has viewBox 0 0 W H with W, H = the catalogue
size in world units times 100.
"""

import math
import os

# Palette
CREAM = "#fff4e0"
WHITE = "#ffffff"
SKY = "#bfe6ff"
OCEAN = "#5aa9e6"
MINT = "#9be3c4"
LEAF = "#6cc46c"
SUN = "#ffd45c"
ORANGE = "#ffa64d"
CORAL = "#ff8a7a"
PINK = "#ffb3c7"
LAVENDER = "#b9a5f0"
WOOD = "#b07a52"
GREY = "#c9c9d6"
OUTLINE = "#4a3b52"

SKIN = ["#ffe0c8", "#c98e63", "#8d5a3b", "#f1c29b"]
HAIR_BROWN = "#6b3e26"
HAIR_BLACK = "#2e2430"
HAIR_GINGER = "#e07a3a"
HAIR_BLOND = "#f2d36b"
CHEEK = "#ff9fb0"


def mix(a, b, t):
    """Colour a moved towards colour b by t (0..1): tints with white or the outline colour."""
    a = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(a, b))


def light(c, t=0.5):
    return mix(c, WHITE, t)


def dark(c, t=0.25):
    return mix(c, OUTLINE, t)


def _attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = fmt(v)
        out.append('%s="%s"' % (k, v))
    return " ".join(out)


def fmt(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def el(tag, **kw):
    return "<%s %s/>" % (tag, _attrs(kw))


def rect(x, y, w, h, rx=0, **kw):
    return el("rect", x=float(x), y=float(y), width=float(w), height=float(h),
              rx=float(rx) if rx else None, **kw)


def circle(cx, cy, r, **kw):
    return el("circle", cx=float(cx), cy=float(cy), r=float(r), **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), **kw)


def line(x1, y1, x2, y2, **kw):
    return el("line", x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2), **kw)


def pts(points):
    return " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points)


def polygon(points, **kw):
    return el("polygon", points=pts(points), **kw)


def polyline(points, **kw):
    return el("polyline", points=pts(points), **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def group(children, **kw):
    return "<g %s>\n%s\n</g>" % (_attrs(kw), "\n".join(children)) if kw else "\n".join(children)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    p = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return p


def round_star_path(cx, cy, r_out, r_in, n=5, rot=-90):
    """A star whose points are softened by quadratic curves through the inner corners."""
    p = star_points(cx, cy, r_out, r_in, n, rot)
    d = "M %s %s " % (fmt(p[0][0]), fmt(p[0][1]))
    for i in range(1, len(p) + 1, 2):
        c = p[i % len(p)]
        e = p[(i + 1) % len(p)]
        d += "Q %s %s %s %s " % (fmt(c[0]), fmt(c[1]), fmt(e[0]), fmt(e[1]))
    return d + "Z"


def heart_path(cx, cy, w, h):
    """A heart centred on (cx, cy), w wide and h tall."""
    x0, y0 = cx - w / 2, cy - h / 2
    def P(u, v):
        return "%s %s" % (fmt(x0 + u * w), fmt(y0 + v * h))
    return ("M %s C %s %s %s C %s %s %s C %s %s %s C %s %s %s Z" % (
        P(0.5, 0.28), P(0.38, 0.0), P(0.0, 0.02), P(0.02, 0.34),
        P(0.04, 0.62), P(0.32, 0.8), P(0.5, 1.0),
        P(0.68, 0.8), P(0.96, 0.62), P(0.98, 0.34),
        P(1.0, 0.02), P(0.62, 0.0), P(0.5, 0.28)))


def house_icon(cx, cy, s, fill=WHITE, sw=3):
    """A simple house (roof, walls, door) about s units wide, centred on (cx, cy)."""
    h = s * 0.9
    x0, y0 = cx - s / 2, cy - h / 2
    roof = [(cx, y0), (x0 + s, y0 + h * 0.48), (x0, y0 + h * 0.48)]
    walls = rect(x0 + s * 0.16, y0 + h * 0.42, s * 0.68, h * 0.58, rx=s * 0.05,
                 fill=fill, stroke=OUTLINE, stroke_width=sw)
    door = rect(cx - s * 0.1, y0 + h * 0.66, s * 0.2, h * 0.34, rx=s * 0.08,
                fill=CORAL, stroke=OUTLINE, stroke_width=sw * 0.8)
    roof_el = polygon(roof, fill=fill, stroke=OUTLINE, stroke_width=sw)
    return "\n".join([walls, roof_el, door])


def round_home_button():
    """The round orange home button of the game screens, 100 x 100."""
    return [circle(50, 50, 47, fill=ORANGE, stroke=OUTLINE, stroke_width=3),
            ellipse(50, 26, 30, 12, fill=WHITE, opacity=0.3),
            house_icon(50, 52, 50)]


def svg(w, h, children):
    w, h = round(w), round(h)
    body = "\n".join(children)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<g stroke-linecap="round" stroke-linejoin="round">\n%s\n</g>\n</svg>\n' % (w, h, w, h, body))


SPRITES_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites")


def write(name, w, h, children):
    os.makedirs(SPRITES_DIR, exist_ok=True)
    with open(os.path.join(SPRITES_DIR, name + ".svg"), "w") as f:
        f.write(svg(w, h, children))


def sample_path_quads(segments, steps=12):
    """Points along a closed outline given as [(start), ('L', p) | ('Q', c, p) | ('C', c1, c2, p), ...]."""
    out = [segments[0]]
    cur = segments[0]
    for seg in segments[1:]:
        if seg[0] == "L":
            out.append(seg[1])
            cur = seg[1]
        elif seg[0] == "Q":
            c, p = seg[1], seg[2]
            for i in range(1, steps + 1):
                t = i / steps
                out.append(((1 - t) ** 2 * cur[0] + 2 * (1 - t) * t * c[0] + t * t * p[0],
                            (1 - t) ** 2 * cur[1] + 2 * (1 - t) * t * c[1] + t * t * p[1]))
            cur = p
        elif seg[0] == "C":
            c1, c2, p = seg[1], seg[2], seg[3]
            for i in range(1, steps + 1):
                t = i / steps
                u = 1 - t
                out.append((u ** 3 * cur[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t ** 3 * p[0],
                            u ** 3 * cur[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t ** 3 * p[1]))
            cur = p
    return out


def segments_to_d(segments):
    d = "M %s %s" % (fmt(segments[0][0]), fmt(segments[0][1]))
    for seg in segments[1:]:
        d += " " + seg[0] + " " + " ".join("%s %s" % (fmt(p[0]), fmt(p[1])) for p in seg[1:])
    return d + " Z"


def inside(poly, x, y):
    c = False
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            c = not c
    return c


def dist_to_outline(poly, x, y):
    best = 1e9
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        dx, dy = x2 - x1, y2 - y1
        L = dx * dx + dy * dy
        t = 0 if L == 0 else max(0, min(1, ((x - x1) * dx + (y - y1) * dy) / L))
        px, py = x1 + t * dx, y1 + t * dy
        best = min(best, math.hypot(x - px, y - py))
    return best


def clip_band(poly, y0, y1):
    """The part of a polygon between y0 and y1 (Sutherland-Hodgman against two horizontal lines)."""
    def clip(p, keep, cross):
        out = []
        for i in range(len(p)):
            a, b = p[i - 1], p[i]
            ka, kb = keep(a), keep(b)
            if kb:
                if not ka:
                    out.append(cross(a, b))
                out.append(b)
            elif ka:
                out.append(cross(a, b))
        return out

    def at_y(y):
        def cross(a, b):
            t = (y - a[1]) / (b[1] - a[1])
            return (a[0] + t * (b[0] - a[0]), y)
        return cross
    p = clip(poly, lambda q: q[1] >= y0, at_y(y0))
    if p:
        p = clip(p, lambda q: q[1] <= y1, at_y(y1))
    return p
