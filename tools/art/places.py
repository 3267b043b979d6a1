# The gang's business: a motif per industry (also printed small on its deed), the industry
# emblems (the motif on a badge in the industry's colour) and the eight trade goods.

from svgkit import (Svg, circle, dark, ellipse, group, light, line, path, poly, rect, shadow, sparkle, star)


def _snack_stall(s):
    rect(s, 24, 62, 80, 40, "#c8905a", r=4)
    rect(s, 30, 68, 30, 10, light("#c8905a", 0.35), r=2, stroke=False)
    for x in (30, 98):
        rect(s, x - 3, 40, 6, 24, "#8a5a30")
    path(s, "M18 30 L110 30 L104 46 L24 46 Z", fill="#e8503a")
    for x in (36, 64, 92):
        path(s, "M%d 30 L%d 46 L%d 46 L%d 30 Z" % (x - 6, x - 8, x + 6, x + 8), fill="#fff3d6", stroke=False)
    path(s, "M18 30 L110 30 L104 46 L24 46 Z", fill="none")
    ellipse(s, 50, 58, 7, 13, "#ffd54a", rotate=-30)
    ellipse(s, 74, 58, 7, 13, "#ffd54a", rotate=25)
    for x in (40, 88):
        circle(s, x, 106, 7, "#59616b")


def _cheese(s):
    path(s, "M18 78 L78 40 L110 70 L110 100 L18 100 Z", fill="#ffc83a")
    path(s, "M18 78 L78 40 L110 70 Z", fill="#ffe07a")
    for x, y, r in ((40, 88, 6), (66, 84, 8), (92, 90, 5), (84, 64, 5)):
        circle(s, x, y, r, "#e0a020", stroke=False)
    path(s, "M18 78 L110 70", fill="none", width=s.sw * 0.7)


def _casino(s):
    for cx, cy, a, c in ((46, 72, -12, "#ffffff"), (84, 60, 14, "#e8503a")):
        group(s, "rotate(%d %d %d)" % (a, cx, cy), lambda g, cx=cx, cy=cy, c=c: (
            rect(g, cx - 24, cy - 24, 48, 48, c, r=9),
            rect(g, cx - 20, cy - 20, 16, 8, light(c, 0.6), r=3, stroke=False)))
    dots_w = ((46, 72), (36, 62), (56, 82))
    for x, y in dots_w:
        circle(s, x, y, 4.5, "#3b2a1a", stroke=False)
    for x, y in ((76, 52), (92, 52), (76, 68), (92, 68)):
        circle(s, x, y, 4, "#ffffff", stroke=False)


def _escort(s):
    line(s, 34, 110, 34, 16, "#8a5a30", 6)
    path(s, "M37 20 L100 30 L76 48 L100 66 L37 72 Z", fill="#e8503a")
    circle(s, 62, 46, 12, "#ffc83a")
    star(s, 62, 46, 7, "#e8503a", stroke=False)
    rect(s, 50, 88, 56, 22, "#9a6a3f", r=4)
    rect(s, 74, 86, 8, 26, "#ffc83a", r=2)


def _dock(s):
    rect(s, 14, 70, 40, 36, "#c8905a", r=3)
    path(s, "M14 70 L54 106 M54 70 L14 106", stroke="#8a5a30", width=3)
    rect(s, 44, 44, 34, 30, "#b07a48", r=3)
    path(s, "M44 59 L78 59", stroke="#8a5a30", width=3)
    circle(s, 96, 40, 8, "none", width=5, stroke="#3b2a1a")
    circle(s, 96, 40, 8, "none", width=2.5, stroke="#8e99a6")
    line(s, 96, 48, 96, 104, "#3b2a1a", 9)
    line(s, 96, 48, 96, 104, "#8e99a6", 5)
    path(s, "M74 86 Q78 108 96 108 Q114 108 118 86", stroke="#3b2a1a", width=9)
    path(s, "M74 86 Q78 108 96 108 Q114 108 118 86", stroke="#8e99a6", width=5)
    line(s, 84, 62, 108, 62, "#3b2a1a", 8)
    line(s, 84, 62, 108, 62, "#8e99a6", 4)


