# Item icons on a 128-unit canvas: currencies, draw coins, mouse food, the ad-skip card,
# restoration materials, recruit orders (one emblem per soldier kind), industry deeds (the
# industry's own motif on a deed) and the three boxes. No frame: the item cell adds the grade's.

import math

from places import industry_motif
from svgkit import (Svg, circle, dark, ellipse, group, light, line, path, poly, rect, shadow, sparkle,
                    star)


def mouse_mark(svg, cx, cy, r, fill, stroke=False):
    """The gang's mark: a round mouse head with two ears."""
    for side in (-1, 1):
        circle(svg, cx + side * r * 0.78, cy - r * 0.72, r * 0.5, fill, stroke=stroke)
    circle(svg, cx, cy, r, fill, stroke=stroke)


def coin(svg, cx, cy, r, base, mark="mouse", edge=None):
    edge = edge or dark(base, 0.25)
    ellipse(svg, cx, cy + r * 0.12, r, r, edge)
    circle(svg, cx, cy, r, base)
    circle(svg, cx, cy, r * 0.74, "none", stroke=dark(base, 0.18), width=svg.sw * 0.8)
    if mark == "mouse":
        mouse_mark(svg, cx, cy + r * 0.1, r * 0.36, dark(base, 0.22))
    elif mark == "star":
        star(svg, cx, cy, r * 0.42, dark(base, 0.2), stroke=False)
    elif mark == "hole":
        rect(svg, cx - r * 0.2, cy - r * 0.2, r * 0.4, r * 0.4, dark(base, 0.35), stroke=False)
    ellipse(svg, cx - r * 0.42, cy - r * 0.45, r * 0.25, r * 0.14, light(base, 0.6), stroke=False, rotate=-40)


def money(svg):
    shadow(svg, 64, 112, 46)
    for i, y in enumerate((104, 94, 84)):
        ellipse(svg, 46, y, 30, 11, "#e0a020")
        ellipse(svg, 46, y - 4, 30, 11, "#ffc83a")
    coin(svg, 78, 62, 34, "#ffc83a", mark="star")
    sparkle(svg, 104, 26, 9)


def diamond(svg):
    shadow(svg, 64, 114, 40)
    top, mid, bot = 28, 52, 108
    poly(svg, [(34, top), (94, top), (116, mid), (64, bot), (12, mid)], "#3fa9f5")
    poly(svg, [(34, top), (94, top), (82, mid), (46, mid)], "#8fd3ff", stroke=False)
    poly(svg, [(12, mid), (46, mid), (64, bot)], "#2a86d0", stroke=False)
    poly(svg, [(82, mid), (116, mid), (64, bot)], "#5bbcff", stroke=False)
    poly(svg, [(34, top), (94, top), (116, mid), (64, bot), (12, mid)], "none")
    line(svg, 12, mid, 116, mid, width=svg.sw * 0.6)
    for a, b in (((46, mid), (64, bot)), ((82, mid), (64, bot)), ((34, top), (46, mid)), ((94, top), (82, mid))):
        line(svg, a[0], a[1], b[0], b[1], width=svg.sw * 0.6)
    sparkle(svg, 40, 38, 8)


def fame(svg):
    shadow(svg, 64, 116, 36)
    for side in (-1, 1):
        for i in range(6):
            t = math.radians(24 + i * 24)  # from the bottom up each side of the wreath
            x, y = 64 + side * 42 * math.sin(t), 70 + 42 * math.cos(t)
            ellipse(svg, x, y, 6.5, 12, "#6cc04a", rotate=side * (180 - math.degrees(t)) * -1 + side * 20)
    path(svg, "M44 110 Q64 100 84 110", stroke="#e8503a", width=7)
    star(svg, 64, 64, 30, "#ffc83a")
    star(svg, 58, 58, 11, "#ffe9a0", stroke=False)


def pedestal(svg):
    shadow(svg, 64, 114, 46)
    rect(svg, 20, 84, 88, 24, "#b07a48", r=5)
    rect(svg, 20, 84, 88, 6, "#ffc83a", r=3, stroke=False)
    rect(svg, 30, 52, 68, 34, "#c8905a", r=4)
    rect(svg, 36, 56, 10, 26, light("#c8905a", 0.35), r=3, stroke=False)
    ellipse(svg, 64, 50, 42, 12, "#d0342c")
    ellipse(svg, 52, 46, 14, 4, "#ff7a6a", stroke=False)
    star(svg, 64, 26, 14, "#ffc83a")
    sparkle(svg, 92, 24, 7)


def draw_coin(base):
    def f(svg):
        shadow(svg, 64, 116, 40)
        coin(svg, 64, 62, 46, base, mark="mouse")
        sparkle(svg, 100, 26, 8)
    return f


