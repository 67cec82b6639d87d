"""The test scene's props: a grassy ground slab, a gate of two posts under a banner, and a stone wall."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from kit.gltf import Gltf  # noqa: E402
from kit.shapes import Geometry, box, cylinder, hex_color  # noqa: E402

GRASS, EARTH, STONE, STONE_DARK = hex_color("6cbf4a"), hex_color("8a5a33"), hex_color("b9b2a5"), hex_color("8e877b")
WOOD, GOLD, BANNER = hex_color("8b5a2b"), hex_color("f2c14e"), hex_color("3f7fd9")


def single(folder, name, geometry):
    g = Gltf()
    g.node(name, mesh=g.mesh(name, geometry))
    g.write(os.path.join(folder, name + ".glb"))
    print("models/%s.glb" % name)


def ground():
    # 24 long, top at y = 0, 3 deep: a clear top edge of grass over the earth.
    g = Geometry()
    g.add(box((24, 0.9, 3), EARTH, 0.08, (0, -0.55, 0)))
    g.add(box((24.1, 0.22, 3.1), GRASS, 0.08, (0, -0.1, 0)))
    return g


def gate():
    g = Geometry()
    for z in (-1.1, 1.1):
        g.add(cylinder(0.12, 2.4, WOOD, 8, (0, 1.2, z)))
        g.add(cylinder(0.16, 0.2, GOLD, 8, (0, 2.45, z)))
    g.add(box((0.16, 0.16, 2.5), WOOD, 0.03, (0, 2.3, 0)))
    g.add(box((0.06, 0.7, 1.6), BANNER, 0.0, (0, 1.85, 0)))
    g.add(box((0.07, 0.08, 1.64), GOLD, 0.0, (0, 1.52, 0)))
    return g


def wall():
    # Courses of stone blocks seen from the side, alternately offset: 1 thick, 2.4 high, 3 deep.
    g = Geometry()
    for row in range(6):
        y = 0.2 + row * 0.4
        edges = [-0.5, 0.0, 0.5] if row % 2 == 0 else [-0.5, -0.25, 0.25, 0.5]
        for i in range(len(edges) - 1):
            x0, x1 = edges[i], edges[i + 1]
            color = STONE if (row + i) % 3 else STONE_DARK
            g.add(box((x1 - x0 - 0.02, 0.38, 2.96), color, 0.04, ((x0 + x1) / 2, y, 0)))
    return g


def main(folder):
    single(folder, "demo_ground", ground())
    single(folder, "demo_gate", gate())
    single(folder, "demo_wall", wall())


if __name__ == "__main__":
    main(sys.argv[1])
