"""The ground the knight runs on: straight pieces, a step, the lips of a pit and its spiked floor, a belt,
platforms that fall or carry, and a bridge plank.

Ground pieces start at x = 0 and run to the right, with their top at y = 0, 3 deep about z = 0. Platforms
have their pivot at the middle of their top. What hurts sits in a child node named Hurt.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", ".."))
from kit.props import C, Model, flat, mix, ngon, prism, slab, spike, save_single  # noqa: E402
from kit.shapes import Geometry, box, cylinder  # noqa: E402

DEPTH = 3.0
FRONT = -DEPTH / 2
BODY = 6.0  # how far the earth reaches below the top: deeper than any camera looks
CAP = 0.34
PIT_DEPTH = 2.2  # how far a pit floor sits below the ground: deep enough to read, shallow enough to jump out of


def fringe(x0, x1, y, z, seed):
    """Rounded tabs of grass hanging over the front of the earth, varied in width and drop."""
    g = Geometry()
    widths = [0.62, 0.48, 0.7, 0.55, 0.66, 0.5]
    drops = [0.16, 0.24, 0.12, 0.2, 0.27, 0.14]
    x, i = x0, seed
    while x < x1 - 0.05:
        w = min(widths[i % len(widths)], x1 - x)
        d = drops[(i * 5 + 1) % len(drops)]
        cx = x + w / 2
        pts = [(x, y), (x + w, y)] + [(cx + (w / 2) * 0.92 * c, y - d * s) for c, s in ((0.75, 0.7), (0.0, 1.0), (-0.75, 0.7))]
        pts = [pts[0], pts[4], pts[3], pts[2], pts[1]]
        g.face([(px, py, z) for px, py in pts], C["grass"], (cx, y - d / 2, z + 1))
        x += w
        i += 1
    return g


def pebbles(x0, x1, seed):
    """Stones set in the earth's face."""
    g = Geometry()
    length = x1 - x0
    count = max(1, int(length / 2.5))
    for k in range(count):
        t = (k + 0.5) / count
        x = x0 + length * t + (0.3 if (k + seed) % 2 else -0.25)
        y = -0.95 - 0.8 * ((k * 7 + seed) % 3) / 2
        r = 0.16 + 0.05 * ((k + seed) % 2)
        col = C["stone_mid"] if (k + seed) % 2 else C["rock"]
        g.add(flat(ngon(x, y, r, 6, 0.3, 0.75), FRONT - 0.01, col))
    return g


def earth(x0, x1, top, bottom=-BODY, ends=(True, True)):
    g = Geometry()
    length = x1 - x0
    g.add(slab((length, top - bottom - CAP, DEPTH), C["earth"], ((x0 + x1) / 2, (top - CAP + bottom) / 2, 0), 0.0,
               side=C["earth"], bottom=C["earth_deep"]))
    return g


def under(length):
    """Earth for below the ground, all of the deepest colour, so that pieces stacked under raised ground
    carry on from the bottom of the ground above without a band: no grass, no stones."""
    g = Geometry()
    g.add(slab((length, BODY, DEPTH), C["earth_deep"], (length / 2, -BODY / 2, 0), 0.0, side=C["earth_deep"],
               bottom=C["earth_deep"]))
    return g


def cap(x0, x1, top, ends=(False, False), seed=0):
    """The grass on top: a bright cut edge, then tabs hanging over the earth."""
    g = Geometry()
    length = x1 - x0
    g.add(slab((length, CAP, DEPTH + 0.12), C["grass"], ((x0 + x1) / 2, top - CAP / 2, 0), 0.12, side=C["grass"],
               bottom=C["grass_dark"], edge=C["grass_light"], ends=ends,
               top_back=mix(C["grass"], C["grass_dark"], 0.45)))
    g.add(fringe(x0, x1, top - CAP + 0.01, FRONT - 0.061, seed))
    return g


def straight(length, seed=0):
    g = cap(0, length, 0, seed=seed)
    g.add(earth(0, length, 0))
    g.add(pebbles(0, length, seed))
    return g


def side_fringe(x, y, sign, z0=-1.5, z1=1.5):
    """Tabs hanging down the end of a piece that faces a pit or a step."""
    g = Geometry()
    n = 4
    for i in range(n):
        a = z0 + (z1 - z0) * i / n
        b = z0 + (z1 - z0) * (i + 1) / n
        d = 0.14 + 0.08 * (i % 2)
        c = (a + b) / 2
        pts = [(a, y), (b, y), (c + (b - a) * 0.35, y - d * 0.7), (c, y - d), (c - (b - a) * 0.35, y - d * 0.7)]
        g.face([(x, py, pz) for pz, py in pts], C["grass"], (x - sign, y - d / 2, c))
    return g


