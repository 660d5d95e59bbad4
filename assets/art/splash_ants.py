# SPDX-License-Identifier: GPL-3.0-or-later
# Splash illustration of popinteract: red ants tending a cluster of aphids on a plant stem.

import math
import random

from svgkit import WIDTH, HEIGHT, document, f, lettering, lettering_defs, vignette, vignette_defs

SEED = 20260401

# The stem: one cubic Bezier across the picture, from lower left to middle right.
STEM = ((-40, 352), (140, 318), (380, 300), (660, 222))
STEM_WIDTH = 22


def bezier(t):
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = STEM
    u = 1 - t
    x = u ** 3 * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t ** 3 * x3
    y = u ** 3 * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t ** 3 * y3
    dx = 3 * u * u * (x1 - x0) + 6 * u * t * (x2 - x1) + 3 * t * t * (x3 - x2)
    dy = 3 * u * u * (y1 - y0) + 6 * u * t * (y2 - y1) + 3 * t * t * (y3 - y2)
    return x, y, math.degrees(math.atan2(dy, dx))


def on_stem(t, offset):
    """A point `offset` px across the stem (negative: upper side) and the stem's direction."""
    x, y, ang = bezier(t)
    a = math.radians(ang)
    return x - math.sin(a) * offset, y + math.cos(a) * offset, ang


def defs():
    return lettering_defs() + vignette_defs(0.6) + """
<linearGradient id="sky" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#e6f2b0"/>
  <stop offset="0.35" stop-color="#9cc45a"/>
  <stop offset="0.75" stop-color="#3f6b24"/>
  <stop offset="1" stop-color="#1c3512"/>
</linearGradient>
<radialGradient id="sun" cx="0.18" cy="0.1" r="0.6">
  <stop offset="0" stop-color="#fffbe0" stop-opacity="0.9"/>
  <stop offset="1" stop-color="#fffbe0" stop-opacity="0"/>
</radialGradient>
<filter id="blur-far" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="9"/></filter>
<filter id="blur-mid" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="4"/></filter>
<filter id="blur-near" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="12"/></filter>
<filter id="soft-shadow" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="2.2"/></filter>
<linearGradient id="stem" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#b6d86a"/>
  <stop offset="0.45" stop-color="#6d9a2e"/>
  <stop offset="1" stop-color="#2f5216"/>
</linearGradient>
<linearGradient id="leaf" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#a9d45a"/>
  <stop offset="0.6" stop-color="#5a8d28"/>
  <stop offset="1" stop-color="#2c5214"/>
</linearGradient>
<radialGradient id="ant-body" cx="0.38" cy="0.3" r="0.75">
  <stop offset="0" stop-color="#f0683a"/>
  <stop offset="0.45" stop-color="#c22a12"/>
  <stop offset="1" stop-color="#5e0c04"/>
</radialGradient>
<radialGradient id="ant-gaster" cx="0.42" cy="0.28" r="0.8">
  <stop offset="0" stop-color="#e85a30"/>
  <stop offset="0.5" stop-color="#a81c0a"/>
  <stop offset="1" stop-color="#3e0602"/>
</radialGradient>
<radialGradient id="aphid-a" cx="0.45" cy="0.3" r="0.8">
  <stop offset="0" stop-color="#f2ffc0"/>
  <stop offset="0.5" stop-color="#b8dc62"/>
  <stop offset="1" stop-color="#5f8e22"/>
</radialGradient>
<radialGradient id="aphid-b" cx="0.45" cy="0.3" r="0.8">
  <stop offset="0" stop-color="#fbffd6"/>
  <stop offset="0.5" stop-color="#d6e67c"/>
  <stop offset="1" stop-color="#86a332"/>
</radialGradient>
<radialGradient id="aphid-c" cx="0.45" cy="0.3" r="0.8">
  <stop offset="0" stop-color="#e0f7a8"/>
  <stop offset="0.5" stop-color="#94c24a"/>
  <stop offset="1" stop-color="#3f6c18"/>
</radialGradient>
<radialGradient id="drop" cx="0.35" cy="0.3" r="0.7">
  <stop offset="0" stop-color="#ffffff"/>
  <stop offset="0.4" stop-color="#f6f2c8" stop-opacity="0.8"/>
  <stop offset="1" stop-color="#d8c860" stop-opacity="0.55"/>
</radialGradient>
"""


