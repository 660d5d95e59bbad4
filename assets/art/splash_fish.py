# SPDX-License-Identifier: GPL-3.0-or-later
# Splash illustration of popgrowth: a dense school of silvery fish under water.

import math
import random

from svgkit import WIDTH, HEIGHT, document, f, lettering, lettering_defs, vignette, vignette_defs

SEED = 20260402


def defs():
    return lettering_defs() + vignette_defs(0.55) + """
<linearGradient id="water" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#8fdcf0"/>
  <stop offset="0.25" stop-color="#2f93c0"/>
  <stop offset="0.6" stop-color="#11578c"/>
  <stop offset="1" stop-color="#041c36"/>
</linearGradient>
<radialGradient id="surface-glow" cx="0.45" cy="-0.1" r="0.75">
  <stop offset="0" stop-color="#f4ffff" stop-opacity="0.85"/>
  <stop offset="0.5" stop-color="#bff0ff" stop-opacity="0.25"/>
  <stop offset="1" stop-color="#bff0ff" stop-opacity="0"/>
</radialGradient>
<linearGradient id="ray" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#ffffff" stop-opacity="0.8"/>
  <stop offset="0.6" stop-color="#e8fbff" stop-opacity="0.25"/>
  <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
</linearGradient>
<filter id="blur-ray" x="-50%" y="-10%" width="200%" height="120%"><feGaussianBlur stdDeviation="6"/></filter>
<filter id="blur-far" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="1.6"/></filter>
<filter id="blur-deep" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="3"/></filter>
<filter id="blur-near" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="5"/></filter>
<linearGradient id="fish-near" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#1d3a58"/>
  <stop offset="0.3" stop-color="#58809e"/>
  <stop offset="0.5" stop-color="#dce8f0"/>
  <stop offset="0.75" stop-color="#ffffff"/>
  <stop offset="1" stop-color="#b8cad8"/>
</linearGradient>
<linearGradient id="fish-bright" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#2a5070"/>
  <stop offset="0.28" stop-color="#8fb6cf"/>
  <stop offset="0.5" stop-color="#ffffff"/>
  <stop offset="0.8" stop-color="#f2fbff"/>
  <stop offset="1" stop-color="#a8c0d2"/>
</linearGradient>
<linearGradient id="fish-mid" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#1f4868"/>
  <stop offset="0.4" stop-color="#7aa4c0"/>
  <stop offset="0.7" stop-color="#d4e6f0"/>
  <stop offset="1" stop-color="#8fb0c8"/>
</linearGradient>
<linearGradient id="fish-far" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#1c4d74"/>
  <stop offset="0.5" stop-color="#6fa2c4"/>
  <stop offset="1" stop-color="#4f84aa"/>
</linearGradient>
<radialGradient id="bubble" cx="0.35" cy="0.3" r="0.7">
  <stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/>
  <stop offset="0.5" stop-color="#cfefff" stop-opacity="0.15"/>
  <stop offset="0.9" stop-color="#ffffff" stop-opacity="0.6"/>
  <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
</radialGradient>
"""