def step(rise):
    """Two units: the first at y = 0, the second at y = rise (up or down)."""
    g = Geometry()
    low_first = rise > 0
    h0, h1 = 0.0, rise
    g.add(cap(0, 1, h0, ends=(False, not low_first), seed=1))
    g.add(cap(1, 2, h1, ends=(low_first, False), seed=2))
    g.add(earth(0, 1, h0))
    g.add(earth(1, 2, h1))
    hi_x0, sign = (1.0, -1) if low_first else (1.0, 1)
    top = max(h0, h1)
    g.add(side_fringe(hi_x0 + 0.001 * sign, top - CAP, sign))
    g.add(flat(ngon(1.5 if low_first else 0.5, top - 0.9, 0.17, 6, 0.3, 0.75), FRONT - 0.01, C["stone_mid"]))
    return g


def pit_lip(pit_on_right):
    """One unit of ground whose end faces a pit: the grass rolls over the edge, stones show in the wall."""
    g = Geometry()
    ends = (not pit_on_right, pit_on_right)
    ends = (False, True) if pit_on_right else (True, False)
    g.add(cap(0, 1, 0, ends=ends, seed=3 if pit_on_right else 4))
    g.add(earth(0, 1, 0))
    xe = 1.0 if pit_on_right else 0.0
    sign = 1 if pit_on_right else -1
    g.add(side_fringe(xe + 0.002 * sign, -CAP, sign))
    # Stones in the pit wall, seen as the camera passes, and one in the front.
    for i, (z, y) in enumerate(((-0.8, -1.0), (0.4, -1.6), (-0.1, -2.3))):
        pts = [(z + 0.2 * c, y + 0.15 * s) for c, s in ((1, 0), (0.5, 0.87), (-0.5, 0.87), (-1, 0), (-0.5, -0.87), (0.5, -0.87))]
        g.face([(xe + 0.01 * sign, py, pz) for pz, py in pts], C["stone_mid"] if i % 2 else C["rock"], (xe - sign, y, z))
    g.add(flat(ngon(0.5, -1.2, 0.17, 6, 0.3, 0.75), FRONT - 0.01, C["rock"]))
    return g


def spike_bed(length):
    """Steel spikes on a red iron bed: the hurting part of a pit floor or a floor trap."""
    g = Geometry()
    g.add(slab((length - 0.04, 0.14, DEPTH - 0.3), C["red"], (length / 2, 0.07, 0), 0.05, side=C["red"], bottom=C["red_dark"],
               edge=C["red_dark"]))
    per = 2
    n = max(1, int(round(length * per)))
    for i in range(n):
        for j, z in enumerate((-0.9, 0.0, 0.9)):
            x = (i + 0.5) * length / n + (0.12 if j == 1 else 0.0)
            g.add(spike(0.2, 0.55, C["steel"], 4, (x, 0.14, z), tip=C["steel_light"]))
    return g


def pit_floor():
    """One unit of a pit's floor, to sink PIT_DEPTH below the ground: earth at y = 0 with a bed of spikes,
    and a wall at the back up to the ground's top, so the pit never shows the sky through it."""
    m = Model()
    g = Geometry()
    g.add(slab((1.0, BODY - PIT_DEPTH, DEPTH), C["earth_dark"], (0.5, -(BODY - PIT_DEPTH) / 2, 0), 0.0, side=C["earth_dark"],
               bottom=C["earth_deep"]))
    wall = 0.3
    g.add(slab((1.0, PIT_DEPTH - CAP, wall), C["earth"], (0.5, (PIT_DEPTH - CAP) / 2, -FRONT - wall / 2), 0.0, side=C["earth"],
               bottom=C["earth_deep"]))
    g.add(slab((1.0, CAP, wall + 0.06), C["grass"], (0.5, PIT_DEPTH - CAP / 2, -FRONT - wall / 2 + 0.03), 0.1, side=C["grass"],
               bottom=C["grass_dark"], edge=C["grass_light"], ends=(False, False)))
    g.add(fringe(0, 1.0, PIT_DEPTH - CAP + 0.01, -FRONT - wall - 0.001, 5))
    root = m.node("ground_pit_spikes", g)
    m.node("Hurt", spike_bed(1.0), parent=root)
    return m


