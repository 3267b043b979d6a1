# Full-screen backgrounds on the 720×1280 design canvas, one per screen. Kept soft and low in
# contrast in the middle band, where the screens put their lists and panels; the detail sits
# at the top and bottom edges.

import math

from items import mouse_mark
from svgkit import (Svg, circle, dark, ellipse, fmt, light, line, path, poly, rect, sparkle, star)

W, H = 720, 1280


def _sky(svg, top, bottom, ground_y, ground, ground2=None):
    # Sky and ground side by side, never one over the other: the SVG renderer's time grows
    # with the area it fills, and these two cover the whole screen.
    rect(svg, 0, 0, W, ground_y, svg.gradient([(0, top), (100, bottom)]), stroke=False)
    rect(svg, 0, ground_y, W, H - ground_y, svg.gradient([(0, ground), (100, ground2 or dark(ground, 0.15))]),
         stroke=False)


def _building(svg, x, y, w, h, wall, roof, windows=True, door=None, awning=None):
    rect(svg, x, y, w, h, wall, width=4)
    rect(svg, x, y, w * 0.18, h, light(wall, 0.15), stroke=False)
    poly(svg, [(x - 14, y), (x + w / 2, y - w * 0.3), (x + w + 14, y)], roof, width=4)
    if windows:
        cols = max(1, int(w // 90))
        for c in range(cols):
            wx = x + (c + 0.5) * w / cols - 22
            for ry in range(int((h - 150) // 120) + 1):
                wy = y + 40 + ry * 120
                if wy + 56 > y + h - 120:
                    break
                rect(svg, wx, wy, 44, 56, "#ffe9a0", r=6, width=4)
                line(svg, wx + 22, wy, wx + 22, wy + 56, width=3)
    if door:
        rect(svg, x + w / 2 - 36, y + h - 110, 72, 110, door, r=10, width=4)
        circle(svg, x + w / 2 + 20, y + h - 56, 5, "#ffc83a", stroke=False)
    if awning:
        for i in range(int(w // 40)):
            c = awning if i % 2 == 0 else "#fff3d6"
            poly(svg, [(x + i * 40, y + h - 150), (x + i * 40 + 40, y + h - 150), (x + i * 40 + 44, y + h - 112),
                       (x + i * 40 - 4, y + h - 112)], c, stroke=False)
        rect(svg, x - 4, y + h - 152, w + 8, 40, "none", width=4)


def _lanterns(svg, y, n=6, colour="#e8503a"):
    path(svg, "M-10 %d Q360 %d 730 %d" % (y, y + 60, y), width=3)
    for i in range(n):
        x = 60 + i * (600 / (n - 1))
        sag = y + 60 * (1 - ((x - 360) / 370) ** 2) - 4
        ellipse(svg, x, sag + 22, 18, 24, colour, width=3)
        rect(svg, x - 9, sag, 18, 6, "#ffc83a", stroke=False)
        ellipse(svg, x - 6, sag + 16, 5, 8, light(colour, 0.4), stroke=False)


def _cobbles(svg, y0, colour):
    for r in range(6):
        y = y0 + 40 + r * 70
        for c in range(9):
            x = (c * 90 + (45 if r % 2 else 0)) % 760 - 20
            ellipse(svg, x, y, 36, 16, light(colour, 0.12), stroke=dark(colour, 0.2), width=3)


def _planks(svg, y0, y1, colour, step=90):
    rect(svg, 0, y0, W, y1 - y0, colour, stroke=False)
    for k in range(int((y1 - y0) // step) + 1):
        line(svg, 0, y0 + k * step, W, y0 + k * step, dark(colour, 0.2), 4)
        for j in range(4):
            x = (j * 200 + (100 if k % 2 else 0)) % 800
            line(svg, x, y0 + k * step, x, y0 + (k + 1) * step, dark(colour, 0.15), 3)


def _banner(svg, x, y, colour):
    rect(svg, x - 50, y - 6, 100, 12, "#8a5a30", r=5)
    path(svg, "M%s %s L%s %s L%s %s L%s %s L%s %s Z" % tuple(fmt(float(v)) for v in (
        x - 40, y, x + 40, y, x + 40, y + 200, x, y + 170, x - 40, y + 200)), fill=colour, width=4)
    mouse_mark(svg, x, y + 90, 18, "#ffc83a")


def _crate(svg, x, y, s, colour="#c8905a"):
    rect(svg, x, y, s, s, colour, r=6, width=4)
    line(svg, x + 8, y + 8, x + s - 8, y + s - 8, dark(colour, 0.25), 5)
    rect(svg, x + 8, y + 8, s - 16, s - 16, "none", stroke=dark(colour, 0.25), width=4)


def bg_login(svg):
    _sky(svg, "#2a2f6a", "#e8806a", 980, "#5a4a5a")
    circle(svg, 560, 200, 70, "#fff3c0", stroke=False)
    circle(svg, 560, 200, 110, "#fff3c0", stroke=False, opacity=0.15)
    for x, y in ((100, 120), (220, 260), (400, 90), (660, 380), (60, 420)):
        sparkle(svg, x, y, 10, "#fff6c0")
    for x, w, h, c in ((-20, 200, 380, "#4a3f6a"), (170, 180, 460, "#54486f"), (540, 200, 420, "#4a3f6a")):
        _building(svg, x, 980 - h, w, h, c, dark(c, 0.25), windows=True)
    _building(svg, 300, 600, 280, 380, "#a8604a", "#d0342c", windows=False, door="#5a3020")
    rect(svg, 330, 640, 220, 70, "#3b2a1a", r=10)
    mouse_mark(svg, 440, 680, 22, "#ffc83a")
    _lanterns(svg, 520, 7, "#ff6a4a")
    _cobbles(svg, 980, "#5a4a5a")


def bg_main(svg):
    _sky(svg, "#8fd3ff", "#fff3d6", 900, "#d9c09a")
    for x, y, r in ((120, 170, 50), (180, 150, 60), (240, 175, 44), (520, 240, 40), (570, 220, 52)):
        circle(svg, x, y, r, "#ffffff", stroke=False, opacity=0.9)
    _building(svg, -30, 420, 220, 480, "#f0c48a", "#c85a3a", awning="#2fb5a5")
    _building(svg, 540, 460, 210, 440, "#bcd4a8", "#5a8a4a", awning="#ff9a2e")
    _building(svg, 190, 330, 340, 570, "#e0785a", "#a8302a", windows=True, door="#6a3a20")
    rect(svg, 250, 360, 220, 80, "#3b2a1a", r=12)
    mouse_mark(svg, 360, 404, 26, "#ffc83a")
    _lanterns(svg, 300, 6)
    _cobbles(svg, 900, "#d9c09a")
    for x in (90, 630):
        rect(svg, x - 30, 860, 60, 60, "#c8905a", r=6, width=4)


def bg_headquarters(svg):
    _planks(svg, 0, 960, "#c89060", step=120)
    _planks(svg, 960, 1280, "#a87040", step=80)
    for x, c in ((140, "#d0342c"), (580, "#3f8fe0")):
        _banner(svg, x, 120, c)
    rect(svg, 250, 140, 220, 150, "#3b2a1a", r=12)
    mouse_mark(svg, 360, 220, 36, "#ffc83a")
    # Weapon rack and a training dummy at the floor line.
    rect(svg, 40, 760, 180, 200, "#8a5a30", width=4)
    for k, x in enumerate((70, 110, 150, 190)):
        line(svg, x, 740, x, 950, ("#a8703e", "#8e99a6", "#a8703e", "#8e99a6")[k], 10)
    ellipse(svg, 600, 780, 50, 60, "#e0c080", width=4)
    circle(svg, 600, 690, 38, "#e0c080", width=4)
    line(svg, 600, 840, 600, 960, "#8a5a30", 12)
    line(svg, 540, 780, 660, 780, "#8a5a30", 10)


def bg_business(svg):
    _sky(svg, "#ffd9a0", "#fff3d6", 860, "#d9b884")
    for i, (c, a) in enumerate((("#f0c48a", "#e8503a"), ("#c8e0a8", "#2fb5a5"), ("#f4d0d8", "#b15cff"))):
        _building(svg, -20 + i * 250, 380 + (i % 2) * 60, 230, 480 - (i % 2) * 60, c, dark(a, 0.1), awning=a)
    for i in range(4):
        x = 40 + i * 170
        rect(svg, x, 900, 140, 90, "#b07a48", r=6, width=4)
        for k in range(3):
            circle(svg, x + 30 + k * 40, 890, 18, ("#ffc83a", "#e8503a", "#6cc04a")[(i + k) % 3], width=3)
    _cobbles(svg, 1000, "#d9b884")


def bg_warehouse(svg):
    _planks(svg, 0, 1000, "#9a7a5a", step=140)
    rect(svg, 0, 1000, W, 280, "#6e5a46", stroke=False)
    for y in (260, 620):
        rect(svg, 20, y, 680, 20, "#6e4526", width=4)
        for k in range(5):
            _crate(svg, 40 + k * 135, y - 110, 110, ("#c8905a", "#b07a48")[k % 2])
    for k in range(3):
        _crate(svg, 60 + k * 220, 900, 120)
    circle(svg, 360, 90, 40, "#ffe9a0", stroke=False, opacity=0.5)


def bg_campaign(svg):
    _sky(svg, "#ff9a6a", "#ffe0b0", 820, "#9a7a62", "#7a5a4a")
    circle(svg, 360, 560, 130, "#ffd27a", stroke=False)
    for i in range(9):
        x = i * 90 - 20
        h = 180 + (i * 53) % 160
        rect(svg, x, 820 - h, 80, h, "#5a4a6a", width=4)
        rect(svg, x + 20, 850 - h, 18, 24, "#ffe07a", stroke=False)
    # The road out of the gang's street towards the city.
    path(svg, "M250 1280 Q330 1040 340 820 L380 820 Q420 1040 470 1280 Z", fill="#d9b884", width=4)
    path(svg, "M360 1270 Q370 1040 360 830", stroke="#fff3d6", width=6, opacity=0.7)
    path(svg, "M0 1100 Q160 1040 250 1080 L250 1280 L0 1280 Z", fill="#6a8a4a", width=4)
    path(svg, "M470 1080 Q580 1030 720 1090 L720 1280 L470 1280 Z", fill="#6a8a4a", width=4)
    for x in (120, 600):
        line(svg, x, 1060, x, 900, "#8a5a30", 8)
        poly(svg, [(x + 4, 900), (x + 80, 920), (x + 4, 950)], "#e8503a", width=3)


def bg_map(svg):
    rect(svg, 0, 0, W, H, "#f2deb0", stroke=False)
    rect(svg, 20, 20, W - 40, H - 40, "none", stroke="#b08a5a", width=8, r=20)
    path(svg, "M0 380 Q200 300 360 420 Q520 540 720 460 L720 0 L0 0 Z", fill="#bfe0c0", stroke=False,
         opacity=0.6)
    path(svg, "M0 980 Q220 900 420 1020 Q560 1100 720 1040 L720 1280 L0 1280 Z", fill="#a8d4f0", stroke=False,
         opacity=0.7)
    pts = [(120, 1100), (260, 960), (200, 780), (420, 700), (560, 560), (400, 400), (520, 220)]
    d = "M%d %d " % pts[0] + " ".join("L%d %d" % p for p in pts[1:])
    path(svg, d, stroke="#c0504a", width=6, opacity=0.8)
    for x, y in pts:
        circle(svg, x, y, 14, "#ffc83a", width=4)
    for x, y in ((600, 900), (100, 500), (620, 360)):
        for k in range(3):
            poly(svg, [(x - 40 + k * 30, y), (x - 20 + k * 30, y - 50), (x + k * 30, y)], "#9ab07a", width=3)
    star(svg, 620, 140, 40, "#ffc83a", n=4, inner=0.3)


def bg_mouse(svg):
    rect(svg, 0, 0, W, H, svg.gradient([(0, "#3a3060"), (100, "#6a4a80")]), stroke=False)
    for x in (180, 540):
        path(svg, "M%d 0 L%d 900 L%d 900 Z" % (x, x - 200, x + 200), fill="#fff6c0", stroke=False, opacity=0.12)
    path(svg, "M-40 1280 L120 840 L600 840 L760 1280 Z", fill="#2fb5a5", width=4)
    path(svg, "M60 1280 L170 900 L550 900 L660 1280 Z", fill=light("#2fb5a5", 0.2), stroke=False)
    for k, y in enumerate((760, 800, 840)):
        line(svg, 100, y, 620, y, ("#e8503a", "#fff3d6", "#3fa9f5")[k], 8)
    for x in (100, 620):
        rect(svg, x - 12, 700, 24, 200, "#ffc83a", width=4)
    for i in range(12):
        circle(svg, 30 + i * 60, 640 + (i % 3) * 10, 26, "#2a2250", stroke=False)


def bg_draw(svg):
    rect(svg, 0, 0, W, H, svg.gradient([(0, "#5a2a6a"), (60, "#c86a4a"), (100, "#ffb24a")]), stroke=False)
    for i in range(18):
        a, b = math.radians(i * 20), math.radians(i * 20 + 9)
        path(svg, "M360 560 L%s %s L%s %s Z" % (fmt(360 + 1400 * math.cos(a)), fmt(560 + 1400 * math.sin(a)),
                                               fmt(360 + 1400 * math.cos(b)), fmt(560 + 1400 * math.sin(b))),
             fill="#ffe9a0", stroke=False, opacity=0.14)
    for x, y in ((100, 200), (620, 160), (80, 760), (640, 820), (360, 120)):
        sparkle(svg, x, y, 22, "#fff6c0")
    for k in range(4):
        ellipse(svg, 360, 1160 + k * 18, 360 - k * 20, 70, ("#8a5a30", "#a8703e", "#c8905a", "#ffc83a")[k],
                stroke=False, opacity=0.6)


def bg_collection(svg):
    _planks(svg, 0, 1040, "#b8805a", step=160)
    for x in (0, 620):
        path(svg, "M%d 0 L%d 0 Q%d 500 %d 1040 L%d 1040 Z" % (x, x + 100, x + 50 if x else x + 60, x + 100, x),
             fill="#c0302a", width=4)
    rect(svg, 0, 1040, W, 240, "#6a3a2a", stroke=False)
    for i in range(3):
        x = 130 + i * 180
        rect(svg, x, 780, 100, 260, "#8a5a30", width=4)
        rect(svg, x - 10, 760, 120, 30, "#ffc83a", width=4)
        rect(svg, x + 10, 660, 80, 100, "#dff4ff", width=4, opacity=0.6)
    rect(svg, 0, 0, W, 60, "#8a3020", stroke=False)


def bg_battle(svg):
    _sky(svg, "#ffb27a", "#ffe0b0", 700, "#c8a27a", "#a8825a")
    for i in range(5):
        x = i * 170 - 40
        _building(svg, x, 330 + (i % 2) * 50, 150, 370 - (i % 2) * 50, ("#d9a07a", "#c88a6a")[i % 2],
                  ("#a8503a", "#8a4a3a")[i % 2])
    _cobbles(svg, 700, "#c8a27a")
    ellipse(svg, 360, 980, 320, 110, "#b8926a", stroke=False, opacity=0.7)
    for x in (40, 660):
        _crate(svg, x - 40, 1120, 80)


BACKGROUNDS = {"bg_login": bg_login, "bg_main": bg_main, "bg_headquarters": bg_headquarters,
               "bg_business": bg_business, "bg_warehouse": bg_warehouse, "bg_campaign": bg_campaign,
               "bg_map": bg_map, "bg_mouse": bg_mouse, "bg_draw": bg_draw, "bg_collection": bg_collection,
               "bg_battle": bg_battle}


def background(name):
    svg = Svg(W, H, unit=1.1)
    BACKGROUNDS[name](svg)
    return svg
