# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every picture of both programs from its source beside it, plus a contact sheet.
#
# Run from anywhere: /usr/bin/python3 assets/render.py [formulas|icons|launchers|splash|double|sheet ...]
# Tools (Debian packages in render-packages.txt): matplotlib mathtext for the formulas,
# rsvg-convert for the SVG illustrations and icons, ImageMagick's convert for JPEG, masks and
# the contact sheet. The build never runs this: the rendered files are committed.

import os
import shutil
import subprocess
import sys
import tempfile

import matplotlib

matplotlib.use("Agg")
import matplotlib.image as mpimg  # noqa: E402
import numpy as np  # noqa: E402
from matplotlib import mathtext  # noqa: E402
from matplotlib.font_manager import FontProperties  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "art"))

import splash_ants  # noqa: E402
import splash_fish  # noqa: E402

# Formula pictures: source, output, exact pixel size (the windows draw them unscaled).
FORMULAS = [
    ("popinteract/I1.formula", "popinteract/I1.jpg", 165, 74),
    ("popinteract/I2.formula", "popinteract/I2.jpg", 165, 85),
    ("popinteract/I3.formula", "popinteract/I3.jpg", 165, 76),
    ("popgrowth/I1.formula", "popgrowth/I1.jpg", 91, 53),
    ("popgrowth/I3.formula", "popgrowth/I3.jpg", 161, 53),
]

SPLASHES = [
    (splash_ants, "popinteract/splash.svg", "popinteract/splash.jpg"),
    (splash_fish, "popgrowth/splash.svg", "popgrowth/splash.jpg"),
]

ICON_SIZES = [16, 32, 48, 64, 128, 256]
# Icon sets: output stem, scalable SVG, and the SVGs drawn on the pixel grid of the smallest sizes.
ICONS = [
    ("icons/app", "icons/app.svg", {16: "icons/app-16.svg", 32: "icons/app-32.svg"}),
    ("popgrowth/icons/window", "popgrowth/icons/window.svg",
     {16: "popgrowth/icons/window-16.svg", 32: "popgrowth/icons/window-32.svg"}),
    ("popinteract/icons/window", "popinteract/icons/window.svg",
     {16: "popinteract/icons/window-16.svg", 32: "popinteract/icons/window-32.svg"}),
]

# Launcher icons (installed under the hicolor theme, one per program): scalable SVG and the SVGs
# drawn on the pixel grid of the smallest sizes, rendered to launcher/<program>-<size>.png.
LAUNCHERS = ["popinteract", "popgrowth"]

FONTSET = "stix"  # Times-like: narrower than DejaVu, so larger type fits the width
JPEG_OPTIONS = ["-strip", "-interlace", "none", "-sampling-factor", "1x1", "-colorspace", "sRGB",
                "-type", "TrueColor"]


def path(rel):
    return os.path.join(HERE, rel)


def run(*args):
    subprocess.run(list(args), check=True)


# ---------------------------------------------------------------------------------------------
# Formulas

def read_formula(rel):
    with open(path(rel), encoding="utf-8") as f:
        return [ln.strip() for ln in f if ln.strip() and not ln.startswith("#")]


def render_line(tex, dpi, out):
    # 10 pt at `dpi`; mathtext lays out italics, stacked fractions and Greek itself.
    mathtext.math_to_image("$" + tex + "$", out, prop=FontProperties(size=10), dpi=dpi,
                           format="png")
    img = mpimg.imread(out)[:, :, :3]
    return img.mean(axis=2)  # grey levels, 1.0 is white


def trim(grey):
    ink = np.where(grey < 0.98)
    return grey[ink[0].min():ink[0].max() + 1, ink[1].min():ink[1].max() + 1]


def layout_formula(lines, dpi, tmp):
    rows = [trim(render_line(tex, dpi, os.path.join(tmp, "line%d.png" % i)))
            for i, tex in enumerate(lines)]
    gap = int(round(dpi * 0.07))  # space between the two equations, grows with the type
    width = max(r.shape[1] for r in rows)
    height = sum(r.shape[0] for r in rows) + gap * (len(rows) - 1)
    return rows, gap, width, height