def _nightclub(s):
    rect(s, 16, 18, 96, 92, "#2a2250", r=14)
    path(s, "M36 34 L76 34 L56 62 Z", stroke="#ff4fa8", width=6)
    line(s, 56, 62, 56, 88, "#ff4fa8", 5)
    line(s, 44, 90, 68, 90, "#ff4fa8", 5)
    circle(s, 70, 38, 5, "#5ff0e0", stroke=False)
    path(s, "M86 82 L86 50 L100 46 L100 76", stroke="#5ff0e0", width=4.5, fill="none")
    ellipse(s, 81, 82, 6, 5, "#5ff0e0", stroke=False)
    ellipse(s, 95, 77, 6, 5, "#5ff0e0", stroke=False)
    for x, y in ((28, 98), (100, 26), (34, 26)):
        sparkle(s, x, y, 5, "#ffe07a")


def _bank(s):
    rect(s, 18, 24, 92, 84, "#8e99a6", r=10)
    rect(s, 26, 32, 76, 68, "#6f7a88", r=6, stroke=False)
    circle(s, 64, 66, 26, "#a9b4bf")
    circle(s, 64, 66, 10, "#59616b")
    for a in (0, 60, 120):
        group(s, "rotate(%d 64 66)" % a, lambda g: line(g, 64, 44, 64, 88, "#59616b", 4))
    circle(s, 64, 66, 6, "#ffc83a")
    for x, y in ((24, 108), (40, 112), (100, 110)):
        ellipse(s, x, y, 10, 5, "#ffc83a")


def _guild(s):
    poly(s, [(14, 46), (64, 14), (114, 46)], "#d0342c")
    rect(s, 18, 46, 92, 10, "#ffc83a", r=2)
    for x in (28, 50, 78, 100):
        rect(s, x - 5, 56, 10, 40, "#fff3d6")
    rect(s, 12, 96, 104, 14, "#c8905a", r=3)
    circle(s, 64, 34, 9, "#ffc83a")
    for side in (-1, 1):
        circle(s, 64 + side * 7, 27, 4.5, "#ffc83a", width=s.sw * 0.6)
    rect(s, 56, 70, 16, 26, "#8a5a30", r=6)


MOTIFS = {1: _snack_stall, 2: _cheese, 3: _casino, 4: _escort, 5: _dock, 6: _nightclub, 7: _bank, 8: _guild}
INDUSTRY_COLOURS = {1: "#ff9a2e", 2: "#ffd54a", 3: "#6cc04a", 4: "#e8503a", 5: "#3fa9f5", 6: "#b15cff",
                    7: "#2fb5a5", 8: "#ffc83a"}


def industry_motif(svg, industry_id):
    MOTIFS[industry_id](svg)


def industry_emblem(industry_id):
    svg = Svg(128, 128)
    base = INDUSTRY_COLOURS[industry_id]
    shadow(svg, 64, 120, 48, 6)
    rect(svg, 6, 8, 116, 110, dark(base, 0.2), r=26)
    rect(svg, 6, 4, 116, 108, base, r=26)
    rect(svg, 14, 10, 100, 94, light(base, 0.55), r=20, stroke=False)
    ellipse(svg, 30, 16, 12, 4, "#ffffff", stroke=False, opacity=0.7)
    group(svg, "translate(12 9) scale(0.81)", lambda s: industry_motif(s, industry_id))
    return svg


def _g_cheese(s):
    _cheese(s)


def _g_seeds(s):
    # A sunflower head behind a little heap of striped seeds.
    for i in range(12):
        group(s, "rotate(%d 70 46)" % (i * 30), lambda g: ellipse(g, 70, 18, 7, 14, "#ffc83a", width=g.sw * 0.7))
    circle(s, 70, 46, 19, "#8a5a30")
    for x, y in ((63, 40), (75, 40), (69, 50), (62, 52), (78, 52)):
        circle(s, x, y, 2.2, "#5a3a20", stroke=False)
    for i, (x, y) in enumerate(((34, 96), (52, 100), (70, 98), (88, 96), (44, 82), (62, 84), (80, 82), (54, 70))):
        a = (i * 47) % 90 - 45
        ellipse(s, x, y, 7, 12, "#4a4350", rotate=a)
        ellipse(s, x, y, 2.2, 8, "#f0ead8", stroke=False, rotate=a)


