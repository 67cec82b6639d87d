"""The traps: every one bright steel with a red accent, and its hurting part a child node named Hurt
whose mesh is the whole of what hurts, so a collider made to its size is never larger than what is drawn.

Pivots: floor traps stand on y = 0 about x = 0; the swinging blade hangs from its hinge at the origin;
the spinning blade turns about its hub at the origin (about z); the bullet and the bomb are centred.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", ".."))
from kit.props import C, Model, flat, ngon, prism, slab, spike  # noqa: E402
from kit.shapes import Geometry, box, cylinder, sphere  # noqa: E402


def floor_spikes():
    m = Model()
    base = Geometry()
    base.add(slab((1.2, 0.12, 2.4), C["iron"], (0, 0.06, 0), 0.04, side=C["iron"], edge=C["iron_light"]))
    root = m.node("trap_spikes", base)
    hurt = Geometry()
    hurt.add(slab((1.0, 0.1, 2.2), C["red"], (0, 0.17, 0), 0.04, side=C["red"], bottom=C["red_dark"], edge=C["red_dark"]))
    for i, x in enumerate((-0.3, 0.0, 0.3)):
        for j, z in enumerate((-0.75, 0.0, 0.75)):
            hurt.add(spike(0.14, 0.6 if (i + j) % 2 == 0 else 0.5, C["steel"], 4, (x, 0.22, z), tip=C["steel_light"]))
    m.node("Hurt", hurt, parent=root)
    return m


def crescent(width, height, thickness, edge_band=0.14, n=12):
    """An axe's moon-shaped blade hanging under y = 0: a sharp bright lower edge, steel, a red spine."""
    g = Geometry()
    hw = width / 2
    t = thickness / 2

    def bottom(x):
        u = x / hw
        return -height * (1 - u * u) - 0.02

    def top(x):
        u = x / hw
        return -height * 0.38 * (1 - u * u)

    xs = [-hw + width * i / n for i in range(n + 1)]
    for i in range(n):
        x0, x1 = xs[i], xs[i + 1]
        cols = []
        for x in (x0, x1):
            yb, yt = bottom(x), top(x)
            span = yt - yb
            ye = yb + min(edge_band, span * 0.45)
            ym = yb + span * 0.62
            cols.append((yb, ye, ym, yt))
        (b0, e0, m0, t0), (b1, e1, m1, t1) = cols
        mid = ((x0 + x1) / 2, (e0 + t0) / 2, 0)
        for s in (-1, 1):
            z = s * t
            # The ground edge runs to a knife line at z = 0.
            g.face([(x0, b0, 0), (x1, b1, 0), (x1, e1, z), (x0, e0, z)], C["steel_light"], ((x0 + x1) / 2, (e0 + e1) / 2 + 0.01, 0))
            if abs(m0 - e0) > 1e-4 or abs(m1 - e1) > 1e-4:
                g.face([(x0, e0, z), (x1, e1, z), (x1, m1, z), (x0, m0, z)], C["steel"], (mid[0], mid[1], 0))
            if abs(t0 - m0) > 1e-4 or abs(t1 - m1) > 1e-4:
                g.face([(x0, m0, z), (x1, m1, z), (x1, t1, z), (x0, t0, z)], C["red"], (mid[0], mid[1], 0))
        if abs(t0 - b0) > 1e-4 or abs(t1 - b1) > 1e-4:
            g.face([(x0, t0, -t), (x1, t1, -t), (x1, t1, t), (x0, t0, t)], C["red_dark"], (mid[0], t0 - 0.05, 0))
    return g


def swinging_blade():
    m = Model()
    mount = Geometry()
    mount.add(box((0.5, 0.3, 1.4), C["iron"], 0.05, (0, 0.22, 0.45)))
    mount.add(cylinder(0.22, 0.3, C["red"], 10, (0, 0, 0)).turned("x", 90))
    mount.add(flat(ngon(0, 0, 0.08, 6), -0.16, C["steel_light"]))
    root = m.node("trap_swing_blade", mount)
    rod = Geometry()
    rod.add(box((0.12, 2.4, 0.12), C["steel_dark"], 0.02, (0, -1.3, 0)))
    rod.add(box((0.26, 0.16, 0.22), C["red"], 0.03, (0, -2.4, 0)))
    swing = m.node("Swing", rod, parent=root)
    blade = crescent(1.7, 0.75, 0.16)
    m.node("Hurt", blade, at=(0, -2.2, 0), parent=swing)
    return m


