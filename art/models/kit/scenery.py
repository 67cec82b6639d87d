"""The landscape behind the track: castle walls and towers, hills in three sizes, trees, tents, bushes,
rocks, clouds, and a distant castle for the farthest layer. Everything stands on y = 0 about x = 0
(clouds are centred), and faces the camera from -z.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", ".."))
from kit.props import C, Model, blob, dome, flat, mix, ngon, prism, shade_by_height, slab, soften, save_single  # noqa: E402
from kit.shapes import Geometry, box, cylinder, sphere  # noqa: E402


def wall():
    """Four units of curtain wall, 3 high and 1 thick, with merlons and a few proud stones."""
    g = Geometry()
    g.add(slab((4.0, 3.0, 1.0), C["stone"], (0, 1.5, 0), 0.0, side=C["stone"], bottom=C["stone_dark"]))
    g.add(slab((4.0, 0.22, 1.2), C["stone_mid"], (0, 3.05, -0.05), 0.06, side=C["stone_mid"], edge=C["cream"], ends=(False, False)))
    for i in range(4):
        g.add(slab((0.62, 0.55, 0.8), C["stone"], (-1.5 + i, 3.43, -0.05), 0.07, side=C["stone"], bottom=C["stone_mid"], edge=C["cream"]))
    stones = [(-1.55, 0.5, 0.5, 0.3), (-0.4, 1.1, 0.6, 0.3), (0.9, 0.45, 0.55, 0.28), (1.4, 1.9, 0.5, 0.3), (-1.1, 2.2, 0.55, 0.28), (0.3, 2.5, 0.45, 0.26)]
    for k, (x, y, w, h) in enumerate(stones):
        g.add(flat([(x - w / 2, y - h / 2), (x + w / 2, y - h / 2), (x + w / 2, y + h / 2), (x - w / 2, y + h / 2)], -0.505,
                   C["stone_mid"] if k % 2 else C["stone_dark"]))
    g.add(flat([(-0.1, 1.6), (0.1, 1.6), (0.1, 2.1), (0, 2.2), (-0.1, 2.1)], -0.51, C["iron"]))
    return g


def tower():
    """A round tower with a blue cone roof, a gold finial and a pennant."""
    g = Geometry()
    r, h = 1.3, 6.0
    g.add(cylinder(r * 1.08, 0.5, C["stone_mid"], 10, (0, 0.25, 0)))
    g.add(cylinder(r, h, C["stone"], 10, (0, h / 2, 0)))
    shade_by_height(g, C["stone_mid"], C["stone"], 0, 3)
    g.add(cylinder(r * 1.15, 0.4, C["stone_mid"], 10, (0, h + 0.2, 0)))
    g.add(cylinder(r * 1.05, 0.25, C["roof_dark"], 10, (0, h + 0.5, 0)))
    g.add(cylinder(r * 1.3, 2.6, C["roof"], 10, (0, h + 1.9, 0), top_radius=0.0))
    g.add(sphere(0.14, C["gold"], 2, 6, (0, h + 3.25, 0)))
    g.add(cylinder(0.04, 1.0, C["wood_dark"], 4, (0, h + 3.6, 0)))
    g.add(prism([(0, h + 4.05), (1.0, h + 3.85), (0, h + 3.65)], -0.02, 0.02, C["blue"]))
    for y in (2.0, 4.2):
        g.add(flat([(-0.14, y), (0.14, y), (0.14, y + 0.55), (0, y + 0.7), (-0.14, y + 0.55)], -r * 0.96, C["iron"]))
    g.add(flat([(-0.55, 0.0), (0.55, 0.0), (0.55, 1.3), (0.3, 1.6), (-0.3, 1.6), (-0.55, 1.3)], -r * 0.98, C["wood_dark"]))
    return g


def hill(width, height, seed, sides, rings):
    # A touch of the far blue already in the grass, so hills sit behind the track however they are lit.
    g = dome(width, height, width * 0.45, C["grass"], rings, sides, 0.07, seed)
    return shade_by_height(g, mix(C["grass_dark"], C["far"], 0.2), mix(C["grass"], C["far"], 0.18), 0, height)


def round_tree(seed=1):
    g = Geometry()
    g.add(cylinder(0.2, 1.6, C["trunk"], 6, (0, 0.8, 0), top_radius=0.13))
    crown = Geometry()
    crown.add(blob(1.0, C["leaf"], 4, 7, (0, 2.3, 0), 0.9, 0.1, seed))
    crown.add(blob(0.7, C["leaf"], 3, 7, (-0.7, 1.9, -0.2), 0.9, 0.1, seed + 1))
    crown.add(blob(0.65, C["leaf"], 3, 7, (0.72, 2.0, -0.1), 0.9, 0.1, seed + 2))
    shade_by_height(crown, C["leaf_dark"], C["leaf_light"], 1.4, 3.2)
    g.add(crown)
    return g


def pine_tree():
    g = Geometry()
    g.add(cylinder(0.18, 1.0, C["trunk"], 6, (0, 0.5, 0)))
    crown = Geometry()
    for i, (r, y, h) in enumerate(((1.1, 1.6, 1.6), (0.85, 2.5, 1.4), (0.6, 3.3, 1.2))):
        crown.add(cylinder(r, h, C["pine"], 7, (0, y, 0), top_radius=0.0).turned("y", i * 17))
    shade_by_height(crown, C["pine_dark"], C["pine"], 0.8, 3.9)
    g.add(crown)
    return g


def tent(cloth):
    """A round pavilion in stripes of `cloth` and cream, with a scalloped hem and a pennant."""
    g = Geometry()
    n, r, h = 10, 1.3, 1.4
    for i in range(n):
        a0, a1 = 2 * math.pi * i / n, 2 * math.pi * (i + 1) / n
        col = cloth if i % 2 == 0 else C["cream"]
        g.face([(r * math.cos(a0), 0, r * math.sin(a0)), (r * math.cos(a1), 0, r * math.sin(a1)),
                (r * math.cos(a1), h, r * math.sin(a1)), (r * math.cos(a0), h, r * math.sin(a0))], col, (0, h / 2, 0))
        rr, top = r * 1.15, h + 1.4
        g.face([(rr * math.cos(a0), h, rr * math.sin(a0)), (rr * math.cos(a1), h, rr * math.sin(a1)), (0, top, 0)],
               C["cream"] if i % 2 == 0 else cloth, (0, h, 0))
        # The hem: one tab per stripe, below the roof's edge.
        am = (a0 + a1) / 2
        g.face([(rr * math.cos(a0), h, rr * math.sin(a0)), (rr * math.cos(a1), h, rr * math.sin(a1)),
                (rr * math.cos(am), h - 0.28, rr * math.sin(am))], cloth, (0, h, 0))
    g.add(flat([(-0.35, 0), (0.35, 0), (0.2, 1.1), (-0.2, 1.1)], -r * 0.96, C["ink"]))
    g.add(cylinder(0.04, 0.8, C["wood_dark"], 4, (0, h + 1.7, 0)))
    g.add(prism([(0, h + 2.1), (0.7, h + 1.95), (0, h + 1.8)], -0.02, 0.02, cloth))
    g.add(sphere(0.09, C["gold"], 2, 5, (0, h + 2.12, 0)))
    return g


def bush(seed=3, flowers=False):
    g = Geometry()
    g.add(blob(0.6, C["leaf"], 3, 7, (0, 0.45, 0), 0.85, 0.12, seed))
    g.add(blob(0.45, C["leaf"], 3, 6, (-0.55, 0.32, -0.05), 0.85, 0.12, seed + 1))
    g.add(blob(0.42, C["leaf"], 3, 6, (0.55, 0.3, -0.08), 0.85, 0.12, seed + 2))
    shade_by_height(g, C["leaf_dark"], C["leaf_light"], 0, 1.0)
    if flowers:
        for x, y in ((-0.5, 0.55), (0.1, 0.85), (0.55, 0.45), (-0.15, 0.4)):
            g.add(flat(ngon(x, y, 0.08, 5), -0.62 + abs(x) * 0.25, C["flower"] if x < 0.3 else C["flower_white"]))
    return g


def rock(seed, size):
    g = blob(size, C["rock"], 3, 6, (0, size * 0.5, 0), 0.65, 0.22, seed, (1.3, 1.0))
    shade_by_height(g, C["rock_dark"], C["rock"], 0, size * 0.9)
    moss = blob(size * 0.6, C["moss"], 2, 5, (size * 0.1, size * 0.88, 0), 0.35, 0.1, seed + 5, (1.3, 1.0))
    g.add(moss)
    return g


def cloud(seed, puffs):
    g = Geometry()
    for i, (x, y, r) in enumerate(puffs):
        g.add(blob(r, C["cloud"], 4, 8, (x, y, 0), 0.8, 0.06, seed + i, (1.0, 0.7)))
    lo = min(y - r * 0.8 for x, y, r in puffs)
    hi = max(y + r * 0.8 for x, y, r in puffs)
    return soften(shade_by_height(g, C["cloud_shade"], C["cloud"], lo, lo + (hi - lo) * 0.7))


def far_castle():
    """A whole castle on its hill, in the blue-grey of far away: a shape against the sky."""
    g = Geometry()
    g.add(dome(34, 5, 8, C["far_dark"], 2, 10, 0.04, 11))
    body = Geometry()
    body.add(box((16, 5, 2), C["far"], 0.0, (0, 6.5, 0)))
    for i in range(9):
        body.add(box((0.9, 0.8, 1.6), C["far"], 0.0, (-7.2 + i * 1.8, 9.4, -0.2)))
    for x, r, h in ((-8.5, 1.6, 9), (8.5, 1.6, 9), (-3.2, 1.3, 11), (3.4, 1.4, 12.5), (0.2, 2.0, 15)):
        body.add(cylinder(r, h, C["far"], 8, (x, 4 + h / 2, 0.5)))
        body.add(cylinder(r * 1.35, h * 0.3, C["far_light"], 8, (x, 4 + h + h * 0.15, 0.5), top_radius=0.0))
        body.add(prism([(x, 4 + h + h * 0.3 + 1.0), (x + 1.4, 4 + h + h * 0.3 + 0.75), (x, 4 + h + h * 0.3 + 0.5)], 0.3, 0.34, C["far_light"]))
        body.add(cylinder(0.06, 1.1, C["far_dark"], 4, (x, 4 + h + h * 0.3 + 0.5, 0.5)))
    body.add(flat([(-1.0, 4.0), (1.0, 4.0), (1.0, 6.0), (0, 6.8), (-1.0, 6.0)], -1.01, C["far_dark"]))
    for x in (-6, -4.5, 5, 6.5):
        body.add(flat([(x - 0.15, 6.8), (x + 0.15, 6.8), (x + 0.15, 7.5), (x - 0.15, 7.5)], -1.01, C["far_dark"]))
    g.add(body)
    return g


def banner_pole():
    """A tall tourney pole with a crossbar and a gold finial, from which a chapter's banner hangs (the
    cloth and its charge are models of their own, white, so that a material gives them the colours)."""
    g = Geometry()
    g.add(cylinder(0.12, 7.2, C["wood_dark"], 6, (0, 3.6, 0)))
    g.add(cylinder(0.26, 0.3, C["stone_mid"], 6, (0, 0.15, 0)))
    g.add(box((1.9, 0.12, 0.12), C["wood"], 0.02, (0, 6.7, -0.12)))
    g.add(sphere(0.2, C["gold"], 2, 6, (0, 7.35, 0)))
    for x in (-0.95, 0.95):
        g.add(sphere(0.09, C["gold"], 2, 5, (x, 6.7, -0.12)))
    return g


BANNER_TOP, BANNER_BOTTOM, BANNER_W = 6.62, 3.4, 1.6


def banner_cloth():
    """The hanging cloth: a long banner with a swallow-tailed foot, in white."""
    w, t, b = BANNER_W / 2, BANNER_TOP, BANNER_BOTTOM
    white = (1.0, 1.0, 1.0, 1.0)
    g = Geometry()
    # The notch makes the outline concave: two convex halves.
    g.add(prism([(-w, t), (0, t), (0, b + 0.55), (-w, b)], -0.2, -0.16, white))
    g.add(prism([(0, t), (w, t), (w, b), (0, b + 0.55)], -0.2, -0.16, white))
    return g


def banner_charge():
    """The charge on a banner's face: a lozenge between two bars, in white."""
    white = (1.0, 1.0, 1.0, 1.0)
    z = -0.215
    g = Geometry()
    cy = (BANNER_TOP + BANNER_BOTTOM) / 2 + 0.25
    g.add(flat([(0, cy - 0.75), (0.48, cy), (0, cy + 0.75), (-0.48, cy)], z, white))
    for y in (BANNER_TOP - 0.35, BANNER_BOTTOM + 0.75):
        g.add(flat([(-0.7, y - 0.09), (0.7, y - 0.09), (0.7, y + 0.09), (-0.7, y + 0.09)], z, white))
    return g


