# Battle effects: the brawl cloud the fighters jump into each turn (a puff that grows, churns
# with fists and stars poking out, and drifts apart) and the hit spark.

import math

from svgkit import Svg, circle, ellipse, fmt, group, path, shadow, sparkle, star

CLOUD = "#f4efe6"
CLOUD_SHADE = "#d8cfc2"

# Puffs of each cloud frame as (x, y, r) on a 240×180 canvas; frame 4 drifts apart.
_BIG = [(120 + (x - 120) * 0.85, 108 + (y - 108) * 0.85, r * 0.85) for x, y, r in (
    (64, 104, 40), (104, 80, 46), (150, 78, 44), (186, 104, 38), (120, 118, 46), (78, 130, 30), (170, 132, 30))]


def _puffs(svg, puffs, opacity=None):
    for x, y, r in puffs:
        circle(svg, x, y + 5, r, CLOUD_SHADE, opacity=opacity)
    for x, y, r in puffs:
        circle(svg, x, y, r, CLOUD, stroke=False, opacity=opacity)
    for x, y, r in puffs:
        ellipse(svg, x - r * 0.3, y - r * 0.4, r * 0.35, r * 0.2, "#ffffff", stroke=False, opacity=opacity)


def _fist(svg, x, y, angle, colour="#a89a8c"):
    def draw(s):
        path(s, "M0 0 L-22 0", stroke="#3b2a1a", width=14)
        path(s, "M0 0 L-22 0", stroke=colour, width=8)
        circle(s, 4, 0, 10, colour)
        path(s, "M6 -6 L6 6", stroke="#3b2a1a", width=1.6)
    group(svg, "translate(%s %s) rotate(%s)" % (fmt(x), fmt(y), fmt(angle)), draw)


def _foot(svg, x, y, angle):
    def draw(s):
        path(s, "M0 0 L-20 0", stroke="#3b2a1a", width=13)
        path(s, "M0 0 L-20 0", stroke="#9a6a3f", width=7)
        ellipse(s, 6, 0, 11, 7, "#9a6a3f")
    group(svg, "translate(%s %s) rotate(%s)" % (fmt(x), fmt(y), fmt(angle)), draw)


def fumes_frame(index):
    svg = Svg(240, 180, unit=0.9)
    if index == 0:
        shadow(svg, 120, 162, 50, 9)
        _puffs(svg, [(104, 118, 26), (136, 112, 30), (120, 132, 22)])
        sparkle(svg, 170, 90, 10)
    elif index == 1:
        shadow(svg, 120, 164, 80, 12)
        _puffs(svg, [(84, 112, 32), (120, 96, 38), (158, 110, 34), (120, 128, 34)])
        star(svg, 60, 70, 12, "#ffc83a", width=2)
    elif index in (2, 3):
        shadow(svg, 120, 166, 104, 14)
        flip = index == 3
        if flip:
            _fist(svg, 22, 76, 195)
            _foot(svg, 212, 144, 25)
            _fist(svg, 150, 22, -70, "#4a4350")
        else:
            _fist(svg, 220, 80, -15)
            _foot(svg, 24, 140, 160)
            _fist(svg, 96, 22, -105, "#d98a4a")
        _puffs(svg, _BIG)
        for k, (x, y, r) in enumerate(((40, 44, 14), (196, 34, 12), (120, 20, 10)) if not flip
                                      else ((70, 28, 12), (180, 46, 14), (22, 110, 10))):
            star(svg, x, y, r, "#ffc83a" if k != 1 else "#ff9a2e", width=2)
        for x, y in ((86, 98), (150, 102)) if not flip else ((100, 104), (140, 92)):
            path(svg, "M%s %s q6 -10 12 0 q6 10 12 0" % (fmt(x), fmt(y)), stroke="#3b2a1a", width=2.4)
    elif index == 4:
        shadow(svg, 120, 166, 90, 10, opacity=0.12)
        drift = [(x + (x - 120) * 0.35, y - 16 + (y - 100) * 0.2, r * 0.7) for x, y, r in _BIG]
        _puffs(svg, drift, opacity=0.75)
        for x, y in ((40, 60), (200, 54)):
            sparkle(svg, x, y, 8)
    return svg


def hit_frame(index):
    """A sharp orange spark: small and bright, full, then a thin ring as it fades."""
    svg = Svg(128, 128, unit=0.9)
    if index == 0:
        star(svg, 64, 64, 30, "#ffc83a", inner=0.4, n=8)
        circle(svg, 64, 64, 10, "#ffffff", stroke=False)
    elif index == 1:
        star(svg, 64, 64, 56, "#ff9a2e", inner=0.42, n=8, turn=-67)
        star(svg, 64, 64, 36, "#ffe07a", inner=0.45, n=8, stroke=False)
        circle(svg, 64, 64, 14, "#ffffff", stroke=False)
        for a in range(0, 360, 60):
            x, y = 64 + 52 * math.cos(math.radians(a + 20)), 64 + 52 * math.sin(math.radians(a + 20))
            circle(svg, x, y, 4, "#ffe07a", width=1.5)
    else:
        circle(svg, 64, 64, 50, "none", stroke="#ff9a2e", width=6, opacity=0.8)
        for a in range(0, 360, 45):
            x, y = 64 + 46 * math.cos(math.radians(a)), 64 + 46 * math.sin(math.radians(a))
            sparkle(svg, x, y, 7, "#ffe07a", opacity=0.8)
    return svg

