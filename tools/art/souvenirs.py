# Souvenir cards (one per row of the collection table, 3:4, the border in the grade's colour)
# and the pictures of the three draw pools (a chest of the pool's metal on a burst of light).

import math

from items import coin, mouse_mark
from svgkit import (Svg, circle, dark, ellipse, fmt, group, light, line, path, poly, rect, shadow, sparkle, star)


def _gong(s):
    line(s, 30, 30, 30, 110, "#8a5a30", 6)
    line(s, 90, 30, 90, 110, "#8a5a30", 6)
    line(s, 24, 32, 96, 32, "#8a5a30", 6)
    line(s, 44, 32, 48, 46, "#3b2a1a", 2)
    line(s, 76, 32, 72, 46, "#3b2a1a", 2)
    path(s, "M34 72 A26 26 0 1 0 86 72 A26 26 0 0 0 78 54 L70 62 L64 50 Z", fill="#e0a040")
    circle(s, 60, 74, 9, light("#e0a040", 0.3), stroke=False)


def _wristguard(s):
    path(s, "M34 40 Q60 30 86 40 L92 96 Q60 106 28 96 Z", fill="#9a6a3f")
    for y in (54, 70, 86):
        path(s, "M32 %d Q60 %d 88 %d" % (y, y - 8, y), stroke="#6e4526", width=2.5)
        circle(s, 60, y - 4, 3.5, "#e0c080", width=1.5)
    ellipse(s, 44, 46, 6, 3, light("#9a6a3f", 0.5), stroke=False, rotate=-15)


def _token(s):
    path(s, "M40 28 L80 28 L90 42 L90 96 L60 112 L30 96 L30 42 Z", fill="#ffc83a")
    path(s, "M44 36 L76 36 L82 46 L82 90 L60 102 L38 90 L38 46 Z", fill="#d0342c", width=s.sw * 0.7)
    mouse_mark(s, 60, 72, 11, "#ffc83a")
    path(s, "M54 28 Q60 14 66 28", stroke="#e8503a", width=4)


def _signboard(s):
    line(s, 20, 30, 100, 30, "#8a5a30", 6)
    line(s, 38, 30, 38, 46, "#3b2a1a", 2)
    line(s, 82, 30, 82, 46, "#3b2a1a", 2)
    rect(s, 22, 46, 76, 52, "#c8905a", r=6)
    rect(s, 28, 52, 64, 40, "#8a5a30", r=3)
    mouse_mark(s, 60, 76, 10, "#ffc83a")
    line(s, 30, 98, 40, 92, "#3b2a1a", 2)


def _club(s):
    group(s, "rotate(35 60 70)", lambda g: (rect(g, 54, 20, 13, 96, "#7a4a2a", r=6),
                                          rect(g, 52, 30, 17, 9, "#e08a3c", r=2),
                                          rect(g, 52, 60, 17, 9, "#e08a3c", r=2),
                                          rect(g, 52, 92, 17, 9, "#e08a3c", r=2)))


def _abacus(s):
    rect(s, 18, 34, 84, 72, "#8a5a30", r=6)
    rect(s, 26, 42, 68, 56, "#fff3d6", r=2)
    line(s, 26, 56, 94, 56, "#8a5a30", 4)
    for i, x in enumerate((34, 46, 58, 70, 82)):
        line(s, x, 42, x, 98, "#8a5a30", 2)
        ellipse(s, x, 48, 5, 3.5, "#d0342c", width=1.5)
        for k in range(2):
            ellipse(s, x, 70 + ((i + k) % 3) * 8 + k * 6, 5, 3.5, "#d0342c", width=1.5)


def _fan(s):
    for i in range(9):
        a = -52 + i * 13
        group(s, "rotate(%d 60 100)" % a, lambda g, i=i: ellipse(
            g, 60, 62, 8, 34, "#fff3d6" if i % 2 else "#f0e0c0", width=s.sw * 0.7))
    rect(s, 54, 92, 12, 24, "#8a5a30", r=4)
    circle(s, 60, 100, 4, "#ffc83a", width=1.5)


def _mirror(s):
    circle(s, 60, 70, 38, "#8e99a6")
    circle(s, 60, 70, 28, "#c8d3dc", width=s.sw * 0.8)
    ellipse(s, 50, 60, 10, 6, "#ffffff", stroke=False, rotate=-35)
    for a in range(0, 360, 45):
        x, y = 60 + 33 * math.cos(math.radians(a)), 70 + 33 * math.sin(math.radians(a))
        circle(s, x, y, 2.4, "#59616b", stroke=False)
    line(s, 68, 76, 80, 90, "#59616b", 2)


def _statue(s):
    rect(s, 28, 96, 64, 16, "#8a5a30", r=4)
    ellipse(s, 60, 78, 22, 20, "#ffc83a")
    for side in (-1, 1):
        circle(s, 60 + side * 16, 36, 9, "#ffc83a")
    circle(s, 60, 50, 18, "#ffc83a")
    ellipse(s, 50, 42, 6, 4, "#fff0a0", stroke=False, rotate=-25)
    circle(s, 54, 50, 2.5, "#b07a20", stroke=False)
    circle(s, 66, 50, 2.5, "#b07a20", stroke=False)
    sparkle(s, 92, 36, 8)