def belt():
    """Two units of conveyor: a leather band over rollers in a painted frame; the arrows are a node of
    their own, turned half round about z to point left."""
    m = Model()
    L = 2.0
    g = Geometry()
    g.add(slab((L, 0.14, DEPTH), C["iron"], (L / 2, -0.07, 0), 0.05, side=C["iron"], edge=C["iron_light"], ends=(False, False)))
    # The band's tread lies on top as a model of its own (belt_band), which scrolls.
    g.add(slab((L, 0.82, DEPTH - 0.1), C["blue"], (L / 2, -0.14 - 0.41, 0), 0.0, side=C["blue"], bottom=C["blue_dark"]))
    g.add(box((L, 0.08, 0.06), C["gold_dark"], 0.0, (L / 2, -0.2, FRONT + 0.02)))
    for i in range(4):
        x = (i + 0.5) * L / 4
        roller = prism(ngon(x, -0.36, 0.15, 6, 0.0), FRONT - 0.07, FRONT + 0.05, C["iron_light"], side=C["iron"])
        g.add(roller)
        g.add(flat(ngon(x, -0.36, 0.05, 4, 0.785), FRONT - 0.075, C["iron"]))
    g.add(earth(0, L, -0.96 + CAP))
    root = m.node("ground_belt", g)
    arrows = Geometry()
    for i in range(2):
        cx = (i + 0.5) * L / 2
        w, h, t = 0.34, 0.16, 0.14
        # A chevron pointing right, in two convex halves.
        arrows.face([(cx - w / 2, h, 0), (cx - w / 2 + t, h, 0), (cx + w / 2, 0, 0), (cx + w / 2 - t, 0, 0)], C["cream"], (cx, 0, 1))
        arrows.face([(cx - w / 2, -h, 0), (cx + w / 2 - t, 0, 0), (cx + w / 2, 0, 0), (cx - w / 2 + t, -h, 0)], C["cream"], (cx, 0, 1))
    arrows = arrows.moved((-L / 2, 0, 0))
    m.node("Arrows", arrows, at=(L / 2, -0.72, FRONT + 0.05 - 0.13), parent=root)
    return m


def belt_band():
    """The tread on top of two units of belt: one quad whose texture repeats eight times along it, so a
    scrolling texture offset moves the slats."""
    L = 2.0
    g = Geometry()
    z0, z1 = FRONT + 0.06, -FRONT - 0.06
    g.face([(0, 0.004, z0), (L, 0.004, z0), (L, 0.004, z1), (0, 0.004, z1)], (1.0, 1.0, 1.0, 1.0), (L / 2, -1, 0),
           uvs=[(0, 1), (8, 1), (8, 0), (0, 0)])
    return g


def falling_platform():
    """A stone slab already split by cracks: it looks ready to give way."""
    g = Geometry()
    L, H = 2.2, 0.6
    # Three chunks whose joints lean, split by dark gaps.
    cuts = [(-L / 2, -L / 2), (-0.32, -0.42), (0.36, 0.28), (L / 2, L / 2)]
    for i in range(3):
        (t0, b0), (t1, b1) = cuts[i], cuts[i + 1]
        gap = 0.035
        top = [(t0 + (gap if i else 0), 0), (t1 - (gap if i < 2 else 0), 0)]
        bot = [(b1 - (gap if i < 2 else 0), -H), (b0 + (gap if i else 0), -H)]
        pts = [bot[1], bot[0], top[1], top[0]]
        drop = (0.0, -0.04, -0.015)[i]
        tone = (C["stone"], C["stone_mid"], C["stone"])[i]
        chunk = prism([(x, y + drop) for x, y in pts], FRONT, -FRONT, tone, side=C["stone_mid"], back=tone)
        g.add(chunk)
        # A bright cut along the front top edge of each chunk.
        g.add(flat([(top[0][0] + 0.02, drop - 0.01), (top[1][0] - 0.02, drop - 0.01), (top[1][0] - 0.04, drop - 0.08), (top[0][0] + 0.04, drop - 0.08)],
                   FRONT - 0.005, C["cream"]))
    g.add(box((L - 0.2, H - 0.1, DEPTH - 0.1), C["earth_deep"], 0.0, (0, -H / 2, 0)))
    # Fine cracks painted on the front.
    for pts in (
        [(0.75, -0.02), (0.8, -0.02), (0.62, -0.3), (0.58, -0.3)],
        [(0.62, -0.3), (0.58, -0.3), (0.7, -0.5), (0.74, -0.5)],
        [(-0.8, -0.15), (-0.76, -0.15), (-0.92, -0.45), (-0.96, -0.45)],
    ):
        g.add(flat(pts, FRONT - 0.008, C["stone_dark"]))
    return g


