# The cartoon fighting mouse every character is drawn from: soldiers, trained mice, the two
# guide characters and the battle frames. One body in a local frame (origin between the feet,
# y grows downward, about 110 units from feet to ear tips), dressed by a look and bent by a pose.

from svgkit import (OUTLINE, circle, dark, ellipse, fmt, group, light, line, path, poly, rect, shadow,
                    sparkle, star)

# A pose moves the parts; the defaults are the idle stance facing right.
DEFAULT_POSE = {
    "dy": 0.0,          # whole body up (negative) or down
    "squash": 1.0,      # vertical squash of the body at the feet
    "lean": 0.0,        # head offset sideways
    "tilt": 0.0,        # whole-body rotation in degrees about the hips
    "front": (22, -28),  # front hand (weapon hand), relative to the feet
    "back": (-21, -30),  # back hand
    "weapon": 20.0,     # weapon angle in degrees (0 = pointing up, 90 = forward)
    "eyes": "open",     # open, happy, x, squint, wide
    "mouth": "smile",   # smile, open, grit, o, grin
    "legs": "stand",    # stand, tuck, flat
    "shadow": 1.0,      # shadow size (smaller in the air)
    "flash": False,     # white flash of a hit
    "tail": True,       # portraits leave it out: it would poke out of the backdrop
}


def pose(**kw):
    p = dict(DEFAULT_POSE)
    p.update(kw)
    return p


def limb(svg, x1, y1, x2, y2, width, color):
    """An outlined capsule: a dark line under a coloured one."""
    line(svg, x1, y1, x2, y2, OUTLINE, width + 2 * svg.sw)
    line(svg, x1, y1, x2, y2, color, width)


def _ear(svg, x, y, r, fur, inner):
    circle(svg, x, y, r, fur)
    circle(svg, x + 1, y + 1.5, r * 0.6, inner, stroke=False)


def _eyes(svg, cx, cy, kind, look):
    for side in (-1, 1):
        x = cx + side * 11
        if kind in ("open", "wide"):
            ry = 10.5 if kind == "wide" else 9.5
            ellipse(svg, x, cy, 7.5, ry, "#ffffff", width=svg.sw * 0.7)
            ellipse(svg, x + look * 2.2, cy + 1, 4.8, 6.4, "#2a1a10", stroke=False)
            circle(svg, x + look * 2.2 - 1.6, cy - 2.2, 1.9, "#ffffff", stroke=False)
        elif kind == "happy":
            path(svg, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (x - 6, cy + 2, x, cy - 6, x + 6, cy + 2)),
                 width=svg.sw * 0.9)
        elif kind == "squint":
            d = side * 6
            path(svg, "M%s %s L%s %s L%s %s" % tuple(fmt(float(v)) for v in (x - d, cy - 5, x + d, cy, x - d, cy + 5)),
                 width=svg.sw * 0.9)
        elif kind == "x":
            line(svg, x - 5, cy - 5, x + 5, cy + 5, width=svg.sw * 0.9)
            line(svg, x - 5, cy + 5, x + 5, cy - 5, width=svg.sw * 0.9)
        elif kind == "shades":
            pass  # drawn by the look's glasses


def _mouth(svg, x, y, kind):
    f = lambda *v: tuple(fmt(float(a)) for a in v)
    w = svg.sw * 0.7
    if kind == "smile":
        path(svg, "M%s %s Q%s %s %s %s Q%s %s %s %s" % f(x - 6, y, x - 3, y + 4, x, y, x + 3, y + 4, x + 6, y), width=w)
    elif kind == "grin":
        path(svg, "M%s %s Q%s %s %s %s Z" % f(x - 7, y - 1, x, y + 9, x + 7, y - 1), fill="#8a2f2a", width=w)
        rect(svg, x - 3.5, y - 1, 7, 3.2, "#ffffff", stroke=False)
    elif kind == "open":
        ellipse(svg, x, y + 2.5, 5, 5.5, "#8a2f2a", width=w)
        ellipse(svg, x, y + 5, 3, 2, "#ff7f8a", stroke=False)
    elif kind == "o":
        ellipse(svg, x, y + 2, 3, 3.4, "#8a2f2a", width=w)
    elif kind == "grit":
        rect(svg, x - 6, y - 1, 12, 5, "#ffffff", r=1.5, width=w)
        line(svg, x, y - 1, x, y + 4, width=w * 0.8)


