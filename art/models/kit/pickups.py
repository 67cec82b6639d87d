"""What the knight collects and passes: the gold combo coin, the checkpoint, the finish gate, a hint sign.

The coin is centred and faces the camera. The others stand on y = 0 about x = 0. The checkpoint's flag is
the node Flag, hung raised at the top of the pole: lower its y by up to 2.2 to have it rise.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", ".."))
from kit.props import C, Model, flat, ngon, prism, slab  # noqa: E402
from kit.shapes import Geometry, box, cylinder, sphere  # noqa: E402


def star(cx, cy, r_out, r_in, z, color, facing):
    g = Geometry()
    pts = []
    for i in range(10):
        a = math.pi / 2 + math.pi * i / 5
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    for i in range(10):
        g.add(flat([(cx, cy), pts[i], pts[(i + 1) % 10]], z, color, facing))
    return g


def coin():
    g = Geometry()
    r, t, n = 0.36, 0.06, 14
    rim = ngon(0, 0, r, n)
    inner = ngon(0, 0, r * 0.78, n)
    g.add(prism(rim, -t * 0.6, t * 0.6, C["gold"], side=C["gold_dark"]))
    for s in (-1, 1):
        # A bevelled rim standing proud of the face.
        for i in range(n):
            a, b = rim[i], rim[(i + 1) % n]
            c, d = inner[(i + 1) % n], inner[i]
            z0, z1 = s * t * 0.6, s * t
            g.face([(a[0], a[1], z0), (b[0], b[1], z0), (c[0], c[1], z1), (d[0], d[1], z1)], C["gold_light"], (0, 0, 0))
        g.add(flat(inner, s * t, C["gold"], s))
        g.add(star(0, 0, r * 0.58, r * 0.26, s * (t + 0.01), C["gold_light"], s))
    return g


def checkpoint():
    m = Model()
    g = Geometry()
    g.add(slab((0.9, 0.3, 0.9), C["stone"], (0, 0.15, 0), 0.08, side=C["stone_mid"], bottom=C["stone_dark"], edge=C["cream"]))
    g.add(cylinder(0.09, 3.4, C["cream"], 8, (0, 1.95, 0)))
    for y in (0.6, 1.6, 2.6):
        g.add(cylinder(0.1, 0.12, C["blue"], 8, (0, y, 0)))
    g.add(sphere(0.17, C["gold"], 3, 8, (0, 3.72, 0)))
    root = m.node("checkpoint", g)
    flag = Geometry()
    # A swallow-tailed banner in two panels, bent as if in a breeze, from the pole to the right.
    w, h = 1.3, 0.85
    p = [(0.0, 0.0), (w * 0.5, 0.06), (w, 0.0), (w * 0.82, -h / 2), (w, -h), (w * 0.5, -h + 0.06), (0.0, -h)]
    kinks = [0.0, -0.12, 0.04]
    quads = [
        ([p[0], p[1], p[5], p[6]], (0.0, -0.12)),
        ([p[1], p[2], p[3], p[5]], (-0.12, 0.04)),
    ]
    for pts, (za, zb) in quads:
        def z_of(x):
            return za + (zb - za) * ((x - pts[0][0]) / ((pts[1][0] - pts[0][0]) or 1))
        for s, col in ((-1, C["blue"]), (1, C["blue_dark"])):
            flag.face([(x, y, z_of(x) + s * 0.02) for x, y in pts], col, (sum(q[0] for q in pts) / 4, -h / 2, z_of(pts[1][0]) - s))
    tail = [p[5], p[3], p[4]]
    for s, col in ((-1, C["blue"]), (1, C["blue_dark"])):
        flag.face([(x, y, 0.04 + s * 0.02) for x, y in tail], col, (w * 0.75, -h * 0.8, 0.04 - s))
    flag.add(box((0.08, 0.1, 0.1), C["gold"], 0.0, (0.08, -0.05, 0)))
    flag.add(box((w, 0.07, 0.07), C["gold_dark"], 0.0, (w / 2, 0.02, -0.02)))
    for s in (-1, 1):
        flag.add(star(0.5, -0.38, 0.24, 0.11, s * 0.06 - 0.06 if s < 0 else 0.0, C["gold"], s))
    m.node("Flag", flag, at=(0.09, 3.45, 0), parent=root)
    return m


def arch_ring(cx, cy, r0, r1, z0, z1, n, color, side):
    """Voussoirs of a round arch, each a convex block."""
    g = Geometry()
    for i in range(n):
        a0 = math.pi * i / n
        a1 = math.pi * (i + 1) / n
        gap = 0.02
        pts = [(cx + r0 * math.cos(a0 + gap), cy + r0 * math.sin(a0 + gap)), (cx + r1 * math.cos(a0 + gap), cy + r1 * math.sin(a0 + gap)),
               (cx + r1 * math.cos(a1 - gap), cy + r1 * math.sin(a1 - gap)), (cx + r0 * math.cos(a1 - gap), cy + r0 * math.sin(a1 - gap))]
        g.add(prism(pts, z0, z1, color if i % 2 else C["stone_mid"], side=side))
    return g


def round_tower(x, radius, height, roof=True, pennant=C["blue"]):
    g = Geometry()
    g.add(cylinder(radius, height, C["stone"], 10, (x, height / 2, 0)))
    g.add(cylinder(radius * 1.12, 0.35, C["stone_mid"], 10, (x, height + 0.17, 0)))
    for i in range(5):
        a = math.pi * 1.0 + math.pi * (i + 0.5) / 5  # the front half only
        g.add(slab((0.34, 0.4, 0.34), C["stone"], (x + radius * 0.98 * math.cos(a), height + 0.55, radius * 0.98 * math.sin(a)), 0.05, side=C["stone"], edge=C["cream"]))
    if roof:
        g.add(cylinder(radius * 1.02, 0.2, C["roof_dark"], 10, (x, height + 0.5, 0)))
        g.add(cylinder(radius * 1.25, 2.0, C["roof"], 10, (x, height + 1.6, 0), top_radius=0.0))
        g.add(cylinder(0.04, 0.8, C["wood_dark"], 4, (x, height + 2.9, 0)))
        g.add(sphere(0.12, C["gold"], 2, 6, (x, height + 2.65, 0)))
        g.add(prism([(x, height + 3.25), (x + 0.8, height + 3.1), (x, height + 2.95)], -0.02, 0.02, pennant))
    # A window slit under an arch, on the front.
    g.add(flat([(x - 0.12, height * 0.6), (x + 0.12, height * 0.6), (x + 0.12, height * 0.6 + 0.5), (x, height * 0.6 + 0.62), (x - 0.12, height * 0.6 + 0.5)],
               -radius * 0.96, C["iron"]))
    return g


def finish_gate():
    m = Model()
    g = Geometry()
    # The gatehouse wall, 1.2 thick, with an arch 2.6 wide that the knight runs through.
    z0, z1 = -1.9, -0.7
    half = 1.3
    for side in (-1, 1):
        g.add(slab((0.9, 2.5, 1.2), C["stone"], (side * (half + 0.45), 1.25, -1.3), 0.08, side=C["stone"], bottom=C["stone_mid"], edge=C["cream"]))
    g.add(arch_ring(0, 2.5, half, half + 0.45, z0 - 0.04, z1 + 0.04, 7, C["stone"], C["stone_dark"]))
    for side in (-1, 1):
        # The wall beside and over the arch, in convex pieces that keep clear of the opening.
        for pts in ([(1.75, 2.5), (2.2, 2.5), (2.2, 4.4), (1.24, 3.74)], [(1.24, 3.74), (2.2, 4.4), (0.0, 4.4), (0.0, 4.25)]):
            g.add(prism([(side * x, y) for x, y in pts], z0, z1, C["stone"], side=C["stone_mid"]))
    g.add(slab((4.7, 0.25, 1.36), C["stone_mid"], (0, 4.52, -1.3), 0.05, edge=C["cream"]))
    for i in range(5):
        g.add(slab((0.5, 0.45, 0.5), C["stone"], (-1.9 + i * 0.95, 4.87, -1.72), 0.06, side=C["stone"], edge=C["cream"]))
    # Towers stand behind the wall's ends.
    g.add(round_tower(-2.75, 1.05, 5.0).moved((0, 0, 0.2)))
    g.add(round_tower(2.75, 1.05, 5.0).moved((0, 0, 0.2)))
    # Long banners hang on the towers' fronts, and a gold crest over the arch.
    for x in (-2.75, 2.75):
        pts = [(x - 0.42, 4.4), (x + 0.42, 4.4), (x + 0.42, 1.7), (x, 1.3), (x - 0.42, 1.7)]
        g.add(prism(pts, -1.0, -0.86, C["blue"], side=C["blue_dark"]))
        g.add(box((1.0, 0.12, 0.16), C["gold_dark"], 0.0, (x, 4.42, -0.93)))
        g.add(flat(ngon(x, 3.3, 0.25, 4, math.pi / 4), -1.01, C["gold"]))
        g.add(flat([(x - 0.3, 2.4), (x + 0.3, 2.4), (x + 0.3, 2.3), (x - 0.3, 2.3)], -1.01, C["gold"]))
    g.add(prism(ngon(0, 4.05, 0.32, 6, math.pi / 2), -1.98, -1.85, C["gold"], side=C["gold_dark"]))
    g.add(flat(ngon(0, 4.05, 0.16, 6, math.pi / 2), -1.99, C["blue"]))
    # The raised portcullis' teeth in the arch.
    for i in range(5):
        x = -1.0 + i * 0.5
        g.add(box((0.1, 0.5, 0.1), C["wood_dark"], 0.0, (x, 3.55, -1.3)))
        g.add(cylinder(0.05, 0.12, C["wood_dark"], 4, (x, 3.24, -1.3), top_radius=0.0).turned("x", 180).moved((0, 6.48, -2.6)))
    m.node("finish_gate", g)
    return m


def hint_sign():
    g = Geometry()
    g.add(box((0.16, 1.5, 0.16), C["wood_dark"], 0.03, (0, 0.75, 0.1)))
    g.add(slab((1.3, 0.9, 0.14), C["wood"], (0, 1.5, 0), 0.05, side=C["wood"], bottom=C["wood_dark"], edge=C["wood_light"]))
    g.add(flat([(-0.55, 1.1), (0.55, 1.1), (0.55, 1.86), (-0.55, 1.86)], -0.075, C["parchment"]))
    # An exclamation mark, and nails at the corners.
    g.add(flat([(-0.07, 1.42), (0.07, 1.42), (0.1, 1.78), (-0.1, 1.78)], -0.08, C["ink"]))
    g.add(flat(ngon(0, 1.26, 0.075, 6), -0.08, C["ink"]))
    for x, y in ((-0.5, 1.15), (0.5, 1.15), (-0.5, 1.81), (0.5, 1.81)):
        g.add(flat(ngon(x, y, 0.03, 4, 0.785), -0.082, C["iron"]))
    return g


def main(folder):
    m = Model()
    m.node("pickup_coin", coin())
    m.write(folder, "pickup_coin")
    checkpoint().write(folder, "checkpoint")
    finish_gate().write(folder, "finish_gate")
    m = Model()
    m.node("hint_sign", hint_sign())
    m.write(folder, "hint_sign")


if __name__ == "__main__":
    main(sys.argv[1])
