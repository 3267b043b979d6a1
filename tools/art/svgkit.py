# Small SVG building blocks shared by every art module: the house palette, the outline rule,
# colour shading and a few shape helpers. Everything is plain strings, so the written files
# stay readable and editable by hand.

OUTLINE = "#3b2a1a"
LINE = 3.5  # outline width on a 128-unit canvas; scaled by each drawing's own unit

PALETTE = {
    "orange": "#ff9a2e", "gold": "#ffc83a", "cream": "#fff3d6", "teal": "#2fb5a5",
    "blue": "#3fa9f5", "red": "#e8503a", "green": "#6cc04a", "purple": "#b15cff",
    "pink": "#ff9fb0", "brown": "#9a6a3f", "grey": "#9e9e9e", "white": "#ffffff",
}


def _rgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return "#" + "".join("%02x" % max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    """Colour between a and b (t = 0 gives a)."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex([x + (y - x) * t for x, y in zip(ra, rb)])


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


def dark(c, t=0.25):
    return mix(c, "#2a1a10", t)


def fmt(v):
    return ("%.2f" % v).rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), fmt(v)))
    return " ".join(out)


class Svg:
    """One document: a viewBox, gradient definitions and body elements in drawing order."""

    def __init__(self, w, h, unit=1.0):
        self.w, self.h = w, h
        self.unit = unit  # outline scale: 1.0 means the 128-unit rule
        self.defs = []
        self.body = []
        self._ids = 0
        self.out = None  # (w, h) of the written viewBox when it differs from the drawing's

    def fit(self, w, h):
        """Writes the document on a w×h viewBox (its drawn size), scaling the drawing to it."""
        if (w, h) != (self.w, self.h):
            self.out = (w, h)

    @property
    def sw(self):
        return LINE * self.unit

    def add(self, element):
        self.body.append(element)
        return self

    def gradient(self, stops, x1=0, y1=0, x2=0, y2=100):
        """A vertical (by default) linear gradient with ends in percent; returns its fill."""
        self._ids += 1
        gid = "g%d" % self._ids
        s = "".join('<stop offset="%s%%" stop-color="%s"/>' % (fmt(o), c) for o, c in stops)
        self.defs.append('<linearGradient id="%s" x1="%s%%" y1="%s%%" x2="%s%%" y2="%s%%">%s</linearGradient>'
                         % (gid, x1, y1, x2, y2, s))
        return "url(#%s)" % gid

    def radial(self, stops, cx=50, cy=50, r=50):
        self._ids += 1
        gid = "g%d" % self._ids
        s = "".join('<stop offset="%s%%" stop-color="%s" stop-opacity="%s"/>'
                    % (fmt(o), c, fmt(a)) for o, c, a in stops)
        self.defs.append('<radialGradient id="%s" cx="%s%%" cy="%s%%" r="%s%%">%s</radialGradient>'
                         % (gid, cx, cy, r, s))
        return "url(#%s)" % gid

    def text(self):
        w, h = self.out or (self.w, self.h)
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n'
                % (fmt(w), fmt(h), fmt(w), fmt(h)))
        defs = "<defs>\n" + "\n".join(self.defs) + "\n</defs>\n" if self.defs else ""
        body = "\n".join(self.body)
        if self.out:
            body = '<g transform="scale(%s %s)">\n%s\n</g>' % (fmt(w / self.w), fmt(h / self.h), body)
        return head + defs + body + "\n</svg>\n"


def stroke_kw(svg, stroke, width):
    if stroke is False:
        return {}
    return {"stroke": stroke or OUTLINE, "stroke_width": width if width is not None else svg.sw,
            "stroke_linejoin": "round", "stroke_linecap": "round"}


def circle(svg, cx, cy, r, fill, stroke=None, width=None, opacity=None):
    return svg.add("<circle %s/>" % attrs(cx=cx, cy=cy, r=r, fill=fill, opacity=opacity,
                                          **stroke_kw(svg, stroke, width)))


def ellipse(svg, cx, cy, rx, ry, fill, stroke=None, width=None, opacity=None, rotate=None):
    tr = "rotate(%s %s %s)" % (fmt(rotate), fmt(cx), fmt(cy)) if rotate else None
    return svg.add("<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, opacity=opacity,
                                           transform=tr, **stroke_kw(svg, stroke, width)))


def rect(svg, x, y, w, h, fill, r=0, stroke=None, width=None, opacity=None, rotate=None):
    tr = "rotate(%s %s %s)" % (fmt(rotate), fmt(x + w / 2), fmt(y + h / 2)) if rotate else None
    return svg.add("<rect %s/>" % attrs(x=x, y=y, width=w, height=h, rx=r if r else None, fill=fill,
                                        opacity=opacity, transform=tr, **stroke_kw(svg, stroke, width)))


def path(svg, d, fill="none", stroke=None, width=None, opacity=None, transform=None):
    return svg.add("<path %s/>" % attrs(d=d, fill=fill, opacity=opacity, transform=transform,
                                        **stroke_kw(svg, stroke, width)))


def poly(svg, points, fill, stroke=None, width=None, opacity=None):
    pts = " ".join("%s,%s" % (fmt(float(x)), fmt(float(y))) for x, y in points)
    return svg.add("<polygon %s/>" % attrs(points=pts, fill=fill, opacity=opacity,
                                           **stroke_kw(svg, stroke, width)))


def line(svg, x1, y1, x2, y2, color=None, width=None, opacity=None):
    return svg.add("<line %s/>" % attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=color or OUTLINE,
                                        stroke_width=width if width is not None else svg.sw,
                                        stroke_linecap="round", opacity=opacity))


def group(svg, transform, draw):
    """Draws `draw(svg)` inside a <g transform>."""
    svg.add('<g transform="%s">' % transform)
    draw(svg)
    svg.add("</g>")


def shadow(svg, cx, cy, rx, ry=None, opacity=0.22):
    """The soft ground shadow under characters and objects: a flat dark ellipse."""
    return ellipse(svg, cx, cy, rx, ry if ry is not None else rx * 0.28, "#2a1a10", stroke=False,
                   opacity=opacity)


def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    import math
    pts = []
    for i in range(n * 2):
        a = math.radians(turn + i * 180.0 / n)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(svg, cx, cy, r, fill, inner=0.45, n=5, stroke=None, width=None, turn=-90):
    return poly(svg, star_points(cx, cy, r, r * inner, n, turn), fill, stroke, width)


def sparkle(svg, cx, cy, r, fill="#ffffff", opacity=0.9):
    """A four-pointed glint, no outline."""
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(float(v)) for v in (
        cx, cy - r, cx, cy, cx + r, cy, cx, cy, cx, cy + r, cx, cy, cx - r, cy, cx, cy, cx, cy - r))
    return path(svg, d, fill=fill, stroke=False, opacity=opacity)


def blob(svg, cx, cy, rx, ry, base, stroke=None, hl=True, shade=True):
    """The house fill rule on an ellipse: flat base, one darker shade, one lighter highlight."""
    ellipse(svg, cx, cy, rx, ry, base, stroke=stroke)
    if shade:
        path(svg, "M%s %s A%s %s 0 0 0 %s %s A%s %s 0 0 1 %s %s Z" % tuple(fmt(float(v)) for v in (
            cx - rx * 0.92, cy + ry * 0.2, rx, ry, cx + rx * 0.92, cy + ry * 0.2,
            rx * 1.1, ry * 0.9, cx - rx * 0.92, cy + ry * 0.2)), fill=dark(base, 0.18), stroke=False)
    if hl:
        ellipse(svg, cx - rx * 0.35, cy - ry * 0.45, rx * 0.32, ry * 0.18, light(base, 0.55), stroke=False,
                rotate=-20)


def write(path_, svg):
    import os
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, "w", encoding="utf-8") as f:
        f.write(svg.text())