def background(rnd):
    out = ['<rect width="%d" height="%d" fill="url(#water)"/>\n' % (WIDTH, HEIGHT)]
    out.append('<rect width="%d" height="%d" fill="url(#surface-glow)"/>\n' % (WIDTH, HEIGHT))
    # Shafts of sunlight fanning down from the surface.
    for _ in range(11):
        top = rnd.uniform(120, 480)
        spread = rnd.uniform(-0.55, 0.25)
        w0, w1 = rnd.uniform(8, 26), rnd.uniform(40, 110)
        bottom = top + spread * 420
        out.append('<path d="M%s -10 L%s -10 L%s %s L%s %s Z" fill="url(#ray)" opacity="%s" '
                   'filter="url(#blur-ray)"/>\n'
                   % (f(top - w0), f(top + w0), f(bottom + w1), f(HEIGHT * rnd.uniform(0.7, 1.0)),
                      f(bottom - w1), f(HEIGHT * rnd.uniform(0.7, 1.0)), f(rnd.uniform(0.35, 0.75))))
    # Ripples of light just under the surface.
    for _ in range(30):
        x, y = rnd.uniform(-20, WIDTH), rnd.uniform(0, 40)
        ln = rnd.uniform(20, 60)
        out.append('<path d="M%s %s q%s %s %s 0" stroke="#ffffff" stroke-width="%s" fill="none" '
                   'opacity="%s" filter="url(#blur-far)"/>\n'
                   % (f(x), f(y), f(ln / 2), f(rnd.uniform(-6, 6)), f(ln), f(rnd.uniform(1, 3)),
                      f(rnd.uniform(0.2, 0.5))))
    # Dim rocks and sea grass far below, in the corners.
    out.append('<path d="M-20 420 L-20 330 C40 300 90 340 140 350 C190 360 230 390 260 420 Z" '
               'fill="#03111f" opacity="0.8" filter="url(#blur-deep)"/>\n')
    out.append('<path d="M620 420 L620 310 C560 300 520 340 470 360 C430 375 400 400 380 420 Z" '
               'fill="#03111f" opacity="0.8" filter="url(#blur-deep)"/>\n')
    for _ in range(22):
        x = rnd.choice([rnd.uniform(0, 150), rnd.uniform(450, 600)])
        h = rnd.uniform(50, 130)
        bend = rnd.uniform(-30, 30)
        out.append('<path d="M%s 410 q%s %s %s %s" stroke="#0b3a2c" stroke-width="%s" fill="none" '
                   'stroke-linecap="round" opacity="0.75" filter="url(#blur-far)"/>\n'
                   % (f(x), f(bend), f(-h / 2), f(bend * 1.6), f(-h), f(rnd.uniform(3, 6))))
    return "".join(out)


def fish(x, y, angle, length, gradient, rnd, depth):
    L = length
    h = 0.14 * L * rnd.uniform(0.85, 1.1)
    body = ("M%s 0 C%s %s %s %s %s %s C%s %s %s %s %s %s L%s %s L%s %s L%s 0 L%s %s L%s %s "
            "L%s %s C%s %s %s %s %s %s C%s %s %s %s %s 0 Z"
            % tuple(map(f, (0.5 * L,
                            0.45 * L, -0.8 * h, 0.28 * L, -h, 0.1 * L, -h,
                            -0.1 * L, -h, -0.25 * L, -0.45 * h, -0.34 * L, -0.22 * h,
                            -0.5 * L, -0.95 * h,
                            -0.45 * L, -0.7 * h,
                            -0.41 * L,
                            -0.45 * L, 0.7 * h,
                            -0.5 * L, 0.95 * h,
                            -0.34 * L, 0.22 * h,
                            -0.25 * L, 0.45 * h, -0.1 * L, 0.95 * h, 0.1 * L, 0.95 * h,
                            0.28 * L, 0.95 * h, 0.45 * L, 0.75 * h, 0.5 * L))))
    parts = []
    fin = "M%s %s L%s %s L%s %s Z" % tuple(map(f, (0.08 * L, -0.95 * h, -0.02 * L, -1.55 * h,
                                                   -0.12 * L, -0.85 * h)))
    parts.append('<path d="%s" fill="#2a4a66" opacity="0.8"/>' % fin)
    parts.append('<path d="%s" fill="url(#%s)"/>' % (body, gradient))
    if depth != "far":
        parts.append('<path d="M%s %s Q%s %s %s %s" stroke="#1e3a54" stroke-width="%s" fill="none" '
                     'opacity="0.45"/>'
                     % (f(0.3 * L), f(-0.2 * h), f(0.0), f(-0.15 * h), f(-0.33 * L), f(0),
                        f(max(0.4, L * 0.012))))
        parts.append('<path d="M%s %s Q%s 0 %s %s" stroke="#30506c" stroke-width="%s" fill="none" '
                     'opacity="0.5"/>'
                     % (f(0.3 * L), f(-0.7 * h), f(0.26 * L), f(0.3 * L), f(0.7 * h),
                        f(max(0.4, L * 0.014))))
        parts.append('<circle cx="%s" cy="%s" r="%s" fill="#f6f6f0"/>'
                     % (f(0.38 * L), f(-0.15 * h), f(0.055 * L)))
        parts.append('<circle cx="%s" cy="%s" r="%s" fill="#0a0f18"/>'
                     % (f(0.385 * L), f(-0.15 * h), f(0.033 * L)))
    if depth == "near" or rnd.random() < 0.25:
        # The silver flash of a flank turned to the light.
        parts.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity="%s"/>'
                     % (f(0.02 * L), f(0.1 * h), f(0.25 * L), f(0.22 * h),
                        f(rnd.uniform(0.35, 0.8))))
    filt = {"far": ' filter="url(#blur-far)"', "deep": ' filter="url(#blur-deep)"',
            "close": ' filter="url(#blur-near)"'}.get(depth, "")
    opacity = {"deep": 0.45, "far": 0.7, "mid": 0.92}.get(depth, 1.0)
    return ('<g transform="translate(%s %s) rotate(%s)" opacity="%s"%s>%s</g>\n'
            % (f(x), f(y), f(angle), f(opacity), filt, "".join(parts)))