def saw_disc(radius, teeth, thickness):
    g = Geometry()
    t = thickness / 2
    inner = radius * 0.8
    ring = ngon(0, 0, inner, teeth * 2)
    g.add(prism(ring, -t, t, C["steel_mid"], side=C["steel_dark"]))
    for i in range(teeth):
        a0 = 2 * math.pi * i / teeth
        a1 = 2 * math.pi * (i + 1) / teeth
        p0 = (inner * 0.98 * math.cos(a0), inner * 0.98 * math.sin(a0))
        p1 = (inner * 0.98 * math.cos(a1), inner * 0.98 * math.sin(a1))
        tipa = a0 + (a1 - a0) * 0.15
        tip = (radius * math.cos(tipa), radius * math.sin(tipa))
        g.add(prism([p0, tip, p1], -t * 0.7, t * 0.7, C["steel_light"], side=C["steel"]))
    # A red ring painted on both faces, and the hub.
    for z in (-t - 0.005, t + 0.005):
        facing = -1 if z < 0 else 1
        r0, r1 = radius * 0.56, radius * 0.62
        n = 12
        for i in range(n):
            a0, a1 = 2 * math.pi * i / n, 2 * math.pi * (i + 1) / n
            g.add(flat([(r0 * math.cos(a0), r0 * math.sin(a0)), (r1 * math.cos(a0), r1 * math.sin(a0)),
                        (r1 * math.cos(a1), r1 * math.sin(a1)), (r0 * math.cos(a1), r0 * math.sin(a1))], z, C["steel_dark"], facing))
    g.add(prism(ngon(0, 0, radius * 0.22, 6), -t - 0.06, t + 0.06, C["red"], side=C["red_dark"]))
    g.add(flat(ngon(0, 0, radius * 0.08, 6), -t - 0.065, C["steel_light"]))
    return g


def spinning_blade():
    m = Model()
    mount = Geometry()
    mount.add(cylinder(0.1, 0.9, C["iron"], 6, (0, 0, 0)).turned("x", 90).moved((0, 0, 0.5)))
    mount.add(box((0.4, 0.4, 0.2), C["iron"], 0.05, (0, 0, 0.95)))
    root = m.node("trap_spin_blade", mount)
    m.node("Hurt", saw_disc(0.95, 14, 0.1), parent=root)
    return m


def turret():
    m = Model()
    base = Geometry()
    base.add(cylinder(0.62, 0.5, C["iron"], 8, (0, 0.25, 0), top_radius=0.55))
    base.add(cylinder(0.58, 0.14, C["red"], 8, (0, 0.57, 0)))
    base.add(cylinder(0.5, 0.2, C["steel_dark"], 8, (0, 0.74, 0)))
    for a in range(4):
        ang = math.radians(45 + 90 * a)
        base.add(box((0.12, 0.12, 0.12), C["steel_light"], 0.02, (0.6 * math.cos(ang), 0.3, 0.6 * math.sin(ang))))
    root = m.node("trap_turret", base)
    head = Geometry()
    head.add(sphere(0.46, C["steel"], 4, 10, (0, 0, 0), squash=0.85))
    barrel = Geometry()
    barrel.add(cylinder(0.17, 0.85, C["steel"], 8, (0, 0.42, 0)))
    barrel.add(cylinder(0.23, 0.2, C["red"], 8, (0, 0.82, 0), cap_color=C["iron"]))
    barrel.add(cylinder(0.1, 0.02, C["iron"], 8, (0, 0.93, 0)))
    head.add(barrel.turned("x", 90))
    head.add(box((0.6, 0.08, 0.5), C["red"], 0.02, (0, 0.32, -0.05)))
    h = m.node("Head", head, at=(0, 1.15, 0), turn=((0, 1, 0), -90), parent=root)
    m.node("Muzzle", None, at=(0, 0, 0.95), parent=h)
    return m