def background(rnd):
    out = ['<rect width="%d" height="%d" fill="url(#sky)"/>\n' % (WIDTH, HEIGHT)]
    # Out-of-focus foliage far behind: large dark and light blobs.
    for _ in range(26):
        x, y = rnd.uniform(-50, WIDTH + 50), rnd.uniform(-40, HEIGHT + 40)
        r = rnd.uniform(30, 90)
        shade = rnd.choice(["#2c5218", "#3b6b20", "#6f9c36", "#a8cc60", "#1e3a10"])
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="%s" '
                   'filter="url(#blur-far)"/>\n'
                   % (f(x), f(y), f(r), f(r * rnd.uniform(0.5, 0.9)), shade,
                      f(rnd.uniform(0.35, 0.7))))
    out.append('<rect width="%d" height="%d" fill="url(#sun)"/>\n' % (WIDTH, HEIGHT))
    # Bokeh: sunlight through leaves, soft discs of light.
    for _ in range(34):
        x, y = rnd.uniform(0, WIDTH), rnd.uniform(0, HEIGHT * 0.8)
        r = rnd.uniform(6, 26)
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="%s" filter="url(#blur-mid)"/>\n'
                   % (f(x), f(y), f(r), rnd.choice(["#fffbd0", "#f0ffb0", "#ffffff"]),
                      f(rnd.uniform(0.15, 0.45))))
    # A second, blurred stem far behind, for depth.
    out.append('<path d="M120 420 C180 300 260 180 420 -20" stroke="#4a7a26" stroke-width="16" '
               'fill="none" opacity="0.55" filter="url(#blur-mid)"/>\n')
    out.append('<path d="M560 420 C520 330 500 240 520 120" stroke="#27461a" stroke-width="12" '
               'fill="none" opacity="0.5" filter="url(#blur-mid)"/>\n')
    return "".join(out)


def leaf(x, y, length, width, angle, blur=None, opacity=1.0):
    d = "M0 0 C%s %s %s %s %s 0 C%s %s %s %s 0 0 Z" % (
        f(length * 0.3), f(-width), f(length * 0.75), f(-width * 0.8), f(length),
        f(length * 0.75), f(width * 0.8), f(length * 0.3), f(width))
    veins = ['<path d="M0 0 L%s 0" stroke="#d6eaa0" stroke-width="2" opacity="0.7"/>' % f(length)]
    for i in range(1, 6):
        px = length * i / 6.5
        for s in (-1, 1):
            veins.append('<path d="M%s 0 Q%s %s %s %s" stroke="#c8e090" stroke-width="1" '
                         'fill="none" opacity="0.45"/>'
                         % (f(px), f(px + length * 0.06), f(s * width * 0.3),
                            f(px + length * 0.13), f(s * width * 0.6)))
    extra = ' filter="url(#%s)"' % blur if blur else ""
    return ('<g transform="translate(%s %s) rotate(%s)" opacity="%s"%s>'
            '<path d="%s" fill="url(#leaf)" stroke="#2c5214" stroke-width="1.2"/>%s</g>\n'
            % (f(x), f(y), f(angle), f(opacity), extra, d, "".join(veins)))