def _weapon(svg, kind, hx, hy, angle, look):
    def draw(s):
        if kind == "club":
            limb(s, 0, 6, 0, -30, 6, "#a8703e")
            ellipse(s, 0, -30, 7, 10, "#8a5a30")
            line(s, -2, -34, -2, -26, light("#8a5a30", 0.4), 2)
        elif kind == "copperclub":
            limb(s, 0, 6, 0, -32, 6, "#7a4a2a")
            rect(s, -5, -22, 10, 5, "#e08a3c", r=1.5)
            rect(s, -5, -34, 10, 5, "#e08a3c", r=1.5)
        elif kind == "knife":
            path(s, "M-3 -4 L-3 -26 Q0 -36 3 -26 L3 -4 Z", fill="#dfe7ee")
            line(s, -0.5, -8, -0.5, -26, "#ffffff", 1.6)
            rect(s, -7, -5, 14, 4, "#6b4f8a", r=2)
            rect(s, -2.5, -1, 5, 9, "#4a3560", r=2)
        elif kind == "gun":
            rect(s, -3, -44, 6, 40, "#59616b", r=2)
            rect(s, -4.5, -10, 9, 22, "#9a6a3f", r=3)
            rect(s, -4, -46, 8, 4, "#3b4148", r=1)
            line(s, -1, -40, -1, -14, light("#59616b", 0.4), 1.6)
        elif kind == "spear":
            limb(s, 0, 20, 0, -44, 4, "#8a5a30")
            path(s, "M0 -62 L6 -46 L0 -42 L-6 -46 Z", fill="#ffd54a")
            path(s, "M-5 -42 Q-8 -34 -4 -30 M5 -42 Q8 -34 4 -30", fill="none", stroke="#e8503a", width=3)
        elif kind == "fan":
            path(s, "M0 0 L-18 -26 Q0 -36 18 -26 Z", fill="#fff3d6")
            for a in (-12, -4, 4, 12):
                line(s, 0, 0, a, -28, "#c9a56a", 1.4)
            circle(s, 0, 0, 3, "#c9a56a")
    group(svg, "translate(%s %s) rotate(%s)" % (fmt(float(hx)), fmt(float(hy)), fmt(float(angle))), draw)


def _hand(svg, x, y, look, fur):
    if look.get("gloves"):
        circle(svg, x, y, 9.5, look["gloves"])
        ellipse(svg, x - 2.5, y - 3, 3.5, 2.2, light(look["gloves"], 0.5), stroke=False)
    else:
        circle(svg, x, y, 5.5, fur)


def _hat(svg, look, hx, hy):
    kind = look.get("hat")
    f = lambda *v: tuple(fmt(float(a)) for a in v)
    if kind == "helmet":
        c = look.get("hatColor", "#a9b4bf")
        path(svg, "M%s %s A31 29 0 0 1 %s %s Z" % f(hx - 32, hy - 10, hx + 32, hy - 10), fill=c)
        rect(svg, hx - 34, hy - 13, 68, 8, dark(c, 0.2), r=3)
        ellipse(svg, hx - 10, hy - 28, 9, 4, light(c, 0.5), stroke=False, rotate=-20)
        for x in (-22, 0, 22):
            circle(svg, hx + x, hy - 9, 1.8, light(c, 0.6), stroke=False)
        if look.get("plume"):
            path(svg, "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % f(hx - 2, hy - 36, hx - 14, hy - 62, hx + 12, hy - 64,
                                                             hx + 2, hy - 50, hx + 6, hy - 36), fill=look["plume"])
    elif kind == "brim":
        c = look.get("hatColor", "#5a3d2b")
        ellipse(svg, hx, hy - 14, 40, 8, c)
        path(svg, "M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % f(hx - 20, hy - 16, hx - 20, hy - 42, hx, hy - 42,
                                                                 hx + 1, hy - 42, hx + 20, hy - 42, hx + 20, hy - 16), fill=c)
        rect(svg, hx - 20, hy - 24, 40, 6, look.get("bandColor", "#e8503a"), stroke=False)
        ellipse(svg, hx - 8, hy - 36, 6, 3, light(c, 0.4), stroke=False)
    elif kind == "fedora":
        c = look.get("hatColor", "#3b3a48")
        ellipse(svg, hx, hy - 16, 42, 8, c)
        path(svg, "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % f(
            hx - 22, hy - 18, hx - 24, hy - 46, hx - 6, hy - 44, hx, hy - 36, hx + 6, hy - 44,
            hx + 24, hy - 46, hx + 22, hy - 18), fill=c)
        rect(svg, hx - 23, hy - 27, 46, 7, "#e8503a", stroke=False)
    elif kind == "scholar":
        c = "#2f2f3a"
        path(svg, "M%s %s Q%s %s %s %s L%s %s Z" % f(hx - 24, hy - 14, hx, hy - 52, hx + 24, hy - 14, hx - 24, hy - 14), fill=c)
        for side in (-1, 1):
            ellipse(svg, hx + side * 34, hy - 24, 11, 4.5, c, rotate=side * -12)
        rect(svg, hx - 25, hy - 20, 50, 6, "#ffc83a", stroke=False)
    elif kind == "crown":
        c = "#ffc83a"
        poly(svg, [(hx - 18, hy - 18), (hx - 20, hy - 38), (hx - 9, hy - 28), (hx, hy - 42), (hx + 9, hy - 28),
                   (hx + 20, hy - 38), (hx + 18, hy - 18)], c)
        circle(svg, hx, hy - 24, 3.2, "#e8503a", width=svg.sw * 0.6)
        sparkle(svg, hx + 14, hy - 40, 5)