def _g_wine(s):
    path(s, "M50 20 L78 20 L78 34 Q104 46 100 80 Q96 108 64 110 Q32 108 28 80 Q24 46 50 34 Z", fill="#d9b878")
    rect(s, 46, 12, 36, 12, "#8a5a30", r=4)
    rect(s, 40, 58, 48, 30, "#e8503a", r=4)
    circle(s, 64, 73, 8, "#fff3d6", stroke=False)
    ellipse(s, 42, 50, 6, 10, light("#d9b878", 0.5), stroke=False, rotate=20)


def _g_cigar(s):
    for i, y in enumerate((50, 66, 82)):
        rect(s, 18 + i * 4, y, 92 - i * 4, 14, "#8a5a30", r=7)
        rect(s, 86 - i * 2, y, 10, 14, "#e8503a", stroke=False)
        rect(s, 22 + i * 4, y + 3, 30, 3, light("#8a5a30", 0.4), stroke=False)
        circle(s, 108 - i * 0, y + 7, 5, "#c8905a", stroke=False)
    path(s, "M104 44 Q110 30 102 22 Q98 14 104 8", stroke="#c8ccd2", width=3, opacity=0.8)


def _g_silk(s):
    path(s, "M18 46 Q64 30 104 46 L104 96 Q64 80 18 96 Z", fill="#ff8fb0")
    path(s, "M18 46 Q64 30 104 46 L104 56 Q64 42 18 56 Z", fill=light("#ff8fb0", 0.4), stroke=False)
    ellipse(s, 104, 71, 10, 25, "#e06a90")
    ellipse(s, 104, 71, 4, 10, "#b04a6a", stroke=False)
    path(s, "M94 96 Q84 110 60 112", stroke="#ff8fb0", width=8)
    path(s, "M36 66 Q50 62 60 70 Q70 78 84 72", stroke="#ffd54a", width=3)


def _g_spice(s):
    for x, h, c in ((34, 54, "#e8503a"), (64, 66, "#ffc83a"), (94, 50, "#9a6a3f")):
        rect(s, x - 14, 108 - h, 28, h, "#fff3d6", r=5)
        rect(s, x - 14, 108 - h, 28, h * 0.55, c, r=5, stroke=False)
        rect(s, x - 16, 100 - h, 32, 10, "#8a5a30", r=3)
    star(s, 92, 26, 12, "#8a5a30", inner=0.4, n=8)


def _g_vase(s):
    path(s, "M52 14 L76 14 L72 30 Q104 52 96 86 Q90 110 64 112 Q38 110 32 86 Q24 52 56 30 Z", fill="#4a8fd8")
    path(s, "M32 70 Q64 80 96 70 L96 80 Q64 90 32 80 Z", fill="#fff3d6", stroke=False)
    path(s, "M56 30 Q64 36 72 30", stroke="#fff3d6", width=3)
    for x in (46, 64, 82):
        circle(s, x, 55, 5, "#fff3d6", stroke=False)
    ellipse(s, 44, 50, 5, 12, light("#4a8fd8", 0.5), stroke=False, rotate=25)


def _g_jewel(s):
    path(s, "M22 30 Q64 96 106 30", stroke="#ffc83a", width=5)
    for x, y, c in ((34, 50, "#3fa9f5"), (94, 50, "#3fa9f5"), (48, 66, "#6cc04a"), (80, 66, "#6cc04a")):
        circle(s, x, y, 6, c, width=s.sw * 0.7)
    poly(s, [(50, 78), (78, 78), (88, 90), (64, 116), (40, 90)], "#e8503a")
    poly(s, [(50, 78), (78, 78), (70, 90), (58, 90)], "#ff8a7a", stroke=False)
    sparkle(s, 96, 86, 8)


GOODS = {1: _g_cheese, 2: _g_seeds, 3: _g_wine, 4: _g_cigar, 5: _g_silk, 6: _g_spice, 7: _g_vase, 8: _g_jewel}


def goods_icon(goods_id):
    svg = Svg(128, 128)
    shadow(svg, 64, 116, 44)
    GOODS[goods_id](svg)
    return svg