def stem(rnd):
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = STEM
    d = "M%s %s C%s %s %s %s %s %s" % tuple(map(f, (x0, y0, x1, y1, x2, y2, x3, y3)))
    out = []
    # Shadow of the stem on the leaves behind it.
    out.append('<path d="%s" transform="translate(6 12)" stroke="#10240a" stroke-width="%s" '
               'fill="none" opacity="0.45" filter="url(#blur-mid)"/>\n' % (d, STEM_WIDTH + 4))
    out.append(leaf(452, 291, 150, 40, 64, opacity=0.97))
    out.append('<path d="%s" stroke="#294a12" stroke-width="%s" fill="none"/>\n'
               % (d, STEM_WIDTH + 3))
    out.append('<path d="%s" stroke="url(#stem)" stroke-width="%s" fill="none"/>\n'
               % (d, STEM_WIDTH))
    # Light along the upper edge and fine hairs on the stem.
    out.append('<path d="%s" transform="translate(0 -6)" stroke="#e4f6a8" stroke-width="3" '
               'fill="none" opacity="0.55"/>\n' % d)
    for _ in range(140):
        t = rnd.uniform(0, 1)
        side = rnd.choice((-1, 1))
        x, y, ang = on_stem(t, side * STEM_WIDTH * 0.5)
        a = math.radians(ang + side * 90 + rnd.uniform(-35, 35))
        ln = rnd.uniform(2, 5)
        out.append('<path d="M%s %s l%s %s" stroke="#d8eca0" stroke-width="0.6" opacity="0.7"/>\n'
                   % (f(x), f(y), f(math.cos(a) * ln), f(math.sin(a) * ln)))
    # A young leaf growing up from the stem on the left.
    out.append(leaf(108, 324, 120, 30, -118, opacity=0.95))
    return "".join(out)


def aphid(x, y, angle, length, gradient, rnd):
    L = length
    parts = []
    # Soft shadow under the body.
    parts.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#0c2006" opacity="0.45" '
                 'filter="url(#soft-shadow)"/>' % (f(-0.05 * L + 2), f(3), f(0.5 * L), f(0.3 * L)))
    legc = "#2c420e"
    for lx, spread in ((0.22, 1.0), (0.08, 1.1), (-0.08, 1.2)):
        for s in (-1, 1):
            kx = lx * L + rnd.uniform(-0.05, 0.05) * L
            parts.append('<path d="M%s %s L%s %s L%s %s" stroke="%s" stroke-width="%s" fill="none" '
                         'stroke-linejoin="round" stroke-linecap="round"/>'
                         % (f(lx * L), f(s * 0.12 * L), f(kx + 0.06 * L * spread),
                            f(s * 0.36 * L * spread), f(kx - 0.1 * L), f(s * 0.52 * L * spread),
                            legc, f(max(0.9, L * 0.05))))
    # Antennae swept back along the body.
    for s in (-1, 1):
        parts.append('<path d="M%s %s Q%s %s %s %s" stroke="%s" stroke-width="%s" fill="none" '
                     'stroke-linecap="round"/>'
                     % (f(0.42 * L), f(s * 0.05 * L), f(0.55 * L), f(s * 0.4 * L),
                        f(0.05 * L), f(s * 0.5 * L), legc, f(max(0.8, L * 0.04))))
    # Cornicles and tail at the rear.
    for s in (-1, 1):
        parts.append('<path d="M%s %s L%s %s" stroke="#3a5414" stroke-width="%s" '
                     'stroke-linecap="round"/>'
                     % (f(-0.26 * L), f(s * 0.12 * L), f(-0.5 * L), f(s * 0.22 * L),
                        f(max(1.0, L * 0.07))))
    body = ("M%s 0 C%s %s %s %s %s %s C%s %s %s %s %s 0 C%s %s %s %s %s %s C%s %s %s %s %s 0 Z"
            % tuple(map(f, (0.46 * L,
                            0.4 * L, -0.14 * L, 0.2 * L, -0.2 * L, -0.05 * L, -0.26 * L,
                            -0.3 * L, -0.3 * L, -0.46 * L, -0.16 * L, -0.46 * L,
                            -0.46 * L, 0.16 * L, -0.3 * L, 0.3 * L, -0.05 * L, 0.26 * L,
                            0.2 * L, 0.2 * L, 0.4 * L, 0.14 * L, 0.46 * L))))
    parts.append('<path d="%s" fill="url(#%s)" stroke="#35560f" stroke-width="%s"/>'
                 % (body, gradient, f(max(0.5, L * 0.02))))
    # Segments, eyes and a wet highlight.
    for sx in (-0.05, -0.17, -0.29):
        parts.append('<path d="M%s %s Q%s 0 %s %s" stroke="#4d7a1c" stroke-width="%s" fill="none" '
                     'opacity="0.35"/>'
                     % (f(sx * L), f(-0.22 * L), f((sx + 0.05) * L), f(sx * L), f(0.22 * L),
                        f(max(0.4, L * 0.02))))
    for s in (-1, 1):
        parts.append('<circle cx="%s" cy="%s" r="%s" fill="#8a1a10"/>'
                     % (f(0.4 * L), f(s * 0.08 * L), f(max(0.7, L * 0.035))))
    parts.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#fff" opacity="0.55"/>'
                 % (f(-0.02 * L), f(-0.1 * L), f(0.16 * L), f(0.05 * L)))
    return ('<g transform="translate(%s %s) rotate(%s)">%s</g>\n'
            % (f(x), f(y), f(angle), "".join(parts)))