def main(folder):
    def save(name, geometry):
        save_single(folder, name, geometry)

    save("scenery_wall", wall())
    save("scenery_tower", tower())
    save("hill_small", hill(7, 2.2, 3, 10, 3))
    save("hill_medium", hill(14, 4.5, 5, 12, 4))
    save("hill_large", hill(28, 8.5, 7, 14, 4))
    save("tree_round", round_tree())
    save("tree_pine", pine_tree())
    save("tent_blue", tent(C["blue"]))
    save("tent_green", tent(C["green_cloth"]))
    save("bush", bush())
    save("bush_flowers", bush(8, True))
    save("rock_small", rock(4, 0.5))
    save("rock_large", rock(9, 1.1))
    save("cloud_1", cloud(20, [(-1.6, 0.0, 1.1), (0.0, 0.4, 1.5), (1.5, 0.0, 1.0)]))
    save("cloud_2", cloud(30, [(-2.4, 0.0, 0.9), (-1.0, 0.5, 1.3), (0.6, 0.7, 1.5), (2.2, 0.1, 1.0)]))
    save("cloud_3", cloud(40, [(-0.9, 0.0, 0.9), (0.6, 0.25, 1.1)]))
    save("scenery_far_castle", far_castle())
    save("banner_pole", banner_pole())
    save("banner_cloth", banner_cloth())
    save("banner_charge", banner_charge())


if __name__ == "__main__":
    main(sys.argv[1])
