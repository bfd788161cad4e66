#!/usr/bin/env python3
"""Regenerates Tesselon's bitmap resources.

    python3 scripts/make-art.py [--check]

Writes, relative to the repository root:
  resources/qss/psblack/*.png      the 18 style sheet icons (20 x 20)
  resources/Frame/res/frame_N.png  the nine frame masks (black inside,
                                   transparent outside; only alpha is used)
  resources/icons/tesselon.png     the 256 x 256 application icon
  resources/icons/tesselon.ico     the Windows icon (256, 128, 64, 48, 32, 16)
  resources/icons/hicolor/tesselon-N.png
                                   the icon at the sizes desktops look for
                                   (16, 22, 24, 32, 48, 64, 128, 256, 512),
                                   each drawn at its own size
  resources/icons/hicolor/tesselon.svg
                                   the same icon as a scalable drawing

Everything is drawn here from geometry and seeded noise with the Python
standard library alone, so the output is the same on every machine and the
script needs nothing installed. The generated files are committed; run the
script again only after changing the artwork. With --check nothing is
written: the script reports which files differ from what it would write
and exits with status 1 if any does.
"""

import math
import os
import random
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# ---------------------------------------------------------------------------
# PNG and ICO encoding


def png_bytes(width, height, rgba):
    """Encodes 8-bit RGBA pixels (a bytes-like of width*height*4) as PNG."""
    stride = width * 4
    raw = bytearray()
    for y in range(height):
        raw.append(0)  # filter type None; zlib does the rest
        raw += rgba[y * stride:(y + 1) * stride]

    def chunk(kind, data):
        body = kind + data
        return (struct.pack(">I", len(data)) + body
                + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF))

    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def ico_dib(size, rgba):
    """A 32-bit BGRA DIB with its AND mask, as stored inside an .ico file."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0,
                         0, 0, 0, 0, 0)
    pixels = bytearray()
    for y in range(size - 1, -1, -1):  # bottom-up rows
        row = rgba[y * size * 4:(y + 1) * size * 4]
        for x in range(size):
            r, g, b, a = row[x * 4:x * 4 + 4]
            pixels += bytes((b, g, r, a))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for y in range(size - 1, -1, -1):
        line = bytearray(mask_stride)
        for x in range(size):
            if rgba[(y * size + x) * 4 + 3] == 0:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    return header + bytes(pixels) + bytes(mask)


def ico_bytes(images):
    """images: list of (size, rgba). 256 px is stored as PNG, the rest as
    DIBs, which every Windows version and resource compiler reads."""
    entries = []
    for size, rgba in images:
        data = png_bytes(size, size, rgba) if size >= 256 else ico_dib(size, rgba)
        entries.append((size, data))
    out = bytearray(struct.pack("<HHH", 0, 1, len(entries)))
    offset = 6 + 16 * len(entries)
    for size, data in entries:
        dim = 0 if size >= 256 else size
        out += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for _, data in entries:
        out += data
    return bytes(out)


# ---------------------------------------------------------------------------
# Small drawing kit: signed distance functions and an RGBA canvas.
# A distance is negative inside a shape; coverage of a pixel is taken as
# clamp(0.5 - d), which antialiases edges over one pixel.


def clamp01(v):
    return 0.0 if v < 0.0 else 1.0 if v > 1.0 else v


def smoothstep(e0, e1, v):
    t = clamp01((v - e0) / (e1 - e0))
    return t * t * (3.0 - 2.0 * t)


def sd_circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def sd_box(px, py, x0, y0, x1, y1, r=0.0):
    """Rounded rectangle [x0, x1] x [y0, y1] with corner radius r."""
    cx, cy = (x0 + x1) * 0.5, (y0 + y1) * 0.5
    hx, hy = (x1 - x0) * 0.5 - r, (y1 - y0) * 0.5 - r
    qx, qy = abs(px - cx) - hx, abs(py - cy) - hy
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - r


def sd_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = clamp01(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def sd_polyline(px, py, points, width):
    d = min(sd_segment(px, py, *points[i], *points[i + 1])
            for i in range(len(points) - 1))
    return d - width * 0.5


def sd_polygon(px, py, pts):
    """Exact distance to a simple polygon, negative inside."""
    d = float("inf")
    inside = False
    n = len(pts)
    for i in range(n):
        ax, ay = pts[i]
        bx, by = pts[(i + 1) % n]
        d = min(d, sd_segment(px, py, ax, ay, bx, by))
        if (ay > py) != (by > py):
            if px < (bx - ax) * (py - ay) / (by - ay) + ax:
                inside = not inside
    return -d if inside else d


def smin(a, b, k):
    """Smooth union of two distances (rounded joints of width k)."""
    h = clamp01(0.5 + 0.5 * (b - a) / k)
    return b + (a - b) * h - k * h * (1.0 - h)


def hex_color(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


class Canvas:
    """Premultiplied float RGBA canvas, painted with 'over' compositing."""

    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def fill(self, sdf, color, opacity=1.0, samples=1):
        """Paints colour where sdf(x, y) < 0; pixel centres at +0.5.
        samples > 1 supersamples shapes whose distance is only approximate."""
        r, g, b = hex_color(color) if isinstance(color, str) else color
        for y in range(self.h):
            for x in range(self.w):
                if samples == 1:
                    cov = clamp01(0.5 - sdf(x + 0.5, y + 0.5))
                else:
                    cov = 0.0
                    for sy in range(samples):
                        for sx in range(samples):
                            d = sdf(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples)
                            cov += 1.0 if d < 0 else 0.0
                    cov /= samples * samples
                a = cov * opacity
                if a <= 0.0:
                    continue
                p = self.px[y * self.w + x]
                k = 1.0 - a
                p[0] = r * a + p[0] * k
                p[1] = g * a + p[1] * k
                p[2] = b * a + p[2] * k
                p[3] = a + p[3] * k

    def rgba(self):
        out = bytearray()
        for p in self.px:
            a = p[3]
            if a <= 0.0:
                out += b"\0\0\0\0"
                continue
            out += bytes(min(255, int(round(c / a * 255.0))) for c in p[:3])
            out.append(min(255, int(round(a * 255.0))))
        return bytes(out)


# ---------------------------------------------------------------------------
# Style sheet icons, 20 x 20. The style sheet shows check boxes at 13 px and
# radio buttons at 15 px, so strokes are kept thick enough to survive the
# reduction.

ACCENT = "#00BB9E"
ICON = 20


def icon_checkbox(state, disabled):
    c = Canvas(ICON, ICON)
    if disabled:
        rim, face, mark_face, mark = "#5A5A5A", "#2E2E2E", "#555555", "#8C8C8C"
    else:
        rim, face, mark_face, mark = "#9A9A9A", "#3A3A3A", ACCENT, "#FFFFFF"
    outer = lambda x, y: sd_box(x, y, 1, 1, 19, 19, 3.5)
    inner = lambda x, y: sd_box(x, y, 3, 3, 17, 17, 2.0)
    if state == "unchecked":
        c.fill(outer, rim)
        c.fill(inner, face)
        return c
    c.fill(outer, mark_face)
    if state == "checked":
        tick = [(5.0, 10.2), (8.6, 13.8), (15.2, 6.6)]
        c.fill(lambda x, y: sd_polyline(x, y, tick, 2.8), mark)
    else:  # partially checked
        c.fill(lambda x, y: sd_polyline(x, y, [(5.5, 10.0), (14.5, 10.0)], 2.8), mark)
    return c


def icon_radio(checked, disabled):
    c = Canvas(ICON, ICON)
    if disabled:
        rim, face, dot = "#5A5A5A", "#2E2E2E", "#707070"
    else:
        rim, face, dot = (ACCENT if checked else "#9A9A9A"), "#3A3A3A", ACCENT
    c.fill(lambda x, y: sd_circle(x, y, 10, 10, 9.0), rim)
    c.fill(lambda x, y: sd_circle(x, y, 10, 10, 7.0), face)
    if checked:
        c.fill(lambda x, y: sd_circle(x, y, 10, 10, 4.2), dot)
    return c


def rotate_points(points, quarter_turns):
    """Rotates points about the icon centre by multiples of 90 degrees."""
    out = []
    for x, y in points:
        for _ in range(quarter_turns % 4):
            x, y = ICON - y, x
        out.append((x, y))
    return out


def icon_triangle(points_down, turns, color):
    pts = rotate_points(points_down, turns)
    c = Canvas(ICON, ICON)
    # A slightly shrunk triangle, rounded by 0.6 px, keeps the tips soft.
    c.fill(lambda x, y: sd_polygon(x, y, pts) - 0.6, color)
    return c


ARROW_DOWN = [(4.4, 7.0), (15.6, 7.0), (10.0, 13.6)]  # points downwards
BRANCH_DOWN = [(5.8, 7.8), (14.2, 7.8), (10.0, 13.2)]


def icon_chevron(turns):
    pts = rotate_points([(12.2, 5.0), (7.2, 10.0), (12.2, 15.0)], turns)
    c = Canvas(ICON, ICON)
    c.fill(lambda x, y: sd_polyline(x, y, pts, 2.6), "#DCDCDC")
    return c


def style_icons():
    icons = {}
    for state in ("checked", "unchecked", "parcial"):
        icons["checkbox_%s" % state] = icon_checkbox(state, False)
        icons["checkbox_%s_disable" % state] = icon_checkbox(state, True)
    for checked, name in ((True, "checked"), (False, "unchecked")):
        icons["radiobutton_%s" % name] = icon_radio(checked, False)
        icons["radiobutton_%s_disable" % name] = icon_radio(checked, True)
    # Quarter turns are clockwise in screen coordinates (y down).
    icons["add_bottom"] = icon_triangle(ARROW_DOWN, 0, "#DCDCDC")
    icons["add_left"] = icon_triangle(ARROW_DOWN, 1, "#DCDCDC")
    icons["add_top"] = icon_triangle(ARROW_DOWN, 2, "#DCDCDC")
    icons["add_right"] = icon_triangle(ARROW_DOWN, 3, "#DCDCDC")
    icons["branch_open"] = icon_triangle(BRANCH_DOWN, 0, "#B4B4B4")
    icons["branch_close"] = icon_triangle(BRANCH_DOWN, 3, "#B4B4B4")
    icons["calendar_prevmonth"] = icon_chevron(0)
    icons["calendar_nextmonth"] = icon_chevron(2)
    return {name: (ICON, ICON, canvas.rgba()) for name, canvas in icons.items()}


# ---------------------------------------------------------------------------
# Frame masks. Each is a function alpha(x, y) over pixel centres; the mask is
# black with that alpha.


class Noise1:
    """Smooth 1-D value noise in [-1, 1] with a period of `period` cells."""

    def __init__(self, seed, period=4096):
        rng = random.Random(seed)
        self.v = [rng.random() * 2.0 - 1.0 for _ in range(period)]
        self.n = period

    def __call__(self, t):
        i = math.floor(t)
        f = t - i
        f = f * f * (3.0 - 2.0 * f)
        a = self.v[i % self.n]
        b = self.v[(i + 1) % self.n]
        return a + (b - a) * f

    def fbm(self, t, octaves=3):
        total, amp, norm = 0.0, 1.0, 0.0
        for o in range(octaves):
            total += amp * self(t * (2 ** o) + 97.0 * o)
            norm += amp
            amp *= 0.5
        return total / norm


class Noise2:
    """Smooth 2-D value noise in [-1, 1]."""

    def __init__(self, seed, size=256):
        rng = random.Random(seed)
        self.v = [rng.random() * 2.0 - 1.0 for _ in range(size * size)]
        self.n = size

    def __call__(self, x, y):
        n = self.n
        ix, iy = math.floor(x), math.floor(y)
        fx, fy = x - ix, y - iy
        fx = fx * fx * (3.0 - 2.0 * fx)
        fy = fy * fy * (3.0 - 2.0 * fy)
        v = self.v
        a = v[(iy % n) * n + ix % n]
        b = v[(iy % n) * n + (ix + 1) % n]
        c = v[((iy + 1) % n) * n + ix % n]
        d = v[((iy + 1) % n) * n + (ix + 1) % n]
        top = a + (b - a) * fx
        bottom = c + (d - c) * fx
        return top + (bottom - top) * fy


def side_coords(x, y, size):
    """For each of the four sides: (distance into the picture from that
    side, position along it, side index)."""
    return ((y, x, 0), (size - y, size - x, 1), (x, size - y, 2), (size - x, y, 3))


def frame_square(size):
    return lambda x, y: 1.0


def frame_stamp(size):
    """Postage stamp: a sheet with round perforation bites along every edge
    and a thin half-transparent printed line inside."""
    edge, radius, count = 10.0, 9.0, 10
    step = (size - 2 * edge) / count

    def alpha(x, y):
        d = sd_box(x, y, edge, edge, size - edge, size - edge)
        hole = float("inf")
        for along, fixed_pos, horizontal in ((x, edge, True), (x, size - edge, True),
                                             (y, edge, False), (y, size - edge, False)):
            k = min(count, max(0, round((along - edge) / step)))
            c = edge + k * step
            if horizontal:
                hole = min(hole, sd_circle(x, y, c, fixed_pos, radius))
            else:
                hole = min(hole, sd_circle(x, y, fixed_pos, c, radius))
        cov = clamp01(0.5 - max(d, -hole))
        line = clamp01(0.5 - (abs(sd_box(x, y, 29, 29, size - 29, size - 29)) - 1.5))
        return cov * (1.0 - 0.6 * line)
    return alpha


def frame_torn(size):
    """Torn paper: a ragged edge 3 to 21 px deep, a half-transparent lighter
    layer just inside it and loose fibres outside."""
    depth = [Noise1(31 + s) for s in range(4)]
    layer = [Noise1(41 + s) for s in range(4)]
    fibre = [Noise1(51 + s) for s in range(4)]

    def alpha(x, y):
        best = None
        for dist, along, s in side_coords(x, y, size):
            dep = 12.0 + 7.0 * depth[s].fbm(along / 45.0) + 2.5 * depth[s](along / 4.0)
            m = dist - dep
            if best is None or m < best[0]:
                best = (m, along, s)
        m, along, s = best
        cover = clamp01(m + 0.5)
        inner = 3.0 + 2.5 * layer[s].fbm(along / 12.0)
        paper = 0.55 + 0.45 * smoothstep(inner - 0.7, inner + 0.7, m)
        loose = 0.0
        if -5.0 < m < 0.5:
            f = fibre[s](along * 0.9)
            if f > 0.25:
                loose = 0.45 * clamp01(1.0 + m / 5.0) * (f - 0.25) / 0.75
        return cover * paper + (1.0 - cover) * loose
    return alpha


def frame_brushed(size):
    """Brushed: a rough painted edge 10 to 18 px in, with loose brush
    strokes of varying strength running along each side beyond it."""
    band = 24.0
    edge = [Noise1(61 + s) for s in range(4)]
    grain = [Noise1(71 + s) for s in range(4)]
    rng = random.Random(65)
    strokes = []
    for s in range(4):
        side = []
        for _ in range(11):
            centre = 1.5 + rng.random() * 13.0
            half = 0.6 + rng.random() * 1.8
            start = rng.random() * size - 40.0
            length = 50.0 + rng.random() * 170.0
            strength = 0.45 + rng.random() * 0.55
            side.append((centre, half, start, start + length, strength))
        strokes.append(side)

    def side_alpha(dist, along, s):
        e = 14.0 + 4.0 * edge[s].fbm(along / 40.0)
        a = clamp01(dist - e + 0.5)
        # bristle marks run along the stroke: the grain varies across it
        texture = 0.6 + 0.4 * grain[s](dist * 1.4 + along / 60.0)
        for centre, half, a0, a1, strength in strokes[s]:
            if along < a0 or along > a1:
                continue
            cov = clamp01(0.5 - (abs(dist - centre) - half))
            if cov <= 0.0:
                continue
            taper = smoothstep(a0, a0 + 20.0, along) * (1.0 - smoothstep(a1 - 30.0, a1, along))
            b = cov * taper * strength * texture
            a = 1.0 - (1.0 - a) * (1.0 - b)
        return a

    def alpha(x, y):
        a = 1.0
        for dist, along, s in side_coords(x, y, size):
            if dist < band:
                a = min(a, side_alpha(dist, along, s))
        return a
    return alpha


def frame_soft(size):
    """A rounded rectangle whose edge fades out softly over 22 px."""
    def alpha(x, y):
        d = sd_box(x, y, 4, 4, size - 4, size - 4, 40.0)
        return smoothstep(0.0, 1.0, clamp01(-d / 22.0))
    return alpha


def frame_scallop(size):
    """Lace: a scalloped edge of half circles, each with an eyelet."""
    inset, radius, eyelet, count = 22.0, 16.0, 4.5, 9
    step = (size - 2 * inset) / count

    def alpha(x, y):
        d = sd_box(x, y, inset, inset, size - inset, size - inset)
        bump = float("inf")
        hole = float("inf")
        for along, fixed_pos, horizontal in ((x, inset, True), (x, size - inset, True),
                                             (y, inset, False), (y, size - inset, False)):
            k = min(count, max(0, round((along - inset) / step)))
            c = inset + k * step
            cx, cy = (c, fixed_pos) if horizontal else (fixed_pos, c)
            bump = min(bump, sd_circle(x, y, cx, cy, radius))
            hole = min(hole, sd_circle(x, y, cx, cy, eyelet))
        shape = max(min(d, bump), -hole)
        return clamp01(0.5 - shape)
    return alpha


def frame_crumble(size):
    """Crumbling mosaic: the outer two rings of 12 px tiles come loose,
    some missing, some faded, with transparent grout between them."""
    tile = 12
    n = size // tile
    rng = random.Random(81)
    blocks = {}
    for by in range(n):
        for bx in range(n):
            ring = min(bx, by, n - 1 - bx, n - 1 - by)
            if ring == 0:
                blocks[(bx, by)] = rng.random() * 0.65 + 0.35 if rng.random() < 0.6 else 0.0
            elif ring == 1:
                blocks[(bx, by)] = rng.random() * 0.3 + 0.7 if rng.random() < 0.92 else 0.0

    def alpha(x, y):
        bx, by = int(x) // tile, int(y) // tile
        if (bx, by) not in blocks:
            return 1.0
        a = blocks[(bx, by)]
        lx, ly = int(x) - bx * tile, int(y) - by * tile
        if lx < 1 or ly < 1 or lx >= tile - 1 or ly >= tile - 1:
            return 0.0
        return a
    return alpha


def frame_cloud(size):
    """A rounded cloud of overlapping puffs, fitted into the square."""
    puffs = [
        (250, 300, 150), (120, 330, 95), (380, 330, 95),
        (160, 215, 90), (265, 165, 118), (375, 225, 88),
        (70, 300, 62), (430, 300, 62), (200, 385, 100), (310, 390, 100),
        (255, 395, 105),
    ]
    x0 = min(cx - r for cx, cy, r in puffs)
    x1 = max(cx + r for cx, cy, r in puffs)
    y0 = min(cy - r for cx, cy, r in puffs)
    y1 = max(cy + r for cx, cy, r in puffs)
    margin = 10.0
    scale = min((size - 2 * margin) / (x1 - x0), (size - 2 * margin) / (y1 - y0))
    ox = (size - (x1 - x0) * scale) * 0.5 - x0 * scale
    oy = (size - (y1 - y0) * scale) * 0.5 - y0 * scale
    fitted = [(cx * scale + ox, cy * scale + oy, r * scale) for cx, cy, r in puffs]

    def alpha(x, y):
        d = None
        for cx, cy, r in fitted:
            e = sd_circle(x, y, cx, cy, r)
            d = e if d is None else smin(d, e, 14.0)
        return clamp01(0.5 - d)
    return alpha


def frame_circle(size):
    r = size * 0.5
    return lambda x, y: clamp01(0.5 - sd_circle(x, y, r, r, r))


FRAMES = [
    (1, 300, frame_square),
    (2, 300, frame_stamp),
    (3, 300, frame_torn),
    (4, 300, frame_brushed),
    (5, 300, frame_soft),
    (6, 300, frame_scallop),
    (7, 300, frame_crumble),
    (8, 500, frame_cloud),
    (9, 300, frame_circle),
]


def render_mask(size, alpha):
    out = bytearray()
    for y in range(size):
        for x in range(size):
            a = clamp01(alpha(x + 0.5, y + 0.5))
            out += bytes((0, 0, 0, int(round(a * 255.0))))
    return bytes(out)


# ---------------------------------------------------------------------------
# Application icon: a dark rounded plate carrying a 5 x 5 mosaic of coloured
# squares that form a small landscape (sky, sun, a snow-capped hill, water).

SKY = ["#3E8ED0", "#4A9BDA", "#5AA9E4", "#3580C4"]
PICTURE = [
    "sssss",
    "ssWsY",
    "sGGGs",
    "GGHGG",
    "LLLLL",
]
PALETTE = {
    "Y": ["#FFC53D"],
    "W": ["#F2F4F5"],
    "G": ["#3DAE5B", "#2F9A4E", "#4CBF69", "#36A455"],
    "H": ["#2A8A45"],
    "L": ["#00BB9E", "#0FA68F", "#13C7A9", "#0B9C87"],
    "s": SKY,
}


def app_icon(size):
    c = Canvas(size, size)
    n = 5
    if size <= 16:
        gap, margin, plate_r = 1, 1, 3.0
    else:
        gap = max(1, round(size * 0.022))
        margin = max(2, round(size * 0.07))
        plate_r = size * 0.16
    cell = (size - 2 * margin - (n - 1) * gap) // n
    total = n * cell + (n - 1) * gap
    origin = (size - total) // 2
    c.fill(lambda x, y: sd_box(x, y, 0, 0, size, size, plate_r), "#262626")
    if size >= 32:
        # a faint rim so the plate stays visible on dark task bars
        c.fill(lambda x, y: abs(sd_box(x, y, 0, 0, size, size, plate_r) + 0.75) - 0.75 * size / 64,
               "#5A5A5A", 0.8)
    cell_r = 0.0 if size < 32 else cell * 0.12
    counter = 0
    for row in range(n):
        for col in range(n):
            key = PICTURE[row][col]
            colors = PALETTE[key]
            color = colors[(row * 3 + col * 2 + counter) % len(colors)]
            counter += 1
            x0 = origin + col * (cell + gap)
            y0 = origin + row * (cell + gap)
            x1, y1 = x0 + cell, y0 + cell
            c.fill(lambda x, y, a=x0, b=y0, cc=x1, d=y1: sd_box(x, y, a, b, cc, d, cell_r), color)
            if size >= 48:
                # a soft highlight along the top of each tile
                hl = max(1.0, cell * 0.16)
                c.fill(lambda x, y, a=x0, b=y0, cc=x1: max(sd_box(x, y, a, b, cc, b + hl, cell_r),
                                                          sd_box(x, y, a, b, cc, b + cell, cell_r)),
                       "#FFFFFF", 0.18)
    return c.rgba()


# The sizes of the Windows icon, and those of the freedesktop hicolor theme.
ICO_SIZES = [256, 128, 64, 48, 32, 16]
HICOLOR_SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]


def app_icon_svg():
    """The application icon as SVG: the geometry app_icon draws at 256."""
    size = 256
    n = 5
    gap = max(1, round(size * 0.022))
    margin = max(2, round(size * 0.07))
    plate_r = size * 0.16
    cell = (size - 2 * margin - (n - 1) * gap) // n
    total = n * cell + (n - 1) * gap
    origin = (size - total) // 2
    cell_r = cell * 0.12
    hl = max(1.0, cell * 0.16)
    rim_inset, rim_width = 0.75, 2 * 0.75 * size / 64
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
           % (size, size, size, size),
           '<rect width="%d" height="%d" rx="%g" fill="#262626"/>' % (size, size, plate_r),
           '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="none" stroke="#5A5A5A" '
           'stroke-opacity="0.8" stroke-width="%g"/>'
           % (rim_inset, rim_inset, size - 2 * rim_inset, size - 2 * rim_inset,
              plate_r - rim_inset, rim_width)]
    counter = 0
    for row in range(n):
        for col in range(n):
            colors = PALETTE[PICTURE[row][col]]
            color = colors[(row * 3 + col * 2 + counter) % len(colors)]
            counter += 1
            x0 = origin + col * (cell + gap)
            y0 = origin + row * (cell + gap)
            box = 'x="%d" y="%d" width="%d" height="%d" rx="%g"' % (x0, y0, cell, cell, cell_r)
            out.append('<clipPath id="c%d%d"><rect %s/></clipPath>' % (row, col, box))
            out.append('<rect %s fill="%s"/>' % (box, color))
            out.append('<rect x="%d" y="%d" width="%d" height="%g" fill="#FFFFFF" fill-opacity="0.18" '
                       'clip-path="url(#c%d%d)"/>' % (x0, y0, cell, hl, row, col))
    out.append('</svg>')
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------------------


def outputs():
    """Yields (relative path, file bytes) for every generated file."""
    for name, (w, h, rgba) in sorted(style_icons().items()):
        yield "resources/qss/psblack/%s.png" % name, png_bytes(w, h, rgba)
    for number, size, make in FRAMES:
        yield ("resources/Frame/res/frame_%d.png" % number,
               png_bytes(size, size, render_mask(size, make(size))))
    rendered = {s: app_icon(s) for s in HICOLOR_SIZES}
    yield "resources/icons/tesselon.png", png_bytes(256, 256, rendered[256])
    yield "resources/icons/tesselon.ico", ico_bytes([(s, rendered[s]) for s in ICO_SIZES])
    for s in HICOLOR_SIZES:
        yield "resources/icons/hicolor/tesselon-%d.png" % s, png_bytes(s, s, rendered[s])
    yield "resources/icons/hicolor/tesselon.svg", app_icon_svg().encode("utf-8")


def main(argv):
    check = "--check" in argv[1:]
    differing = 0
    for rel, data in outputs():
        path = os.path.join(ROOT, rel)
        old = None
        if os.path.exists(path):
            with open(path, "rb") as f:
                old = f.read()
        if old == data:
            continue
        differing += 1
        if check:
            print("differs: %s" % rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        print("wrote %s" % rel)
    if check and differing:
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