def ant(x, y, angle, scale, rnd, antenna_reach=1.0, drop=False):
    p = []
    p.append('<ellipse cx="-2" cy="6" rx="38" ry="14" fill="#0a1a04" opacity="0.45" '
             'filter="url(#soft-shadow)"/>')
    leg = 'stroke="#4a0a04" stroke-width="2.1" fill="none" stroke-linejoin="round" stroke-linecap="round"'
    # Legs: a walking tripod, so each side is a little different.
    joints = [((8, 4), (15, 15), (25, 23)), ((3, 4), (1, 17), (-5, 28)),
              ((-2, 4), (-14, 15), (-30, 25))]
    for (hx, hy), (kx, ky), (tx, ty) in joints:
        for s in (-1, 1):
            j = rnd.uniform(-3, 3)
            p.append('<path d="M%s %s L%s %s L%s %s" %s/>'
                     % (f(hx), f(s * hy), f(kx + j), f(s * ky), f(tx + j * 1.5),
                        f(s * (ty + rnd.uniform(-2, 2))), leg))
    # Elbowed antennae, stretched towards what the ant is tending.
    for s in (-1, 1):
        r = antenna_reach * rnd.uniform(0.9, 1.1)
        p.append('<path d="M25 %s L35 %s Q%s %s %s %s" stroke="#5a0e06" stroke-width="1.7" '
                 'fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
                 % (f(s * 3), f(s * 12), f(40 + 4 * r), f(s * 12), f(36 + 12 * r), f(s * 5 * r)))
    # Gaster, waist, thorax, head.
    p.append('<ellipse cx="-22" cy="0" rx="15" ry="11" fill="url(#ant-gaster)" stroke="#300402" '
             'stroke-width="1"/>')
    for bx in (-30, -24, -18):
        p.append('<path d="M%s -9 Q%s 0 %s 9" stroke="#4a0804" stroke-width="0.8" fill="none" '
                 'opacity="0.5"/>' % (f(bx), f(bx + 3), f(bx)))
    p.append('<ellipse cx="-6" cy="0" rx="3.2" ry="3.6" fill="url(#ant-body)" stroke="#300402" '
             'stroke-width="0.8"/>')
    p.append('<path d="M-3 0 C-2 -7 8 -7 14 -3 C16 0 16 0 14 3 C8 7 -2 7 -3 0 Z" '
             'fill="url(#ant-body)" stroke="#300402" stroke-width="1"/>')
    p.append('<ellipse cx="21" cy="0" rx="8" ry="7" fill="url(#ant-body)" stroke="#300402" '
             'stroke-width="1"/>')
    for s in (-1, 1):
        p.append('<ellipse cx="22" cy="%s" rx="2.4" ry="1.6" fill="#1a0402"/>' % f(s * 5))
        p.append('<path d="M27 %s Q32 %s 31 %s" stroke="#3a0602" stroke-width="1.8" fill="none"/>'
                 % (f(s * 3), f(s * 2), f(s * 0.5)))
    for hx, hy, rx in ((-25, -5, 5), (5, -2.5, 4), (19, -3, 3)):
        p.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#fff" opacity="0.45"/>'
                 % (f(hx), f(hy), f(rx), f(rx * 0.4)))
    for _ in range(10):
        hx = rnd.uniform(-34, -12)
        p.append('<path d="M%s %s l%s %s" stroke="#f6b080" stroke-width="0.5" opacity="0.6"/>'
                 % (f(hx), f(rnd.choice((-1, 1)) * rnd.uniform(6, 10)), f(-2), f(0)))
    if drop:
        p.append('<circle cx="33" cy="0" r="4.2" fill="url(#drop)" stroke="#c8b850" '
                 'stroke-width="0.6"/>')
    return ('<g transform="translate(%s %s) rotate(%s) scale(%s)">%s</g>\n'
            % (f(x), f(y), f(angle), f(scale), "".join(p)))