def _outfit(svg, look, bx, by, bw, bh):
    kind = look.get("outfit", "tank")
    c = look.get("outfitColor", "#ffffff")
    f = lambda *v: tuple(fmt(float(a)) for a in v)
    if kind == "tank":
        path(svg, "M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % f(
            bx - bw * 0.75, by - bh * 0.55, bx - bw * 0.45, by - bh * 0.95, bx, by - bh * 0.55,
            bx + bw * 0.45, by - bh * 0.95, bx + bw * 0.75, by - bh * 0.55, bx + bw * 1.02, by + bh * 0.6,
            bx - bw * 0.75, by - bh * 0.55), fill=c, stroke=False)
    elif kind == "vest":
        for side in (-1, 1):
            path(svg, "M%s %s L%s %s Q%s %s %s %s L%s %s Z" % f(
                bx + side * 4, by - bh * 0.9, bx + side * bw * 0.95, by - bh * 0.55, bx + side * bw * 1.05,
                by + bh * 0.3, bx + side * bw * 0.7, by + bh * 0.8, bx + side * 6, by + bh * 0.75), fill=c)
    elif kind in ("armor", "goldarmor", "coat", "suit", "robe"):
        ellipse(svg, bx, by, bw, bh, c)
        ellipse(svg, bx, by + bh * 0.35, bw * 0.9, bh * 0.55, dark(c, 0.15), stroke=False)
        if kind in ("armor", "goldarmor"):
            path(svg, "M%s %s Q%s %s %s %s" % f(bx - bw * 0.8, by - 2, bx, by + 6, bx + bw * 0.8, by - 2),
                 width=svg.sw * 0.7)
            for x in (-bw * 0.5, bw * 0.5):
                circle(svg, bx + x, by - bh * 0.4, 2, light(c, 0.6), stroke=False)
        if kind in ("suit", "coat", "robe"):
            lap = look.get("lapel", light(c, 0.3))
            poly(svg, [(bx - 8, by - bh * 0.95), (bx, by + bh * 0.2), (bx + 8, by - bh * 0.95)], lap)
            if kind == "suit":
                poly(svg, [(bx, by - bh * 0.7), (bx - 3.5, by - bh * 0.1), (bx, by + bh * 0.35), (bx + 3.5, by - bh * 0.1)],
                     "#e8503a", width=svg.sw * 0.6)
        ellipse(svg, bx - bw * 0.45, by - bh * 0.45, bw * 0.25, bh * 0.18, light(c, 0.45), stroke=False, rotate=-25)
    if look.get("belt"):
        bc = look["belt"]
        rect(svg, bx - bw * 0.98, by + bh * 0.25, bw * 1.96, 7, bc, r=3)
        if look.get("buckle"):
            ellipse(svg, bx, by + bh * 0.25 + 3.5, 9, 7, look["buckle"])
            star(svg, bx, by + bh * 0.25 + 3.5, 4.5, "#ffffff", stroke=False)
    if look.get("scarf"):
        sc = look["scarf"]
        path(svg, "M%s %s Q%s %s %s %s" % f(bx - bw * 0.8, by - bh * 0.8, bx, by - bh * 0.3, bx + bw * 0.8, by - bh * 0.8),
             fill="none", stroke=OUTLINE, width=9 + 2 * svg.sw)
        path(svg, "M%s %s Q%s %s %s %s" % f(bx - bw * 0.8, by - bh * 0.8, bx, by - bh * 0.3, bx + bw * 0.8, by - bh * 0.8),
             fill="none", stroke=sc, width=9)
    if look.get("chain"):
        path(svg, "M%s %s Q%s %s %s %s" % f(bx - bw * 0.6, by - bh * 0.8, bx, by + 2, bx + bw * 0.6, by - bh * 0.8),
             fill="none", stroke="#ffc83a", width=3.2)
        circle(svg, bx, by - 1, 4.5, "#ffc83a", width=svg.sw * 0.6)