def school_centre(x):
    # The school flows as a broad band, low on the left, rising gently to the right.
    return 282 - 0.1 * (x - 300) - 34 * math.sin((x - 40) / 120.0)


def heading(x, y):
    # Neighbours swim alike: direction changes smoothly across the school.
    return -9 + 10 * math.sin(x / 110.0 + y / 80.0)


def school(rnd):
    out = []
    layers = [  # depth, count, length range, band half-width, gradients
        ("deep", 220, (7, 12), 160, ["fish-far"]),
        ("far", 300, (11, 18), 115, ["fish-far", "fish-mid"]),
        ("mid", 260, (18, 30), 80, ["fish-mid", "fish-near", "fish-bright"]),
        ("near", 30, (38, 60), 55, ["fish-near", "fish-bright"]),
    ]
    for depth, count, (lo, hi), band, grads in layers:
        placed = []
        tries = 0
        while len(placed) < count and tries < count * 60:
            tries += 1
            x = rnd.uniform(-30, WIDTH + 30)
            y = school_centre(x) + rnd.gauss(0, band * 0.5)
            length = rnd.uniform(lo, hi)
            if depth == "near" and not (60 < x < 540 and 215 < y < 345):
                continue  # the biggest fish stay where the window shows them
            gap = 0.42 * length
            if any((x - px) ** 2 + ((y - py) * 2.2) ** 2 < (gap + 0.55 * pl) ** 2
                   for px, py, pl in placed):
                continue
            placed.append((x, y, length))
        for x, y, length in sorted(placed, key=lambda p: p[2]):
            out.append(fish(x, y, heading(x, y) + rnd.gauss(0, 5), length, rnd.choice(grads), rnd,
                            depth))
    return "".join(out)


def particles(rnd):
    out = []
    for _ in range(120):
        out.append('<circle cx="%s" cy="%s" r="%s" fill="#e8fbff" opacity="%s"/>\n'
                   % (f(rnd.uniform(0, WIDTH)), f(rnd.uniform(0, HEIGHT)),
                      f(rnd.uniform(0.4, 1.5)), f(rnd.uniform(0.15, 0.6))))
    # A thin column of bubbles rising on the right.
    x = 470
    for i in range(18):
        y = 380 - i * 21 + rnd.uniform(-5, 5)
        x += rnd.uniform(-4, 4)
        r = rnd.uniform(2, 5.5)
        out.append('<circle cx="%s" cy="%s" r="%s" fill="url(#bubble)" stroke="#e8fbff" '
                   'stroke-width="0.5" stroke-opacity="0.6"/>\n' % (f(x), f(y), f(r)))
    return "".join(out)


def foreground(rnd):
    # Two out-of-focus fish passing right in front of the lens, in the corners.
    return (fish(35, 365, -15, 140, "fish-near", rnd, "close")
            + fish(590, 40, 165, 120, "fish-mid", rnd, "close"))



def lettering_layer():
    return lettering("РОСТА ПОПУЛЯЦИЙ", second_size=32)


def write_lettering_svg(path):
    """The lettering alone, for checking that it lies inside the window's ellipse."""
    with open(path, "w", encoding="utf-8") as out:
        out.write(document("Lettering only.", lettering_defs(), "", lettering_layer()))


def write_svg(path):
    rnd = random.Random(SEED)
    body = background(rnd) + school(rnd) + particles(rnd) + foreground(rnd) + vignette()
    svg = document("A dense school of silvery fish under water.", defs(), body,
                   lettering_layer())
    with open(path, "w", encoding="utf-8") as out:
        out.write(svg)