def carrying_platform():
    """A wooden raft on iron bands with blue ends: it rides."""
    g = Geometry()
    L = 2.4
    n = 6
    for i in range(n):
        x = -L / 2 + (i + 0.5) * L / n
        tone = C["wood"] if i % 2 == 0 else C["wood_light"]
        g.add(slab((L / n - 0.04, 0.26, DEPTH), tone, (x, -0.13, 0), 0.06, side=tone, bottom=C["wood_dark"], edge=C["wood_light"]))
    for x in (-0.75, 0.75):
        g.add(slab((0.18, 0.36, DEPTH + 0.06), C["iron"], (x, -0.2, 0), 0.04, side=C["iron"], edge=C["iron_light"]))
        g.add(flat(ngon(x, -0.16, 0.05, 4, 0.785), FRONT - 0.035, C["iron_light"]))
    g.add(slab((L - 0.3, 0.22, DEPTH - 0.4), C["blue"], (0, -0.37, 0), 0.05, side=C["blue"], bottom=C["blue_dark"], edge=C["blue_light"]))
    return g


def stone_platform():
    """A flat stepping stone, 2.4 long and 0.4 thick, mossy on top: it sinks when stood on."""
    g = Geometry()
    L = 2.4
    # Three blocks of rough grey stone, a little uneven in height, with a cap of moss.
    for i, (w, h) in enumerate(((0.82, 0.4), (0.78, 0.36), (0.8, 0.4))):
        x = -L / 2 + 0.02 + sum(b for b, _ in ((0.82, 0), (0.78, 0), (0.8, 0))[:i]) + w / 2
        tone = C["rock"] if i % 2 == 0 else mix(C["rock"], C["rock_dark"], 0.35)
        g.add(slab((w - 0.04, h, DEPTH - 0.1), tone, (x, -h / 2, 0), 0.07, side=tone, bottom=C["rock_dark"],
                   edge=mix(C["rock"], C["cloud"], 0.25)))
    g.add(slab((L - 0.3, 0.06, DEPTH - 0.5), C["moss"], (0, 0.01, 0.1), 0.03, side=C["moss"], bottom=C["leaf_dark"]))
    for x, y, r in ((-0.7, -0.22, 0.08), (0.15, -0.16, 0.06), (0.8, -0.25, 0.07)):
        g.add(flat(ngon(x, y, r, 5, 0.4), FRONT + 0.04, C["rock_dark"]))
    return g


def bridge_plank():
    """One unit of rope bridge: a plank bound by two ropes underneath."""
    g = Geometry()
    g.add(slab((0.9, 0.2, DEPTH), C["wood"], (0.5, -0.1, 0), 0.06, side=C["wood"], bottom=C["wood_dark"], edge=C["wood_light"]))
    for z in (-1.15, 1.15):
        g.add(cylinder(0.06, 1.0, C["parchment"], 5, (0, 0, 0)).turned("z", 90).moved((0.5, -0.24, z)))
    for z in (-1.15, 1.15):
        g.add(flat(ngon(0.5, -0.1, 0.035, 4, 0.785), z - 0.0 if z > 0 else FRONT - 0.005, C["iron"]))
    return g


def main(folder):
    def save(name, geometry):
        save_single(folder, name, geometry)

    for length in (1, 2, 4, 8):
        save("ground_%d" % length, straight(length, seed=length))
    save("ground_under", under(4))
    save("ground_step_up", step(1.0))
    save("ground_step_down", step(-1.0))
    save("ground_pit_before", pit_lip(True))
    save("ground_pit_after", pit_lip(False))
    pit_floor().write(folder, "ground_pit_spikes")
    belt().write(folder, "ground_belt")
    save("belt_band", belt_band())
    save("platform_falling", falling_platform())
    save("platform_moving", carrying_platform())
    save("platform_stone", stone_platform())
    save("bridge_plank", bridge_plank())


if __name__ == "__main__":
    main(sys.argv[1])
