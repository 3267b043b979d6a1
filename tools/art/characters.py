# Who the mice are: the looks of the seven soldier kinds (gear grows with rank, from street
# thug to the king's guard), the trained mice by star and skin, and the two guide characters,
# with the portrait and battle-frame layouts that place the body on each canvas.

from mouse import draw_mouse, pose
from svgkit import Svg, circle, dark, fmt, group, light, path, sparkle, star

SOLDIERS = {
    1001: {"fur": "#a89a8c", "headband": "#e8503a", "outfit": "tank", "outfitColor": "#f4f0e6",
           "plaster": True, "bulk": 0.92, "accent": "#e8d5b5"},
    1002: {"fur": "#9a6a3f", "headband": "#3f8fe0", "outfit": "vest", "outfitColor": "#5a7d3a",
           "weapon": "club", "bulk": 1.08, "accent": "#c8e0a8"},
    1003: {"fur": "#6f6a78", "headband": "#b15cff", "mask": "#2f2a38", "scarf": "#b15cff",
           "weapon": "knife", "bulk": 0.95, "accent": "#d9c2f2"},
    1004: {"fur": "#c8a27a", "hat": "helmet", "outfit": "armor", "outfitColor": "#a9b4bf",
           "shield": "#8e99a6", "bulk": 1.1, "accent": "#c5d3de"},
    1005: {"fur": "#d98a4a", "hat": "brim", "hatColor": "#5a3d2b", "outfit": "coat", "outfitColor": "#3f6fa0",
           "weapon": "gun", "bulk": 1.0, "accent": "#b8d6f0"},
    1006: {"fur": "#efe6da", "belly": "#ffffff", "headband": "#e8503a", "gloves": "#e8503a", "scar": True,
           "belt": "#ffc83a", "buckle": "#ffe07a", "outfit": "none", "bulk": 1.18, "accent": "#ffd0b0"},
    1007: {"fur": "#4a4350", "hat": "helmet", "hatColor": "#ffc83a", "plume": "#e8503a", "outfit": "goldarmor",
           "outfitColor": "#ffc83a", "cape": "#d0342c", "weapon": "spear", "bulk": 1.12, "accent": "#ffe6a0",
           "portrait": (1.0, 148)},  # drawn a little smaller, so the plume stays on the picture
}

# Trained mice: one look per star, plainer at one star and grander at five.
MOUSE_STARS = {
    1: {"fur": "#b7aca0", "bulk": 0.9, "bg": "#e3ddd5"},
    2: {"fur": "#a87850", "headband": "#3fa9f5", "bulk": 0.95, "bg": "#cde6f7"},
    3: {"fur": "#f2ece4", "belly": "#ffffff", "headband": "#2fb5a5", "gloves": "#3fa9f5", "bulk": 1.0,
        "bg": "#d4f0ec"},
    4: {"fur": "#e0a43a", "headband": "#b15cff", "gloves": "#b15cff", "belt": "#ffc83a", "buckle": "#ffe07a",
        "outfit": "none", "bulk": 1.06, "bg": "#ead7ff", "rays": "#b15cff"},
    5: {"fur": "#5a4a7a", "belly": "#d8c8f0", "ear": "#ffb0d0", "hat": "crown", "gloves": "#ff4b4b",
        "cape": "#ff4b4b", "belt": "#ffc83a", "buckle": "#ffe07a", "outfit": "none", "bulk": 1.1,
        "bg": "#ffe0c0", "rays": "#ff9a2e", "sparkles": True},
}

# Skins a mouse is born with ("mouse_01" … "mouse_09"): fur, markings and a little accessory.
MOUSE_SKINS = {
    1: {"fur": "#f2ece4", "belly": "#ffffff", "headband": "#ff9fb0", "bg": "#ffe3ea"},
    2: {"fur": "#a89a8c", "bg": "#e3ddd5"},
    3: {"fur": "#9a6a3f", "patch": "#6e4526", "bg": "#f0dcc4"},
    4: {"fur": "#4a4350", "belly": "#b8aec4", "headband": "#ffc83a", "bg": "#dcd6e6"},
    5: {"fur": "#e0a43a", "scarf": "#2fb5a5", "bg": "#fbe6b8"},
    6: {"fur": "#c8c8d0", "patch": "#8a8a96", "headband": "#e8503a", "bg": "#dfe4ee"},
    7: {"fur": "#d98a4a", "belly": "#ffe6c8", "scarf": "#3f8fe0", "bg": "#f9d9bf"},
    8: {"fur": "#6f6a78", "mask": "#2f2a38", "bg": "#d8d2e0"},
    9: {"fur": "#efe0c8", "patch": "#c89a6a", "scarf": "#e8503a", "ear": "#ffb0c0", "bg": "#f7ecd8"},
}