def bullet():
    m = Model()
    root = m.node("trap_bullet", None)
    g = Geometry()
    g.add(sphere(0.22, C["steel"], 4, 8))
    g.add(cylinder(0.225, 0.08, C["red"], 8))
    g.add(sphere(0.06, C["steel_light"], 2, 4, (-0.08, 0.13, -0.12)))
    m.node("Hurt", g, parent=root)
    return m


def bomb():
    m = Model()
    root = m.node("trap_bomb", None)
    g = Geometry()
    g.add(sphere(0.45, C["iron_light"], 5, 10, (0, 0.45, 0)))
    g.add(cylinder(0.46, 0.12, C["red"], 10, (0, 0.45, 0)))
    g.add(cylinder(0.16, 0.16, C["steel"], 8, (0, 0.92, 0)))
    g.add(cylinder(0.04, 0.25, C["parchment"], 5, (0.06, 1.1, 0)).turned("z", -20).moved((0.35, 0.35, 0)))
    g.add(sphere(0.08, C["flower_white"], 2, 5, (0.13, 1.24, 0)))  # the spark: white-hot, not gold
    g.add(sphere(0.1, C["steel_light"], 2, 5, (-0.2, 0.7, -0.32)))
    m.node("Hurt", g, parent=root)
    return m


def catapult():
    m = Model()
    frame = Geometry()
    for z in (-0.55, 0.55):
        frame.add(box((2.0, 0.22, 0.22), C["wood"], 0.04, (0, 0.35, z)))
        if z > 0:
            # Only the far side stands up: an upright on the near side would hide the knight passing under.
            frame.add(box((0.2, 0.95, 0.2), C["wood"], 0.04, (0.15, 0.85, z)).turned("z", 0))
            frame.add(box((0.16, 1.0, 0.16), C["wood_dark"], 0.03, (0, 0, 0)).turned("z", -35).moved((0.55, 0.8, z)))
        for x in (-0.7, 0.7):
            frame.add(cylinder(0.3, 0.12, C["wood_dark"], 8, (0, 0, 0)).turned("x", 90).moved((x, 0.3, z + (0.12 if z > 0 else -0.12))))
            frame.add(cylinder(0.1, 0.14, C["gold_dark"], 6, (0, 0, 0)).turned("x", 90).moved((x, 0.3, z + (0.14 if z > 0 else -0.14))))
        frame.add(box((2.04, 0.08, 0.24), C["steel"], 0.0, (0, 0.47, z)))
    # The axle reaches out from the far upright to the arm, which swings over the middle of the track.
    frame.add(box((0.22, 0.22, 0.8), C["steel_dark"], 0.03, (0.15, 1.3, 0.25)))
    frame.add(box((0.9, 0.1, 1.1), C["wood_dark"], 0.02, (-0.6, 0.48, 0)))
    S = 1.35  # built small, shown at the size of a knight's threat
    frame = frame.scaled((S, S, S))
    root = m.node("trap_catapult", frame)
    arm = Geometry()
    arm.add(box((2.0, 0.16, 0.2), C["wood_light"], 0.03, (-1.0, 0, 0)))
    arm.add(box((0.1, 0.2, 0.24), C["steel"], 0.0, (-0.5, 0, 0)))
    arm.add(box((0.1, 0.2, 0.24), C["steel"], 0.0, (-1.4, 0, 0)))
    a = m.node("Arm", arm.scaled((S, S, S)), at=(0.15 * S, 1.3 * S, 0), turn=((0, 0, 1), 12), parent=root)
    head = Geometry()
    head.add(box((0.5, 0.22, 0.5), C["steel"], 0.05, (0, 0, 0)))
    head.add(box((0.54, 0.08, 0.54), C["red"], 0.02, (0, 0.08, 0)))
    for sx, sz in ((1, 1), (-1, 1), (1, -1), (-1, -1), (0, 0)):
        head.add(spike(0.08, 0.28, C["steel"], 4, (sx * 0.15, 0.12, sz * 0.15), tip=C["steel_light"]))
    m.node("Hurt", head.scaled((S, S, S)), at=(-2.05 * S, 0.05 * S, 0), parent=a)
    return m


