"""The world map's diorama: a round island of grass with a dirt road, three castles with their doors and
padlocks, the store's stall, the characters' stand, the camera's lookout, the settings signboard and the
castle banners. Every piece faces the viewer from -z and stands on y = 0; the scene turns them."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", ".."))
from kit.props import C, Model, blob, dome, flat, mix, ngon, prism, save_single, shade_by_height, slab  # noqa: E402
from kit.shapes import Geometry, box, cylinder, sphere  # noqa: E402


def crenels(g, x0, x1, y, z, depth, color, size=0.7):
    n = max(2, int((x1 - x0) / (size * 2)))
    step = (x1 - x0) / n
    for i in range(n):
        g.add(box((size, size, depth), color, 0.06, (x0 + step * (i + 0.5), y + size / 2, z)))


def round_tower(g, x, z, r, h, roof, base=0.0):
    g.add(cylinder(r * 1.1, 0.5, C["stone_mid"], 10, (x, base + 0.25, z)))
    t = cylinder(r, h, C["stone"], 10, (x, base + h / 2, z))
    shade_by_height(t, C["stone_mid"], C["stone"], base, base + h * 0.5)
    g.add(t)
    g.add(cylinder(r * 1.18, 0.45, C["stone_mid"], 10, (x, base + h + 0.22, z)))
    g.add(cylinder(r * 1.3, r * 2.1, roof, 10, (x, base + h + 0.45 + r * 1.05, z), top_radius=0.0))
    g.add(sphere(0.16, C["gold"], 2, 6, (x, base + h + 0.5 + r * 2.1, z)))
    # Arrow slits on the side toward the viewer.
    for y in (base + h * 0.45, base + h * 0.75):
        g.add(flat([(x - 0.12, y), (x + 0.12, y), (x + 0.12, y + 0.5), (x, y + 0.62), (x - 0.12, y + 0.5)], z - r * 0.97, C["iron"]))


def pennant(g, x, y, z, color, length=1.3):
    g.add(cylinder(0.05, 1.3, C["wood_dark"], 4, (x, y + 0.65, z)))
    g.add(prism([(x, y + 1.3), (x + length, y + 1.05), (x, y + 0.8)], z - 0.03, z + 0.03, color))


def castle(roof, cloth):
    """A toy castle 16 wide: a gatehouse wall between two towers, a keep behind it and two tall towers at
    the back. The gateway (2.4 wide, 3.2 high, centred on x = 0 in the wall's face at z = -2.6) is left dark for
    the door model."""
    g = Geometry()
    g.add(slab((15, 0.6, 10), C["stone_mid"], (0, 0.3, 0.6), 0.2, side=C["stone_dark"], bottom=C["stone_dark"]))
    # The gate wall.
    wall = box((10, 5, 1.4), C["stone"], 0.12, (0, 3.1, -1.9))
    shade_by_height(wall, C["stone_mid"], C["stone"], 0.6, 3.5)
    g.add(wall)
    crenels(g, -5, 5, 5.6, -1.9, 1.2, C["stone"])
    # The gateway: a dark arch with a stone frame.
    arch = [(-1.2, 0.6), (1.2, 0.6), (1.2, 3.2), (0.85, 3.65), (0, 3.85), (-0.85, 3.65), (-1.2, 3.2)]
    g.add(flat(arch, -2.62, C["earth_deep"]))
    frame = [(-1.55, 0.6), (1.55, 0.6), (1.55, 3.4), (1.1, 4.0), (0, 4.3), (-1.1, 4.0), (-1.55, 3.4)]
    g.add(flat(frame, -2.61, C["stone_dark"]))
    # Shields over the gate in the castle's colours.
    g.add(prism([(-0.55, 4.6), (0.55, 4.6), (0.55, 5.2), (0, 5.55), (-0.55, 5.2)], -2.7, -2.6, cloth, side=C["gold_dark"]))
    g.add(flat([(-0.12, 4.75), (0.12, 4.75), (0.12, 5.35), (-0.12, 5.35)], -2.71, C["gold"]))
    # The keep.
    keep = box((6, 8, 4.5), C["stone"], 0.15, (0, 4.6, 1.8))
    shade_by_height(keep, C["stone_mid"], C["stone"], 0.6, 5)
    g.add(keep)
    crenels(g, -3, 3, 8.6, -0.2, 0.6, C["stone"], 0.6)
    for x in (-1.6, 1.6):
        g.add(flat([(x - 0.35, 5.4), (x + 0.35, 5.4), (x + 0.35, 6.5), (x, 6.9), (x - 0.35, 6.5)], -0.46, C["iron"]))
        g.add(flat([(x - 0.45, 5.3), (x + 0.45, 5.3), (x + 0.45, 5.42), (x - 0.45, 5.42)], -0.47, C["stone_dark"]))
    # Two tall towers at the back corners: nothing stands higher than the keep in the middle, where the
    # board floats while the castle is open.
    for x in (-6.6, 6.6):
        round_tower(g, x, 3.8, 1.5, 10.0, roof, 0.6)
        pennant(g, x, 0.6 + 10.0 + 0.5 + 3.15, 3.8, cloth, 1.5)
    # A gilded crest on the keep's front.
    g.add(prism([(-0.9, 7.2), (0.9, 7.2), (0.9, 8.0), (0, 8.5), (-0.9, 8.0)], -0.5, -0.42, C["gold"], side=C["gold_dark"]))
    # The front towers. Their pennants fly outward: from inside the castle the camera stands between
    # them, and one flying inward would hang in the sky at the screen's edge with no tower in sight.
    for x in (-5.6, 5.6):
        round_tower(g, x, -1.8, 1.45, 7.4, roof, 0.6)
        pennant(g, x, 0.6 + 7.4 + 0.5 + 3.05, -1.8, cloth, 1.3 if x > 0 else -1.3)
    # Banners hanging on the wall.
    for x in (-3.2, 3.2):
        g.add(prism([(x - 0.6, 5.4), (x + 0.6, 5.4), (x + 0.6, 2.6), (x, 2.1), (x - 0.6, 2.6)], -2.66, -2.6, cloth))
        g.add(flat([(x - 0.18, 4.2), (x + 0.18, 4.2), (x + 0.18, 4.6), (x - 0.18, 4.6)], -2.67, C["gold"]))
        g.add(box((1.5, 0.12, 0.12), C["wood_dark"], 0.0, (x, 5.45, -2.7)))
    # A path of flagstones out of the gate.
    for i, (x, z) in enumerate(((0, -3.3), (0.15, -4.2), (-0.1, -5.1))):
        g.add(slab((1.8 - i * 0.15, 0.12, 0.7), C["stone_mid"], (x, 0.06, z), 0.05))
    return g


def door():
    """One door leaf 2.4 wide and 3.2 high, hinged at x = 0 (it covers x = 0..2.4), planks and iron bands.
    The clips swing it about y."""
    g = Geometry()
    g.add(slab((2.4, 3.2, 0.22), C["wood"], (1.2, 1.6, 0), 0.06, side=C["wood_dark"], bottom=C["wood_dark"]).turned("x", 0))
    for x in (0.6, 1.2, 1.8):
        g.add(flat([(x - 0.02, 0.1), (x + 0.02, 0.1), (x + 0.02, 3.1), (x - 0.02, 3.1)], -0.115, C["wood_dark"]))
    for y in (0.7, 2.5):
        g.add(box((2.3, 0.2, 0.06), C["iron"], 0.02, (1.2, y, -0.14)))
    g.add(cylinder(0.12, 0.08, C["iron_light"], 8, (1.95, 1.6, -0.15)).turned("x", 0))
    return g


def padlock():
    """A big iron padlock 1.4 high, its shackle above: it hangs in front of the gate. Pivot at the
    shackle's top, so the shake swings it."""
    g = Geometry()
    body = slab((1.3, 1.0, 0.5), C["iron"], (0, -1.0, 0), 0.14, side=C["iron"], bottom=C["iron"], edge=C["iron_light"])
    g.add(body)
    # The shackle: an arch of short bars.
    pts = [(0.42 * math.cos(math.pi * i / 6), 0.42 * math.sin(math.pi * i / 6)) for i in range(7)]
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        mx, my = (ax + bx) / 2, (ay + by) / 2 - 0.42
        length = math.hypot(bx - ax, by - ay) + 0.05
        angle = math.degrees(math.atan2(by - ay, bx - ax))
        g.add(box((length, 0.16, 0.16), C["steel"], 0.03).turned("z", angle).moved((mx, my, 0)))
    for x in (-0.42, 0.42):
        g.add(box((0.16, 0.2, 0.16), C["steel"], 0.03, (x, -0.5, 0)))
    # The keyhole and a rim of gold.
    g.add(flat(ngon(0, -0.88, 0.11, 8), -0.26, C["earth_deep"]))
    g.add(flat([(-0.05, -1.2), (0.05, -1.2), (0.07, -0.92), (-0.07, -0.92)], -0.26, C["earth_deep"]))
    g.add(flat([(-0.5, -0.62), (0.5, -0.62), (0.5, -0.56), (-0.5, -0.56)], -0.27, C["gold"]))
    return g


def stall():
    """The store's stall: a counter under a striped awning, a sign with a coin, sacks and a barrel."""
    g = Geometry()
    g.add(slab((7, 0.3, 4), C["wood_dark"], (0, 0.15, 0), 0.08))
    g.add(slab((6, 1.4, 1.4), C["wood"], (0, 1.0, -0.6), 0.1, side=C["wood_dark"], edge=C["wood_light"]))
    g.add(slab((6.3, 0.2, 1.7), C["wood_light"], (0, 1.8, -0.6), 0.06))
    for x in (-2.9, 2.9):
        for z in (-1.3, 1.5):
            g.add(box((0.3, 4.2, 0.3), C["wood_dark"], 0.05, (x, 2.1, z)))
    # The awning: alternating stripes sloping toward the viewer, with a scalloped edge.
    n = 8
    for i in range(n):
        x0, x1 = -3.4 + 6.8 * i / n, -3.4 + 6.8 * (i + 1) / n
        col = C["blue"] if i % 2 == 0 else C["cream"]
        g.add(prism([(x0, 4.6), (x1, 4.6), (x1, 4.4), (x0, 4.4)], -1.8, 1.8, col).turned("x", -14).moved((0, 0.3, 0)))
        g.add(prism([(x0, 3.7), (x1, 3.7), ((x0 + x1) / 2, 3.35)], -2.05, -1.95, col))
    # The sign: a plank with a big coin.
    g.add(slab((2.6, 0.9, 0.15), C["wood_light"], (0, 5.5, -1.6), 0.05, side=C["wood_dark"]))
    g.add(flat(ngon(0, 5.5, 0.34, 10), -1.69, C["gold_dark"]))
    g.add(flat(ngon(0, 5.5, 0.26, 10), -1.7, C["gold"]))
    for x in (-0.9, 0.9):
        g.add(box((0.06, 0.6, 0.06), C["iron"], 0.0, (x, 4.95, -1.6)))
    # Goods on the counter.
    g.add(blob(0.45, C["wood_light"], 3, 7, (-1.8, 2.3, -0.8), 1.0, 0.08, 4))
    g.add(blob(0.35, C["parchment"], 3, 7, (-1.1, 2.2, -0.9), 1.0, 0.08, 5))
    for i, (x, y) in enumerate(((1.0, 2.0), (1.35, 2.0), (1.17, 2.16))):
        g.add(cylinder(0.22, 0.12, C["gold"], 8, (x, y, -1.0), cap_color=C["gold_light"]))
    g.add(cylinder(0.3, 0.7, C["purple"], 6, (2.1, 2.25, -0.8), top_radius=0.22))
    # A barrel beside it.
    g.add(cylinder(0.6, 1.3, C["wood"], 10, (3.9, 0.95, -0.8), cap_color=C["wood_light"]))
    for y in (0.6, 1.3):
        g.add(cylinder(0.63, 0.1, C["iron"], 10, (3.9, y, -0.8)))
    return g


def stand():
    """The characters' stand: a round wooden stage with a painted rim, under an arch of bunting."""
    g = Geometry()
    g.add(cylinder(5.2, 0.5, C["wood_dark"], 16, (0, 0.25, 0)))
    g.add(cylinder(5.0, 0.3, C["wood"], 16, (0, 0.65, 0), cap_color=mix(C["wood"], C["wood_dark"], 0.25)))
    # Planks on the stage's floor.
    for i in range(-3, 4):
        half = math.sqrt(max(0.0, 4.8 ** 2 - (i * 1.3) ** 2))
        g.face([(i * 1.3 - 0.03, 0.81, -half), (i * 1.3 + 0.03, 0.81, -half), (i * 1.3 + 0.03, 0.81, half), (i * 1.3 - 0.03, 0.81, half)],
               C["wood_dark"], (i * 1.3, 0, 0))
    for i in range(8):
        a = math.pi * (1.2 + 0.6 * i / 7)
        g.add(box((0.3, 0.3, 0.1), C["gold"], 0.04, (5.1 * math.cos(a), 0.45, 5.1 * math.sin(a))))
    for x in (-5.0, 5.0):
        g.add(box((0.35, 6.5, 0.35), C["wood_dark"], 0.06, (x, 3.25, 1.2)))
        g.add(sphere(0.3, C["gold"], 2, 6, (x, 6.7, 1.2)))
    g.add(box((10.4, 0.35, 0.35), C["wood"], 0.06, (0, 6.4, 1.2)))
    cols = [C["blue"], C["gold"], C["green_cloth"], C["cream"], C["purple"]]
    for i in range(10):
        x = -4.6 + 9.2 * (i + 0.5) / 10
        sag = 0.5 * math.sin(math.pi * (i + 0.5) / 10)
        y = 6.2 - sag
        g.add(prism([(x - 0.4, y), (x + 0.4, y), (x, y - 0.75)], 1.15, 1.25, cols[i % len(cols)]))
    # The sign on top: a parchment board with a gold star.
    g.add(slab((3.6, 1.0, 0.2), C["cream"], (0, 7.2, 1.2), 0.08, side=C["wood_dark"]))
    star = [(0.42 * math.cos(math.pi / 2 + i * math.pi / 5) * (1 if i % 2 == 0 else 0.45),
             7.2 + 0.42 * math.sin(math.pi / 2 + i * math.pi / 5) * (1 if i % 2 == 0 else 0.45)) for i in range(10)]
    for i in range(10):
        a, b = star[i], star[(i + 1) % 10]
        g.add(flat([(0, 7.2), a, b] if i % 2 == 0 else [(0, 7.2), a, b], 1.09, C["gold"]))
    return g


def lookout():
    """The camera's lookout: a wooden watchtower with a little roof and a brass spyglass on the rail."""
    g = Geometry()
    for x in (-1.4, 1.4):
        for z in (-1.4, 1.4):
            g.add(box((0.3, 6.0, 0.3), C["wood_dark"], 0.05, (x * 0.9, 3.0, z * 0.9)).turned("y", 0))
    for y in (1.8, 3.6):
        g.add(box((2.8, 0.18, 0.18), C["wood"], 0.03, (0, y, -1.26)))
        g.add(box((0.18, 0.18, 2.8), C["wood"], 0.03, (-1.26, y, 0)))
        g.add(box((0.18, 0.18, 2.8), C["wood"], 0.03, (1.26, y, 0)))
    g.add(slab((3.6, 0.3, 3.6), C["wood_light"], (0, 6.1, 0), 0.08, side=C["wood_dark"]))
    for x in (-1.65, 1.65):
        g.add(box((0.18, 1.0, 0.18), C["wood_dark"], 0.03, (x, 6.7, -1.65)))
    g.add(box((3.5, 0.16, 0.16), C["wood"], 0.03, (0, 7.2, -1.65)))
    for x in (-1.65, 1.65):
        for z in (-1.65, 1.65):
            g.add(box((0.16, 2.8, 0.16), C["wood_dark"], 0.03, (x, 7.6, z)))
    roof = Geometry()
    roof.add(cylinder(3.0, 1.6, C["roof"], 4, (0, 9.8, 0), top_radius=0.0).turned("y", 45))
    g.add(roof)
    g.add(pennant_geometry(0, 10.6, 0, C["gold"]))
    # The spyglass on its stand.
    g.add(cylinder(0.05, 0.9, C["wood_dark"], 4, (0.6, 6.7, -1.2)))
    glass = cylinder(0.16, 1.3, C["gold_dark"], 8, (0, 0, 0), top_radius=0.11, cap_color=C["steel_light"])
    g.add(glass.turned("x", 70).moved((0.6, 7.2, -1.5)))
    # The ladder.
    for x in (-0.45, 0.45):
        g.add(box((0.12, 6.2, 0.12), C["wood"], 0.02, (x, 3.1, -1.9)).turned("x", 0))
    for i in range(8):
        g.add(box((0.9, 0.08, 0.1), C["wood_light"], 0.0, (0, 0.5 + i * 0.72, -1.9)))
    return g


def pennant_geometry(x, y, z, color):
    g = Geometry()
    pennant(g, x, y, z, color)
    return g


def signboard():
    """The settings signboard: a post with a board that shows a cog."""
    g = Geometry()
    g.add(blob(0.5, C["rock"], 2, 6, (0, 0.2, 0), 0.6, 0.1, 3))
    g.add(box((0.3, 3.0, 0.3), C["wood_dark"], 0.05, (0, 1.5, 0)))
    g.add(slab((2.4, 1.8, 0.2), C["wood"], (0, 2.9, -0.25), 0.1, side=C["wood_dark"], edge=C["wood_light"]))
    g.add(flat(ngon(0, 2.9, 0.72, 12), -0.36, C["cream"]))
    teeth = Geometry()
    for i in range(8):
        a = 2 * math.pi * i / 8
        cx, cy = 0.6 * math.cos(a), 2.9 + 0.6 * math.sin(a)
        pts = [(cx + 0.16 * math.cos(a + da) - 0.0, cy + 0.16 * math.sin(a + da)) for da in (-1.2, 1.2, 2.0, -2.0)]
        teeth.add(flat([pts[0], pts[1], pts[2], pts[3]] if False else [(cx + 0.14 * math.cos(a + s), cy + 0.14 * math.sin(a + s)) for s in (-1.9, -0.7, 0.7, 1.9)], -0.38, C["steel_dark"]))
    g.add(teeth)
    g.add(flat(ngon(0, 2.9, 0.5, 12), -0.38, C["steel_dark"]))
    g.add(flat(ngon(0, 2.9, 0.2, 10), -0.39, C["cream"]))
    return g


def banner():
    """A castle banner on its pole; the cloth is its own node ("Cloth", hung from its top at y = 0) so its
    clips can unfold and fold it."""
    pole = Geometry()
    pole.add(cylinder(0.09, 5.2, C["wood_dark"], 6, (0, 2.6, 0)))
    pole.add(sphere(0.18, C["gold"], 2, 6, (0, 5.3, 0)))
    pole.add(box((1.9, 0.12, 0.12), C["wood_dark"], 0.02, (0.85, 4.9, 0)))
    cloth = Geometry()
    cloth.add(prism([(0.0, 0.0), (1.7, 0.0), (1.7, -2.6), (0.85, -3.1), (0.0, -2.6)], -0.04, 0.04, C["blue"], side=C["blue_dark"]))
    cloth.add(flat([(0.55, -0.9), (1.15, -0.9), (1.15, -1.6), (0.85, -1.9), (0.55, -1.6)], -0.05, C["gold"]))
    cloth.add(flat([(0.1, -0.15), (1.6, -0.15), (1.6, -0.3), (0.1, -0.3)], -0.05, C["gold_light"]))
    m = Model()
    root = m.node("banner", pole)
    m.node("Cloth", cloth, at=(0.05, 4.85, 0), parent=root)
    return m


def island():
    """The island: a round meadow 46 in radius with a bevelled earth rim, and the ring road that joins
    the stations, 27 from the centre."""
    g = Geometry()
    sides = 36
    top = cylinder(46, 0.6, C["grass"], sides, (0, -0.3, 0), cap_color=C["grass"])
    g.add(top)
    g.add(cylinder(46.6, 3.0, C["earth"], sides, (0, -1.9, 0), top_radius=44.0, cap_color=C["earth_dark"]))
    g.add(cylinder(44.0, 3.0, C["earth_dark"], sides, (0, -4.9, 0), top_radius=30.0))
    # The ring road: quads of earth just above the grass.
    inner, outer = 25.4, 28.6
    n = 48
    for i in range(n):
        a0, a1 = 2 * math.pi * i / n, 2 * math.pi * (i + 1) / n
        pts = [(inner * math.cos(a0), 0.02, inner * math.sin(a0)), (outer * math.cos(a0), 0.02, outer * math.sin(a0)),
               (outer * math.cos(a1), 0.02, outer * math.sin(a1)), (inner * math.cos(a1), 0.02, inner * math.sin(a1))]
        g.face(pts, mix(C["wood_light"], C["parchment"], 0.45), (0, -1, 0))
    # A lighter lawn in the middle, round the well.
    g.add(cylinder(12, 0.06, C["grass_light"], 18, (0, 0.03, 0)))
    return g


def well():
    """The well in the middle of the island."""
    g = Geometry()
    g.add(cylinder(1.6, 1.1, C["stone"], 10, (0, 0.55, 0), cap_color=C["earth_deep"]))
    for x in (-1.4, 1.4):
        g.add(box((0.22, 2.6, 0.22), C["wood_dark"], 0.04, (x, 1.9, 0)))
    g.add(cylinder(2.4, 1.3, C["roof"], 4, (0, 3.6, 0), top_radius=0.0).turned("y", 45))
    g.add(cylinder(0.35, 0.5, C["wood"], 8, (0, 2.2, 0)))
    return g


def main(folder):
    save_single(folder, "map_island", island())
    save_single(folder, "map_castle_blue", castle(C["roof"], C["blue"]))
    save_single(folder, "map_castle_green", castle(mix(C["pine"], C["grass_dark"], 0.3), C["green_cloth"]))
    save_single(folder, "map_castle_purple", castle(C["purple"], mix(C["purple"], C["blue_dark"], 0.3)))
    save_single(folder, "map_door", door())
    save_single(folder, "map_padlock", padlock())
    save_single(folder, "map_stall", stall())
    save_single(folder, "map_stand", stand())
    save_single(folder, "map_lookout", lookout())
    save_single(folder, "map_signboard", signboard())
    save_single(folder, "map_well", well())
    banner().write(folder, "map_banner")


if __name__ == "__main__":
    main(sys.argv[1])
