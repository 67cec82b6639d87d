"""The test scene's runner: a small plumed figure with a skeleton, and idle and run clips."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from kit.gltf import Gltf, inverse_translation, quat_axis  # noqa: E402
from kit.shapes import Geometry, box, cylinder, hex_color, sphere  # noqa: E402

STEEL, DARK, GOLD, PLUME = hex_color("9aa7b8"), hex_color("3b4252"), hex_color("f2c14e"), hex_color("3f7fd9")

# Joints: name, parent, position in the bind pose (world).
JOINTS = [
    ("Root", None, (0, 0, 0)),
    ("Hips", "Root", (0, 0.55, 0)),
    ("Spine", "Hips", (0, 0.7, 0)),
    ("Head", "Spine", (0, 1.15, 0)),
    ("ArmL", "Spine", (0.3, 1.05, 0)),
    ("ArmR", "Spine", (-0.3, 1.05, 0)),
    ("LegL", "Hips", (0.12, 0.55, 0)),
    ("LegR", "Hips", (-0.12, 0.55, 0)),
]
INDEX = {name: i for i, (name, _, _) in enumerate(JOINTS)}


def body():
    g = Geometry()
    for side, leg in ((1, "LegL"), (-1, "LegR")):
        g.add(box((0.16, 0.42, 0.18), STEEL, 0.03, (side * 0.12, 0.34, 0)).bind(INDEX[leg]))
        g.add(box((0.19, 0.13, 0.26), DARK, 0.03, (side * 0.12, 0.065, 0.03)).bind(INDEX[leg]))
    g.add(box((0.48, 0.46, 0.32), STEEL, 0.06, (0, 0.86, 0)).bind(INDEX["Spine"]))
    g.add(box((0.5, 0.07, 0.34), GOLD, 0.02, (0, 0.64, 0)).bind(INDEX["Spine"]))
    for side, arm in ((1, "ArmL"), (-1, "ArmR")):
        g.add(box((0.13, 0.38, 0.15), STEEL, 0.03, (side * 0.33, 0.86, 0)).bind(INDEX[arm]))
        g.add(sphere(0.1, STEEL, 3, 8, (side * 0.3, 1.05, 0)).bind(INDEX[arm]))
    g.add(sphere(0.28, STEEL, 5, 10, (0, 1.38, 0)).bind(INDEX["Head"]))
    g.add(box((0.34, 0.06, 0.08), DARK, 0.0, (0, 1.38, 0.25)).bind(INDEX["Head"]))
    g.add(cylinder(0.07, 0.3, PLUME, 6, (0, 1.75, -0.05), top_radius=0.02).bind(INDEX["Head"]))
    return g


def clips(gltf, nodes):
    def swing(name, degrees_by_time, axis=(1, 0, 0)):
        times = [t for t, _ in degrees_by_time]
        return (nodes[name], "rotation", times, [quat_axis(axis, d) for _, d in degrees_by_time])

    def bob(name, base, heights):
        return (nodes[name], "translation", [t for t, _ in heights], [(base[0], base[1] + h, base[2]) for _, h in heights])

    hips = (0, 0.55, 0)
    run_t = [0, 0.15, 0.3, 0.45, 0.6]
    gltf.animation("Run", [
        swing("LegL", list(zip(run_t, [35, 0, -35, 0, 35]))),
        swing("LegR", list(zip(run_t, [-35, 0, 35, 0, -35]))),
        swing("ArmL", list(zip(run_t, [-40, 0, 40, 0, -40]))),
        swing("ArmR", list(zip(run_t, [40, 0, -40, 0, 40]))),
        swing("Spine", list(zip(run_t, [10, 12, 10, 12, 10]))),
        bob("Hips", hips, list(zip(run_t, [0, 0.05, 0, 0.05, 0]))),
    ])
    idle_t = [0, 0.6, 1.2]
    gltf.animation("Idle", [
        bob("Hips", hips, list(zip(idle_t, [0, -0.02, 0]))),
        swing("ArmL", list(zip(idle_t, [0, 4, 0])), (0, 0, 1)),
        swing("ArmR", list(zip(idle_t, [0, -4, 0])), (0, 0, 1)),
        swing("Head", list(zip(idle_t, [0, 3, 0]))),
    ])


def main(folder):
    gltf = Gltf()
    nodes = {}
    world = {name: pos for name, _, pos in JOINTS}
    model = gltf.node("DemoRunner")
    for name, parent, pos in JOINTS:
        p = world[parent] if parent else (0, 0, 0)
        nodes[name] = gltf.node(name, (pos[0] - p[0], pos[1] - p[1], pos[2] - p[2]), parent=nodes.get(parent, model))
    skin = gltf.skin([nodes[n] for n, _, _ in JOINTS], [inverse_translation(world[n]) for n, _, _ in JOINTS], nodes["Root"])
    gltf.node("Body", mesh=gltf.mesh("Body", body()), skin=skin, parent=model)
    clips(gltf, nodes)
    gltf.write(os.path.join(folder, "demo_runner.glb"))
    print("models/demo_runner.glb")


if __name__ == "__main__":
    main(sys.argv[1])