def crusher():
    m = Model()
    frame = Geometry()
    for x in (-1.25, 1.25):
        frame.add(box((0.3, 4.4, 0.3), C["iron"], 0.05, (x, 2.2, 1.1)))
        frame.add(box((0.36, 0.16, 0.36), C["red"], 0.03, (x, 4.0, 1.1)))
        frame.add(box((0.5, 0.2, 0.5), C["iron_light"], 0.05, (x, 0.1, 1.1)))
    frame.add(box((2.9, 0.36, 0.4), C["iron"], 0.06, (0, 4.5, 1.1)))
    frame.add(box((0.5, 0.4, 1.1), C["iron_light"], 0.05, (0, 4.4, 0.5)))
    root = m.node("trap_crusher", frame)
    block = Geometry()
    block.add(box((2.0, 0.9, 2.0), C["steel"], 0.1, (0, 0.45, 0)))
    block.add(box((2.04, 0.22, 2.04), C["red"], 0.05, (0, 0.78, 0)))
    block.add(flat([(-0.9, 0.12), (0.9, 0.12), (0.9, 0.2), (-0.9, 0.2)], -1.005, C["steel_mid"]))
    for x in (-0.8, -0.27, 0.27, 0.8):
        block.add(flat(ngon(x, 0.45, 0.06, 6), -1.005, C["steel_dark"]))
    for i in range(4):
        for j in range(3):
            block.add(spike(0.16, 0.4, C["steel"], 4, (0, 0, 0), tip=C["steel_light"]).turned("x", 180).moved((-0.75 + i * 0.5, 0.0, -0.6 + j * 0.6)))
    m.node("Hurt", block, at=(0, 3.2, 0), parent=root)
    return m


def spike_roof():
    """One unit of a spiked roof, hung over the track: an iron beam on two rods that rise out of sight,
    its red underside bristling with spikes. The pivot is at the spike tips, so the roof's height is
    the room left under it."""
    m = Model()
    beam = Geometry()
    beam.add(slab((1.02, 0.32, 2.6), C["iron"], (0, 0.86, 0), 0.05, side=C["iron"], edge=C["iron_light"]))
    for z in (-1.05, 1.05):
        beam.add(box((0.12, 6.0, 0.12), C["iron_light"], 0.02, (0, 4.0, z)))
        beam.add(box((0.26, 0.14, 0.26), C["iron"], 0.03, (0, 1.08, z)))
    root = m.node("trap_spike_roof", beam)
    hurt = Geometry()
    hurt.add(slab((1.0, 0.12, 2.2), C["red"], (0, 0.64, 0), 0.03, side=C["red"], bottom=C["red_dark"], edge=C["red_dark"]))
    for i, x in enumerate((-0.3, 0.0, 0.3)):
        for j, z in enumerate((-0.75, 0.0, 0.75)):
            h = 0.58 if (i + j) % 2 == 0 else 0.46
            hurt.add(spike(0.13, h, C["steel"], 4, (0, 0, 0), tip=C["steel_light"]).turned("x", 180).moved((x, 0.58, z)))
    m.node("Hurt", hurt, parent=root)
    return m


def main(folder):
    for name, fn in (("trap_spikes", floor_spikes), ("trap_swing_blade", swinging_blade), ("trap_spin_blade", spinning_blade),
                     ("trap_turret", turret), ("trap_bullet", bullet), ("trap_bomb", bomb), ("trap_catapult", catapult),
                     ("trap_crusher", crusher), ("trap_spike_roof", spike_roof)):
        fn().write(folder, name)


if __name__ == "__main__":
    main(sys.argv[1])
