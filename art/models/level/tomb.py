"""The knight's tomb: a rounded headstone with a cross, on a little mound of earth, 0.9 high. It stands on
y = 0 about x = 0 and faces the camera from -z."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", ".."))
from kit.props import C, flat, prism, slab, save_single  # noqa: E402
from kit.shapes import Geometry, cylinder  # noqa: E402


def tomb():
    g = Geometry()
    # The mound.
    g.add(slab((0.9, 0.14, 0.55), C["grass_dark"], (0, 0.07, 0), 0.05, side=C["trunk"], bottom=C["trunk"]))
    # The stone: a slab with a round top.
    g.add(slab((0.56, 0.5, 0.16), C["stone"], (0, 0.39, 0), 0.04, side=C["stone_mid"], bottom=C["stone_dark"]))
    g.add(cylinder(0.28, 0.16, C["stone"], 10).turned("x", 90).moved((0, 0.64, 0)))
    # The cross and a crack, cut into the face.
    g.add(flat([(-0.035, 0.3), (0.035, 0.3), (0.035, 0.74), (-0.035, 0.74)], -0.085, C["stone_dark"]))
    g.add(flat([(-0.14, 0.56), (0.14, 0.56), (0.14, 0.62), (-0.14, 0.62)], -0.086, C["stone_dark"]))
    g.add(prism([(0.16, 0.2), (0.2, 0.2), (0.12, 0.36)], -0.087, -0.084, C["stone_mid"]))
    return g


def main(folder):
    save_single(folder, "tomb", tomb())


if __name__ == "__main__":
    main(sys.argv[1])