def mouse_food(svg):
    shadow(svg, 64, 114, 48)
    for x, y in ((40, 58), (54, 50), (70, 52), (84, 58), (48, 64), (64, 60), (80, 64)):
        ellipse(svg, x, y, 8, 6, "#d9a24a", width=svg.sw * 0.6)
    poly(svg, [(70, 20), (104, 46), (66, 50)], "#ffd54a")
    circle(svg, 80, 40, 3.5, "#e0a020", stroke=False)
    path(svg, "M14 64 L114 64 Q110 110 64 110 Q18 110 14 64 Z", fill="#e8503a")
    path(svg, "M22 74 Q64 84 106 74", stroke="#ffffff", width=5)
    ellipse(svg, 38, 90, 9, 5, light("#e8503a", 0.45), stroke=False, rotate=-20)
    mouse_mark(svg, 74, 94, 7, "#ffffff")


def ad_card(svg):
    shadow(svg, 64, 116, 46)
    rect(svg, 14, 26, 100, 76, "#ffc83a", r=12, rotate=-8)
    rect(svg, 22, 34, 84, 60, "#ff9a2e", r=8, stroke=False, rotate=-8)
    poly(svg, [(50, 46), (84, 62), (52, 82)], "#ffffff")
    line(svg, 34, 92, 94, 36, "#e8503a", 9)
    star(svg, 96, 30, 13, "#fff3d6")
    sparkle(svg, 24, 30, 7)


def fragments(svg):
    shadow(svg, 64, 114, 48)
    poly(svg, [(14, 92), (30, 50), (54, 58), (50, 100)], "#b9875a")
    poly(svg, [(58, 96), (66, 36), (96, 28), (92, 70), (76, 100)], "#c89a6a")
    poly(svg, [(88, 100), (100, 74), (118, 86), (110, 106)], "#a8784a")
    path(svg, "M70 52 L84 48 M74 70 L88 64", stroke="#6e4526", width=2.5)
    path(svg, "M26 70 L42 72", stroke="#6e4526", width=2.5)
    ellipse(svg, 76, 42, 7, 3, light("#c89a6a", 0.5), stroke=False, rotate=-15)


def gilt_paint(svg):
    shadow(svg, 60, 114, 44)
    path(svg, "M24 50 L96 50 L90 106 Q60 114 30 106 Z", fill="#8e99a6")
    ellipse(svg, 60, 50, 36, 10, "#ffc83a")
    ellipse(svg, 54, 48, 16, 4, "#fff0a0", stroke=False)
    path(svg, "M36 54 Q38 72 42 74 Q46 72 46 56 Z", fill="#ffc83a", width=svg.sw * 0.8)
    path(svg, "M26 58 Q22 40 36 38", stroke="#59616b", width=4)
    group(svg, "rotate(35 94 40)", lambda s: (rect(s, 88, 4, 12, 44, "#9a6a3f", r=4),
                                            rect(s, 86, 42, 16, 10, "#c8ccd2", r=2),
                                            path(s, "M86 52 L102 52 L98 70 Q94 74 90 70 Z", fill="#ffc83a")))
    sparkle(svg, 22, 30, 8)


# One emblem per soldier kind on its recruit order.
def _order_mark(svg, kind):
    if kind == 1002:
        group(svg, "rotate(30 64 64)", lambda s: (rect(s, 60, 40, 9, 46, "#a8703e", r=4),
                                                ellipse(s, 64, 38, 9, 12, "#8a5a30")))
    elif kind == 1003:
        for a in (-25, 25):
            group(svg, "rotate(%d 64 68)" % a, lambda s: (path(s, "M60 74 L60 42 Q64 32 68 42 L68 74 Z", fill="#dfe7ee"),
                                                         rect(s, 56, 74, 16, 5, "#6b4f8a", r=2)))
    elif kind == 1004:
        path(svg, "M42 44 L86 44 L84 72 Q64 92 44 72 Z", fill="#a9b4bf")
        path(svg, "M50 50 L78 50 L76 70 Q64 82 52 70 Z", fill=light("#a9b4bf", 0.4), stroke=False)
    elif kind == 1005:
        group(svg, "rotate(-35 64 64)", lambda s: (rect(s, 60, 34, 7, 40, "#59616b", r=2),
                                                 rect(s, 58, 70, 11, 20, "#9a6a3f", r=3)))
    elif kind == 1006:
        circle(svg, 64, 62, 16, "#e8503a")
        ellipse(svg, 58, 56, 6, 4, light("#e8503a", 0.5), stroke=False)
        rect(svg, 54, 74, 20, 10, "#fff3d6", r=3)
    elif kind == 1007:
        poly(svg, [(44, 74), (42, 46), (54, 58), (64, 40), (74, 58), (86, 46), (84, 74)], "#ffc83a")
        circle(svg, 64, 64, 4, "#e8503a", width=svg.sw * 0.6)


ORDER_WOOD = {1002: "#c8905a", 1003: "#8e7ab0", 1004: "#8e99a6", 1005: "#5f86b0", 1006: "#d0604a",
              1007: "#d8a030"}