def render_formula(src, out, width, height, tmp, scale=1):
    matplotlib.rcParams["mathtext.fontset"] = FONTSET
    lines = read_formula(src)
    margin_x, margin_y = 3 * scale, 2 * scale
    # Largest type that fits: the windows show the pictures at 100 %, so we render at the
    # final size instead of scaling a large rendering down (sharper strokes).
    dpi = 200 * scale
    while True:
        rows, gap, w, h = layout_formula(lines, dpi, tmp)
        if w <= width - 2 * margin_x and h <= height - 2 * margin_y:
            break
        dpi -= 2
    canvas = np.ones((height, width))
    y = (height - h) // 2
    x = (width - w) // 2
    for r in rows:
        # Equations left-aligned, so the equals signs of dN1/dt and dN2/dt line up.
        canvas[y:y + r.shape[0], x:x + r.shape[1]] = r
        y += r.shape[0] + gap
    png = os.path.join(tmp, "formula.png")
    mpimg.imsave(png, np.dstack([canvas] * 3), vmin=0, vmax=1)
    run("convert", png, *JPEG_OPTIONS, "-quality", "95", path(out))
    print("%-22s %dx%d at %d dpi" % (out, width, height, dpi))


# ---------------------------------------------------------------------------------------------
# Splash pictures

def render_splash(module, svg, out, tmp):
    module.write_svg(path(svg))
    png = os.path.join(tmp, "splash.png")
    run("rsvg-convert", "-w", "600", "-h", "400", "-o", png, path(svg))
    run("convert", png, "-background", "black", "-flatten", *JPEG_OPTIONS, "-quality", "92",
        path(out))
    check_lettering_inside_ellipse(module, tmp, out)
    print("%-22s 600x400" % out)


def check_lettering_inside_ellipse(module, tmp, out, margin=6):
    # The window shows only the inscribed ellipse: no letter, outline or shadow may reach
    # closer than `margin` px to its edge.
    svg = os.path.join(tmp, "lettering.svg")
    png = os.path.join(tmp, "lettering.png")
    module.write_lettering_svg(svg)
    run("rsvg-convert", "-w", "600", "-h", "400", "-o", png, svg)
    alpha = mpimg.imread(png)[:, :, 3]
    ys, xs = np.mgrid[0:400, 0:600]
    rx, ry = 300 - margin, 200 - margin
    outside = ((xs + 0.5 - 300) / rx) ** 2 + ((ys + 0.5 - 200) / ry) ** 2 > 1.0
    if (alpha[outside] > 0.02).any():
        sys.exit("render.py: the lettering of %s leaves the window's ellipse" % out)


def ellipse_masked(jpg, out):
    # What the elliptical splash window shows: the inscribed ellipse, the rest dark grey.
    run("convert", jpg, "(", "-size", "600x400", "xc:black", "-fill", "white", "-draw",
        "ellipse 300,200 300,200 0,360", ")", "-alpha", "off", "-compose", "CopyOpacity",
        "-composite", "-background", "#333333", "-compose", "Over", "-flatten", out)


# ---------------------------------------------------------------------------------------------
# Twice-as-large pictures, "<name>@2x.jpg" beside each, for a window scaled up to 200 % and for
# high-density screens: rendered from the same sources at twice the pixels, never enlarged.

def double_name(rel):
    stem, ext = os.path.splitext(rel)
    return stem + "@2x" + ext


def render_double(tmp):
    for src, out, w, h in FORMULAS:
        render_formula(src, double_name(out), 2 * w, 2 * h, tmp, scale=2)
    for _, svg, out in SPLASHES:
        png = os.path.join(tmp, "splash2x.png")
        run("rsvg-convert", "-w", "1200", "-h", "800", "-o", png, path(svg))
        run("convert", png, "-background", "black", "-flatten", *JPEG_OPTIONS, "-quality", "92",
            path(double_name(out)))
        print("%-22s 1200x800" % double_name(out))


# ---------------------------------------------------------------------------------------------
# Icons

