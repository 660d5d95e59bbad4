# SPDX-License-Identifier: GPL-3.0-or-later
# Splash illustration of popgrowth: a dense school of silvery fish under water.

from svgkit import WIDTH, HEIGHT, document, lettering, lettering_defs


def write_svg(path):
    body = '<rect width="%d" height="%d" fill="#1a4a7a"/>' % (WIDTH, HEIGHT)
    with open(path, "w", encoding="utf-8") as out:
        out.write(document("A school of fish.", lettering_defs(), body, lettering("РОСТА ПОПУЛЯЦИЙ")))