def recruit_order(kind):
    def f(svg):
        shadow(svg, 64, 118, 34)
        wood = ORDER_WOOD[kind]
        path(svg, "M58 14 Q64 4 70 14", stroke="#e8503a", width=4)
        path(svg, "M34 16 L94 16 L102 30 L102 100 L64 116 L26 100 L26 30 Z", fill=wood)
        path(svg, "M40 26 L88 26 L92 34 L92 94 L64 106 L36 94 L36 34 Z", fill=light(wood, 0.3), width=svg.sw * 0.7)
        ellipse(svg, 44, 34, 6, 3, light(wood, 0.7), stroke=False, rotate=-30)
        _order_mark(svg, kind)
        path(svg, "M64 116 L58 126 M64 116 L70 126", stroke="#e8503a", width=4)
    return f


def deed(industry_id):
    def f(svg):
        shadow(svg, 64, 118, 44)
        path(svg, "M22 18 L98 14 L106 104 L30 110 Z", fill="#f6e7c4")
        path(svg, "M22 18 L98 14 L100 24 L24 28 Z", fill="#e6cf9c", stroke=False)
        rect(svg, 14, 10, 92, 12, "#d9b878", r=6, rotate=-3)
        group(svg, "translate(32 30) scale(0.5)", lambda s: industry_motif(s, industry_id))
        for y in (94, 100):
            line(svg, 36, y, 70, y - 1, "#c9a56a", 2.5)
        circle(svg, 90, 94, 13, "#d0342c")
        mouse_mark(svg, 90, 96, 5, "#ff8a7a")
    return f


def red_envelope(svg):
    shadow(svg, 64, 118, 40)
    rect(svg, 28, 14, 72, 98, "#e8503a", r=8)
    path(svg, "M28 40 Q64 66 100 40 L100 26 Q100 14 88 14 L40 14 Q28 14 28 26 Z", fill="#c83a2a")
    circle(svg, 64, 54, 14, "#ffc83a")
    mouse_mark(svg, 64, 56, 5, "#e0a020")
    rect(svg, 36, 22, 8, 3, light("#e8503a", 0.5), stroke=False)
    for x, y in ((44, 90), (64, 96), (84, 90)):
        circle(svg, x, y, 3, "#ffc83a", stroke=False)


def toolbox(svg):
    shadow(svg, 64, 116, 50)
    path(svg, "M44 40 L44 28 L84 28 L84 40", stroke=None, width=7)
    path(svg, "M44 40 L44 28 L84 28 L84 40", stroke="#59616b", width=4)
    rect(svg, 14, 40, 100, 66, "#3f8fe0", r=8)
    rect(svg, 14, 40, 100, 20, "#2f78c8", r=8)
    rect(svg, 56, 54, 16, 12, "#ffc83a", r=2)
    ellipse(svg, 30, 48, 8, 3, light("#3f8fe0", 0.5), stroke=False)
    group(svg, "rotate(-30 96 36)", lambda s: (rect(s, 92, 18, 8, 36, "#a8703e", r=3),
                                            rect(s, 82, 12, 28, 12, "#8e99a6", r=3)))
    fragments_small = [(30, 80), (44, 90), (88, 84)]
    for x, y in fragments_small:
        poly(svg, [(x - 6, y + 6), (x - 2, y - 6), (x + 7, y - 3), (x + 4, y + 7)], "#c89a6a", width=svg.sw * 0.6)


def lucky_bag(svg):
    shadow(svg, 64, 118, 44)
    path(svg, "M42 40 Q14 70 22 98 Q30 116 64 116 Q98 116 106 98 Q114 70 86 40 Z", fill="#d0342c")
    path(svg, "M42 40 Q30 26 40 16 Q52 28 64 22 Q76 28 88 16 Q98 26 86 40 Z", fill="#e8503a")
    rect(svg, 38, 36, 52, 9, "#ffc83a", r=4)
    circle(svg, 64, 80, 20, "#ffc83a")
    mouse_mark(svg, 64, 82, 8, "#e0a020")
    ellipse(svg, 36, 72, 6, 12, light("#d0342c", 0.45), stroke=False, rotate=20)
    coin(svg, 100, 104, 12, "#ffc83a", mark="star")


def item_painter(item_id):
    """How each item of the item table is drawn; None for an id with no picture."""
    fixed = {10001: money, 10002: diamond, 10003: fame, 10004: pedestal, 10005: draw_coin("#d9824a"),
             10006: draw_coin("#cfd8e0"), 10007: draw_coin("#ffc83a"), 10008: mouse_food, 10009: ad_card,
             10101: fragments, 10102: gilt_paint, 10501: red_envelope, 10502: toolbox, 10503: lucky_bag}
    if item_id in fixed:
        return fixed[item_id]
    if 10302 <= item_id <= 10307:
        return recruit_order(item_id - 10302 + 1002)
    if 10401 <= item_id <= 10408:
        return deed(item_id - 10400)
    return None


def item_icon(item_id):
    draw = item_painter(item_id)
    if draw is None:
        raise KeyError("no picture for item %d" % item_id)
    svg = Svg(128, 128)
    draw(svg)
    return svg