ROLES = {
    "role_advisor": {"fur": "#b9b0a6", "belly": "#ece6de", "hat": "scholar", "glasses": "round",
                     "beard": "#f4f0ea", "outfit": "robe", "outfitColor": "#2f8f86", "lapel": "#f4e6c8",
                     "weapon": "fan", "bulk": 1.0},
    "role_boss": {"fur": "#6a5a50", "hat": "fedora", "glasses": "shades", "outfit": "suit",
                  "outfitColor": "#3b3a48", "lapel": "#f4f0ea", "chain": True, "scar": True, "bulk": 1.15},
}


def _backdrop(svg, w, h, look):
    bg = look.get("bg", look.get("accent", "#fff3d6"))
    circle(svg, w / 2, h / 2, w * 0.46, bg, stroke=False)
    if look.get("rays"):
        import math
        for i in range(12):
            a = math.radians(i * 30)
            b = math.radians(i * 30 + 12)
            cx, cy, r = w / 2, h / 2, w * 0.46
            path(svg, "M%s %s L%s %s L%s %s Z" % tuple(fmt(float(v)) for v in (
                cx, cy, cx + r * math.cos(a), cy + r * math.sin(a), cx + r * math.cos(b), cy + r * math.sin(b))),
                fill=light(look["rays"], 0.55), stroke=False, opacity=0.8)
    circle(svg, w / 2, h / 2, w * 0.46, "none", width=svg.sw * 0.9, stroke=dark(bg, 0.25))


def portrait(look, expression="smile", eyes="open", size=128):
    """Head and chest in a round backdrop; the feet are below the canvas."""
    svg = Svg(size, size, unit=size / 128.0 * 0.75)
    _backdrop(svg, size, size, look)
    k = size / 128.0
    p = pose(mouth=expression, eyes=eyes, shadow=0, front=(20, -24), back=(-20, -24), weapon=25, tail=False)
    scale, feet = look.get("portrait", (1.2, 150))
    group(svg, "translate(%s %s) scale(%s)" % (fmt(64 * k), fmt(feet * k), fmt(scale * k)),
          lambda s: draw_mouse(s, look, p))
    if look.get("sparkles"):
        for x, y, r in ((22, 30, 7), (104, 24, 6), (108, 92, 5)):
            sparkle(svg, x * k, y * k, r * k, "#fff6c0")
    return svg


def half_body(look, expression, eyes="open"):
    """A guide character, waist up, standing on the dialogue box."""
    svg = Svg(256, 320, unit=1.2)
    p = pose(mouth=expression, eyes=eyes, shadow=0, front=(24, -30), back=(-22, -26), weapon=35, tail=False)
    group(svg, "translate(128 350) scale(2.3)", lambda s: draw_mouse(s, look, p))
    return svg


# Battle frames: the body on a 120×150 canvas, feet at (60, 142). Each entry is a frame name
# suffix and its pose; the templates string them into animations.
FRAME_W, FRAME_H = 120, 150
FIGHT_POSES = {
    "idle_0": pose(),
    "idle_1": pose(squash=0.95, front=(22, -26), back=(-21, -28)),
    "idle_2": pose(dy=-2, squash=1.02, front=(22, -30), back=(-21, -32)),
    "jump_0": pose(squash=0.82, front=(20, -20), back=(-22, -20), eyes="happy", mouth="grin", weapon=40),
    "jump_1": pose(dy=-22, squash=1.06, front=(26, -56), back=(-26, -50), legs="tuck", shadow=0.6,
                   mouth="open", weapon=60),
    "attack_0": pose(lean=-3, front=(-4, -62), back=(-22, -26), weapon=-40, mouth="grit", eyes="wide"),
    "attack_1": pose(lean=4, front=(36, -40), back=(-18, -30), weapon=100, mouth="open", eyes="wide"),
    "hit_0": pose(lean=-6, tilt=-10, front=(14, -46), back=(-28, -44), eyes="squint", mouth="o",
                  weapon=-10, flash=True),
    "death_0": pose(tilt=-38, front=(20, -50), back=(-26, -50), eyes="x", mouth="o", shadow=0.9),
    "death_1": pose(tilt=-84, dy=4, front=(24, -20), back=(-24, -20), eyes="x", mouth="o", legs="flat",
                    shadow=1.2),
}


def fight_frame(look, name):
    svg = Svg(FRAME_W, FRAME_H, unit=0.8)
    p = FIGHT_POSES[name]
    lying = name == "death_1"
    # Falling backwards (to the left) needs room on that side.
    x, y = {"death_0": (74, 142), "death_1": (98, 136)}.get(name, (60, 142))
    scale = 0.86 if lying else 0.92
    group(svg, "translate(%s %s) scale(%s)" % (fmt(x), fmt(y), fmt(scale)), lambda s: draw_mouse(s, look, p))
    if lying:
        for sx, sy in ((22, 80), (38, 68), (54, 78)):
            star(svg, sx, sy, 6, "#ffe07a", width=1.6)
    return svg