def draw_mouse(svg, look, p=None):
    """Draws the mouse dressed by `look` in pose `p` in the current (local) frame."""
    p = p or DEFAULT_POSE
    fur = look["fur"]
    belly = look.get("belly", light(fur, 0.55))
    inner = look.get("ear", "#ff9fb0")
    bulk = look.get("bulk", 1.0)
    sh = p["shadow"]
    if sh > 0:
        shadow(svg, 0, 0, 28 * bulk * sh, 7 * sh)
    dy = p["dy"]
    sq = p["squash"]
    legs_y = dy - 4
    tilt = p["tilt"]

    def body(s):
        # Cape and tail behind everything.
        if look.get("cape"):
            cc = look["cape"]
            path(s, "M-16 %s L-30 %s Q0 %s 30 %s L16 %s Z" % (fmt(dy - 44 * sq), fmt(dy - 2), fmt(dy + 4), fmt(dy - 2),
                                                                 fmt(dy - 44 * sq)), fill=cc)
            path(s, "M-22 %s L-26 %s" % (fmt(dy - 30), fmt(dy - 6)), stroke=dark(cc, 0.2), width=2)
        if p["tail"]:
            tail = "M-18 %s Q-44 %s -40 %s Q-36 %s -46 %s" % (fmt(dy - 14), fmt(dy - 10), fmt(dy - 34), fmt(dy - 50),
                                                              fmt(dy - 56))
            path(s, tail, stroke=OUTLINE, width=5 + 2 * s.sw)
            path(s, tail, stroke=look.get("tail", "#ff9fb0"), width=5)
        # Back arm.
        bx, by = p["back"]
        limb(s, -14 * bulk, dy - 36 * sq, bx, by + dy, 8, fur)
        _hand(s, bx, by + dy, look, fur)
        # Legs and feet.
        if p["legs"] == "tuck":
            for x in (-11, 11):
                ellipse(s, x, legs_y - 6, 8, 6, fur)
        else:
            for x in (-11, 11):
                ellipse(s, x * bulk, legs_y + 1, 10, 6, look.get("shoes", fur))
        # Body.
        bw, bh = 21 * bulk, 19 * sq
        bcy = dy - 26 * sq
        ellipse(s, 0, bcy, bw, bh, fur)
        ellipse(s, 2, bcy + 3, bw * 0.62, bh * 0.68, belly, stroke=False)
        _outfit(s, look, 0, bcy, bw, bh)
        # Head.
        hx, hy = p["lean"], dy - 44 * sq - 24
        for side in (-1, 1):
            _ear(s, hx + side * 25, hy - 24, look.get("earSize", 14), fur, inner)
        circle(s, hx, hy, 30, fur)
        path(s, "M%s %s A30 30 0 0 0 %s %s A34 28 0 0 1 %s %s Z" % (fmt(hx - 28), fmt(hy + 8), fmt(hx + 28), fmt(hy + 8),
                                                                   fmt(hx - 28), fmt(hy + 8)),
             fill=dark(fur, 0.14), stroke=False)
        ellipse(s, hx - 12, hy - 18, 9, 5, light(fur, 0.5), stroke=False, rotate=-25)
        if look.get("patch"):
            ellipse(s, hx - 13, hy - 8, 10, 12, look["patch"], stroke=False, rotate=20)
        if look.get("mask"):
            rect(s, hx - 27, hy - 12, 56, 16, look["mask"], r=7)
        look_dir = 1
        ex = hx + 3
        ellipse(s, hx + 4, hy + 12, 15, 10, belly, stroke=False)
        for side in (-1, 1):
            ellipse(s, hx + 3 + side * 19, hy + 8, 5.5, 3.5, "#ff8fa0", stroke=False, opacity=0.6)
        _eyes(s, ex, hy - 3, p["eyes"], look_dir)
        if look.get("glasses") == "round":
            for side in (-1, 1):
                circle(s, ex + side * 11, hy - 3, 9.5, "none", width=s.sw * 0.8)
            line(s, ex - 2, hy - 4, ex + 2, hy - 4, width=s.sw * 0.7)
        elif look.get("glasses") == "shades":
            for side in (-1, 1):
                ellipse(s, ex + side * 11, hy - 3, 10, 7, "#222633", width=s.sw * 0.8)
                ellipse(s, ex + side * 11 - 3, hy - 5.5, 3.5, 1.8, "#7f8aa8", stroke=False)
            line(s, ex - 2, hy - 5, ex + 2, hy - 5, width=s.sw * 0.8)
        ellipse(s, hx + 4, hy + 6, 4.5, 3.5, look.get("nose", "#ff7f8a"), width=s.sw * 0.7)
        for side in (-1, 1):
            for dyy in (-2, 2):
                line(s, hx + 4 + side * 12, hy + 9 + dyy, hx + 4 + side * 26, hy + 7 + dyy * 2.2, OUTLINE, 1.3)
        _mouth(s, hx + 4, hy + 13, p["mouth"])
        if look.get("beard"):
            path(s, "M%s %s Q%s %s %s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (
                hx - 2, hy + 20, hx + 2, hy + 36, hx + 4, hy + 42, hx + 8, hy + 34, hx + 10, hy + 20)),
                fill=look["beard"], width=s.sw * 0.7)
        if look.get("plaster"):
            rect(s, hx + 14, hy + 2, 12, 5, "#f3d29a", r=1.5, width=s.sw * 0.6, rotate=-30)
        if look.get("scar"):
            line(s, hx - 20, hy - 14, hx - 12, hy - 2, "#c0504a", 2.4)
        if look.get("headband"):
            hb = look["headband"]
            path(s, "M%s %s Q%s %s %s %s" % (fmt(hx - 29), fmt(hy - 13), fmt(hx), fmt(hy - 24), fmt(hx + 29), fmt(hy - 13)),
                 stroke=OUTLINE, width=7 + 2 * s.sw)
            path(s, "M%s %s Q%s %s %s %s" % (fmt(hx - 29), fmt(hy - 13), fmt(hx), fmt(hy - 24), fmt(hx + 29), fmt(hy - 13)),
                 stroke=hb, width=7)
            poly(s, [(hx - 28, hy - 14), (hx - 44, hy - 20), (hx - 40, hy - 8)], hb)
            poly(s, [(hx - 28, hy - 12), (hx - 42, hy + 2), (hx - 34, hy + 4)], hb)
        _hat(s, look, hx, hy - 10)
        if p["flash"]:
            circle(s, hx, hy, 30, "#ffffff", stroke=False, opacity=0.35)
        # Front arm and its weapon last, in front of the body.
        fx, fy = p["front"]
        limb(s, 14 * bulk, dy - 36 * sq, fx, fy + dy, 8, fur)
        if look.get("weapon"):
            _weapon(s, look["weapon"], fx, fy + dy, p["weapon"], look_dir)
        _hand(s, fx, fy + dy, look, fur)
        if look.get("shield"):
            sc = look["shield"]
            sx, sy = -bw * 0.2, bcy + 2
            circle(s, sx - 8, sy, 16, sc)
            circle(s, sx - 8, sy, 10, dark(sc, 0.12), width=s.sw * 0.6)
            circle(s, sx - 8, sy, 3.5, light(sc, 0.6), stroke=False)
            ellipse(s, sx - 14, sy - 8, 4, 2.5, light(sc, 0.6), stroke=False, rotate=-30)

    if tilt:
        group(svg, "rotate(%s 0 %s)" % (fmt(float(tilt)), fmt(dy - 20)), body)
    else:
        body(svg)