def creatures(rnd):
    aphids = []
    # The colony: adults and nymphs packed on both faces of the stem in the middle.
    tries = 0
    while len(aphids) < 64 and tries < 20000:
        tries += 1
        t = rnd.uniform(0.32, 0.68)
        off = rnd.uniform(-STEM_WIDTH * 0.9, STEM_WIDTH * 0.75)
        x, y, ang = on_stem(t, off)
        length = rnd.choice([rnd.uniform(12, 17), rnd.uniform(18, 26), rnd.uniform(26, 34)])
        if any((x - ax) ** 2 + (y - ay) ** 2 < (0.36 * (length + al)) ** 2
               for ax, ay, _, al, _ in aphids):
            continue
        # Aphids feed head down the stem, with small turns of their own.
        facing = ang + 180 + rnd.uniform(-30, 30)
        grad = rnd.choice(["aphid-a", "aphid-a", "aphid-b", "aphid-c"])
        aphids.append((x, y, facing, length, grad))
    out = [aphid(x, y, a, ln, g, rnd) for x, y, a, ln, g in sorted(aphids, key=lambda c: c[1])]
    # Honeydew on a few of the adults.
    for x, y, a, ln, _ in aphids[:6]:
        if ln > 17:
            rx, ry = x - math.cos(math.radians(a)) * ln * 0.55, y - math.sin(math.radians(a)) * ln * 0.55
            out.append('<circle cx="%s" cy="%s" r="%s" fill="url(#drop)" stroke="#c0b050" '
                       'stroke-width="0.5"/>\n' % (f(rx), f(ry), f(ln * 0.14)))
    # Red ants: one arriving from the left along the stem, three tending the colony from above
    # and the sides, one leaving up the stem to the right with a drop of honeydew.
    ants = [(0.31, -2, 0, 1.0, 1.0, False), (0.40, -27, -26, 0.95, 1.2, False),
            (0.53, -30, 18, 1.0, 1.3, False), (0.64, 14, 160, 0.92, 1.2, False),
            (0.78, -6, 4, 0.98, 1.0, True)]
    for t, off, turn, scale, reach, drop in ants:
        x, y, ang = on_stem(t, off)
        out.append(ant(x, y, ang + turn, scale, rnd, reach, drop))
    return "".join(out)


def foreground():
    # Blurred leaves close to the lens, in the corners outside the window's ellipse.
    return (leaf(-30, 40, 190, 60, 15, blur="blur-near", opacity=0.9)
            + leaf(640, 420, 200, 60, -150, blur="blur-near", opacity=0.9))



def lettering_layer():
    return lettering("ВЗАИМОДЕЙСТВИЯ ПОПУЛЯЦИЙ")


def write_lettering_svg(path):
    """The lettering alone, for checking that it lies inside the window's ellipse."""
    with open(path, "w", encoding="utf-8") as out:
        out.write(document("Lettering only.", lettering_defs(), "", lettering_layer()))


def write_svg(path):
    rnd = random.Random(SEED)
    body = background(rnd) + stem(rnd) + creatures(rnd) + foreground() + vignette()
    svg = document("Red ants tending aphids on a plant stem.", defs(), body,
                   lettering_layer())
    with open(path, "w", encoding="utf-8") as out:
        out.write(svg)