def _cape(s):
    path(s, "M40 30 L80 30 Q100 70 102 108 Q60 118 18 108 Q20 70 40 30 Z", fill="#d0342c")
    path(s, "M60 34 L58 108 M46 40 Q38 74 34 108 M74 40 Q84 74 88 108", stroke=dark("#d0342c", 0.25), width=2.5)
    rect(s, 34, 24, 52, 12, "#ffc83a", r=5)
    circle(s, 60, 30, 6, "#e8503a", width=1.8)


def _compass(s):
    circle(s, 60, 70, 40, "#b07a48")
    circle(s, 60, 70, 32, "#fff3d6", width=s.sw * 0.8)
    poly(s, [(60, 42), (68, 70), (60, 98), (52, 70)], "#e8503a")
    poly(s, [(60, 70), (68, 70), (60, 98), (52, 70)], "#3f8fe0", stroke=False)
    circle(s, 60, 70, 4, "#ffc83a", width=1.5)
    rect(s, 54, 22, 12, 10, "#ffc83a", r=3)


def _seal(s):
    rect(s, 26, 74, 68, 34, "#5fc08a", r=6)
    rect(s, 26, 74, 68, 8, light("#5fc08a", 0.4), r=4, stroke=False)
    ellipse(s, 60, 62, 26, 16, "#5fc08a")
    for side in (-1, 1):
        circle(s, 60 + side * 14, 40, 8, "#5fc08a")
    circle(s, 60, 52, 15, "#7ad8a0")
    ellipse(s, 48, 58, 8, 4, "#c0f0d0", stroke=False, rotate=-20)
    rect(s, 40, 104, 40, 8, "#d0342c", r=2, stroke=False)
    sparkle(s, 92, 34, 8)


SOUVENIRS = {"collection_1001": _gong, "collection_1002": _wristguard, "collection_1003": _token,
             "collection_1004": _signboard, "collection_1005": _club, "collection_1006": _abacus,
             "collection_1007": _fan, "collection_1008": _mirror, "collection_1009": _statue,
             "collection_1010": _cape, "collection_1011": _compass, "collection_1012": _seal}


def souvenir_card(icon, grade_colour):
    svg = Svg(120, 160)
    rect(svg, 4, 6, 112, 150, dark(grade_colour, 0.3), r=14)
    rect(svg, 4, 4, 112, 148, grade_colour, r=14)
    rect(svg, 12, 12, 96, 132, "#fff3d6", r=8, stroke=False)
    rect(svg, 12, 12, 96, 132, svg.radial([(0, "#ffffff", 1), (100, light(grade_colour, 0.6), 1)], 50, 40, 70),
         r=8, stroke=False)
    group(svg, "translate(0 8)", lambda s: (shadow(s, 60, 114, 34), SOUVENIRS[icon](s)))
    for x in (30, 60, 90):
        circle(svg, x, 140, 3, dark(grade_colour, 0.2), stroke=False)
    return svg


POOL_METALS = {1: "#d9824a", 2: "#cfd8e0", 3: "#ffc83a"}
POOL_SKIES = {1: ("#ffe3c4", "#ffb27a"), 2: ("#dcefff", "#86c2f0"), 3: ("#fff0b8", "#ff9a2e")}


def pool_picture(pool_id):
    """A chest of the pool's metal, open, coins and a burst of light coming out."""
    svg = Svg(320, 200, unit=1.2)
    top, bottom = POOL_SKIES[pool_id]
    metal = POOL_METALS[pool_id]
    rect(svg, 0, 0, 320, 200, svg.gradient([(0, top), (100, bottom)]), r=18, stroke=False)
    for i in range(14):
        a, b = math.radians(-180 + i * 13), math.radians(-174 + i * 13)
        path(svg, "M160 120 L%s %s L%s %s Z" % (fmt(160 + 300 * math.cos(a)), fmt(120 + 300 * math.sin(a)),
                                              fmt(160 + 300 * math.cos(b)), fmt(120 + 300 * math.sin(b))),
             fill="#ffffff", stroke=False, opacity=0.35)
    shadow(svg, 160, 186, 100, 12)
    path(svg, "M84 96 L96 46 Q160 26 224 46 L236 96 Z", fill=dark("#b07a48", 0.1))
    rect(svg, 84, 96, 152, 84, "#b07a48", r=10)
    for x in (84, 224):
        rect(svg, x, 96, 12, 84, metal, r=3)
    rect(svg, 84, 96, 152, 14, metal, r=4)
    rect(svg, 148, 106, 24, 30, metal, r=5)
    mouse_mark(svg, 160, 124, 5, dark(metal, 0.3))
    ellipse(svg, 160, 96, 70, 12, "#ffe9a0", stroke=False)
    for x, y, r in ((128, 84, 13), (160, 76, 15), (192, 86, 12), (144, 64, 11), (178, 60, 10)):
        coin(svg, x, y, r, "#ffc83a", mark="star")
    for k in range(pool_id + 1):
        sparkle(svg, 40 + k * 70, 36 + (k % 2) * 30, 12 + pool_id * 2, "#ffffff")
    if pool_id >= 2:
        for x, y, c in ((102, 70, "#3fa9f5"), (220, 70, "#b15cff")):
            poly(svg, [(x - 9, y), (x, y - 11), (x + 9, y), (x, y + 12)], c)
    if pool_id == 3:
        star(svg, 160, 34, 18, "#ffc83a")
    rect(svg, 0, 0, 320, 200, "none", r=18, width=5)
    return svg