def render_icons(stem, svg, small):
    for size in ICON_SIZES:
        src = small.get(size, svg)
        run("rsvg-convert", "-w", str(size), "-h", str(size), "-o",
            path("%s-%d.png" % (stem, size)), path(src))
    print("%-22s %s px" % (stem, ", ".join(map(str, ICON_SIZES))))


def render_launcher_icons():
    # The desktop shows these at every hicolor size; 16 and 32 px come from their own pixel-grid
    # drawings, which stay sharp where a scaled-down curve would blur.
    for program in LAUNCHERS:
        stem = "launcher/" + program
        render_icons(stem, stem + ".svg", {16: stem + "-16.svg", 32: stem + "-32.svg"})


# ---------------------------------------------------------------------------------------------
# Contact sheet: every picture at 100 %, the splashes also as the ellipse the window shows.

def contact_sheet(tmp):
    row_icons = 290
    sheet_w, sheet_h = 1250, 22 + 420 * len(SPLASHES) + 120 + row_icons * len(ICONS)
    cmd = ["convert", "-size", "%dx%d" % (sheet_w, sheet_h), "xc:#d4d0c8", "-font",
           "DejaVu-Sans", "-pointsize", "12", "-fill", "black"]

    def place(img, x, y, label=None):
        cmd.extend([img, "-geometry", "+%d+%d" % (x, y), "-composite"])
        if label:
            cmd.extend(["-annotate", "+%d+%d" % (x, y - 5), label])

    def panel(x, y, w, h, colour):
        cmd.extend(["-fill", colour, "-draw", "rectangle %d,%d %d,%d" % (x, y, x + w, y + h),
                    "-fill", "black"])

    y = 22
    for _, _, jpg in SPLASHES:
        masked = os.path.join(tmp, os.path.basename(os.path.dirname(jpg)) + "-masked.png")
        ellipse_masked(path(jpg), masked)
        place(path(jpg), 10, y, jpg)
        place(masked, 630, y, jpg + " as the window shows it")
        y += 420
    x = 10
    for _, out, w, h in FORMULAS:
        place(path(out), x, y, out)
        x += w + 50
    y += 120
    for stem, _, _ in ICONS:
        # Every size on the window face colour, the small ones again on light, dark and
        # coloured panels, as in title bars, menus and docks.
        cmd.extend(["-annotate", "+10+%d" % (y + 12), stem])
        x = 10
        for size in ICON_SIZES:
            place(path("%s-%d.png" % (stem, size)), x, y + 256 - size)
            x += size + 8
        x += 20
        for colour in ("#ffffff", "#2b2b2b", "#3c6eb4"):
            panel(x, y + 170, 118, 86, colour)
            place(path("%s-16.png" % stem), x + 8, y + 220)
            place(path("%s-32.png" % stem), x + 30, y + 204)
            place(path("%s-48.png" % stem), x + 66, y + 188)
            x += 126
        y += row_icons
    cmd.append(path("contact-sheet.png"))
    run(*cmd)
    print("contact-sheet.png")


def main():
    # Optional arguments pick parts while working on a picture: formulas, icons, launchers,
    # splash, double, sheet.
    parts = set(sys.argv[1:]) or {"formulas", "icons", "launchers", "splash", "double", "sheet"}
    for tool in ("rsvg-convert", "convert"):
        if not shutil.which(tool):
            sys.exit("render.py: %s is missing (see render-packages.txt)" % tool)
    with tempfile.TemporaryDirectory() as tmp:
        if "formulas" in parts:
            for src, out, w, h in FORMULAS:
                render_formula(src, out, w, h, tmp)
        if "icons" in parts:
            for stem, svg, small in ICONS:
                render_icons(stem, svg, small)
        if "launchers" in parts:
            render_launcher_icons()
        if "splash" in parts:
            for module, svg, out in SPLASHES:
                render_splash(module, svg, out, tmp)
        if "double" in parts:
            render_double(tmp)
        if "sheet" in parts:
            contact_sheet(tmp)


if __name__ == "__main__":
    main()
