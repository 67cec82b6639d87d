"""The five playable characters and the motions they share.

Every character stands on one skeleton (the same joints, at the same places but for the eyes), so one
set of clips in motions.glb drives them all: the knights share theirs, while the jesters and the Chubby
Knight have an idle, a run and a victory of their own. Each body part is its own mesh node, skinned to
that skeleton, so the game can hide or dissolve a lost limb or a broken plate by its name. The top
node of every model is "Character", which is where the clips' paths start.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", ".."))
from kit.gltf import Gltf, inverse_translation, quat_axis  # noqa: E402
from kit.shapes import Geometry, banded_sphere, box, cone_between, cylinder, hex_color, sphere, tilt  # noqa: E402

# One warm palette for all five; no red anywhere, since red marks what hurts.
P = {name: hex_color(h) for name, h in {
    "steel": "b7c3d6", "steel_dark": "7a889e", "iron": "5e6679", "ink": "2a2536", "gold": "f7c644",
    "gold_deep": "d99a22", "blue": "3b7be3", "sky": "7cc4f2", "purple": "8a4fd6", "plum": "4b2f72",
    "night": "3a3550", "green": "3fb45c", "lime": "b4dc48", "teal": "22a89b", "skin": "f6cda4",
    "ivory": "f4ead0", "orange": "f59a2e", "white": "fbf6ea", "cheek": "f2b38c",
}.items()}

# Joints: name, parent, position in the bind pose (glTF space: +x is the character's left, +z his front).
JOINTS = [
    ("Root", None, (0, 0, 0)),
    ("Hips", "Root", (0, 0.42, 0)),
    ("Spine", "Hips", (0, 0.5, 0)),
    ("Neck", "Spine", (0, 0.76, 0)),
    ("ShoulderL", "Spine", (0.27, 0.7, 0)),
    ("ShoulderR", "Spine", (-0.27, 0.7, 0)),
    ("HipL", "Hips", (0.11, 0.38, 0)),
    ("HipR", "Hips", (-0.11, 0.38, 0)),
    # The eyes blink by a squash of this joint; each character puts it at the height of his own eyes.
    ("Eyes", "Neck", (0, 1.06, 0.25)),
]
J = {name: i for i, (name, _, _) in enumerate(JOINTS)}
WORLD = {name: pos for name, _, pos in JOINTS}
LOCAL = {}
for _name, _parent, _pos in JOINTS:
    _p = WORLD[_parent] if _parent else (0, 0, 0)
    LOCAL[_name] = (_pos[0] - _p[0], _pos[1] - _p[1], _pos[2] - _p[2])

HEAD_Y = 1.02  # centre of the big head


def part(*pieces, joint):
    """Joins pieces, binding to `joint` those not bound already (eyes keep their own joint)."""
    g = Geometry()
    for p in pieces:
        g.add(p if p.joints else p.bind(J[joint]))
    return g


def eyes(*pieces):
    g = Geometry()
    for p in pieces:
        g.add(p)
    return g.bind(J["Eyes"])


# ---------- shared pieces ----------
def boots(leg_l, leg_r, boot, side_colors=None):
    out = {}
    for side, joint, name in ((1, "HipL", "LegL"), (-1, "HipR", "LegR")):
        leg = leg_l if side == 1 else leg_r
        out[name] = part(
            box((0.15, 0.26, 0.17), leg, 0.035, (side * 0.11, 0.25, 0)),
            box((0.18, 0.12, 0.25), boot, 0.04, (side * 0.11, 0.06, 0.035)),
            joint=joint)
    return out


def mitt_arms(sleeve_l, sleeve_r, hand, pad=None, reach=0.3):
    out = {}
    for side, joint, name in ((1, "ShoulderL", "ArmL"), (-1, "ShoulderR", "ArmR")):
        sleeve = sleeve_l if side == 1 else sleeve_r
        pieces = [
            box((0.12, 0.26, 0.13), sleeve, 0.03, (side * reach, 0.57, 0)),
            sphere(0.085, hand, 3, 8, (side * (reach + 0.01), 0.41, 0.01)),
        ]
        if pad:
            pieces.append(sphere(0.12, pad, 3, 8, (side * (reach - 0.01), 0.71, 0), squash=0.8))
        out[name] = part(*pieces, joint=joint)
    return out


def visor_face(radius, dark, glow=None):
    """A helmet's T-shaped slit, bent round the front of a head of `radius`, with eyes glowing in it."""
    def on(dx, dy, inset=0.0):
        return (dx, HEAD_Y + dy, math.sqrt(max(0.0, radius * radius - dx * dx - dy * dy)) - inset)

    pieces = []
    for dx in (-0.11, -0.055, 0.0, 0.055, 0.11):
        seg = box((0.06, 0.06, 0.06), dark, 0.0).turned("y", math.degrees(math.atan2(dx, radius)))
        pieces.append(seg.moved(on(dx, 0.03, 0.012)))
    pieces.append(box((0.065, 0.17, 0.06), dark, 0.0, on(0, -0.08, 0.02)))
    if glow:
        for s in (1, -1):
            pieces.append(eyes(sphere(0.026, glow, 2, 6, on(s * 0.075, 0.03, -0.012))))
    return pieces


def bell(at, r=0.055):
    return [sphere(r, P["gold"], 3, 7, at), box((r * 1.2, r * 0.35, r * 0.5), P["gold_deep"], 0, (at[0], at[1] - r * 0.55, at[2] + r * 0.5))]


def jester_hat(colors, tip_color=None, base_color=None):
    """Three floppy points, each ending in a bell."""
    pieces = [cylinder(0.29, 0.1, base_color or P["gold"], 10, (0, HEAD_Y + 0.2, 0), top_radius=0.27)]
    tips = [((0.34, HEAD_Y + 0.5, -0.02), (0.42, HEAD_Y + 0.32, 0.05)),
            ((0.0, HEAD_Y + 0.62, -0.12), (0.0, HEAD_Y + 0.55, -0.32)),
            ((-0.34, HEAD_Y + 0.5, -0.02), (-0.42, HEAD_Y + 0.32, 0.05))]
    for (mid, tip), color in zip(tips, colors):
        base = (mid[0] * 0.35, HEAD_Y + 0.23, mid[2] * 0.3)
        pieces.append(cone_between(base, mid, 0.15, 0.075, color, 6))
        pieces.append(cone_between(mid, tip, 0.08, 0.03, color, 6))
        pieces += bell(tip, 0.06)
    return pieces


def ruff(c1, c2, y=0.77, r=0.27):
    """A zigzag collar of alternating points."""
    pieces = []
    n = 10
    for i in range(n):
        a = 2 * math.pi * (i + 0.5) / n
        inner = (0.1 * math.cos(a), y, 0.1 * math.sin(a))
        outer = (r * math.cos(a), y - 0.05, r * math.sin(a))
        pieces.append(cone_between(inner, outer, 0.085, 0.01, c1 if i % 2 else c2, 4))
    return pieces


def face(eye, mouth, radius=0.27, cheeks=None, center=(0, HEAD_Y, 0), look_y=0.0):
    """Eyes with a glint and a wide grin, set on the front of a head of `radius` about `center`."""
    cx, cy, cz = center

    def on(dx, dy, inset):
        return (cx + dx, cy + dy, cz + math.sqrt(max(0.0, radius * radius - dx * dx - dy * dy)) - inset)

    pieces = []
    for s in (1, -1):
        pieces.append(eyes(sphere(0.047, eye, 2, 6, on(s * 0.1, 0.04 + look_y, 0.022), squash=1.35),
                           sphere(0.016, P["white"], 2, 5, on(s * 0.1 + 0.014, 0.07 + look_y, -0.012))))
    for s in (1, -1):
        if cheeks:
            pieces.append(sphere(0.05, cheeks, 2, 6, on(s * 0.17, -0.05, 0.035), squash=0.6))
    for dx in (-0.08, -0.04, 0, 0.04, 0.08):
        dy = -0.07 - 0.035 * math.cos(dx / 0.08 * math.pi / 2)
        pieces.append(box((0.045, 0.03, 0.04), mouth, 0, on(dx, dy, 0.012)))
    return pieces


# ---------- the five ----------
def knight():
    s, sd, gold, blue = P["steel"], P["steel_dark"], P["gold"], P["blue"]
    parts = {}
    parts.update(boots(s, s, sd))
    parts.update(mitt_arms(s, s, sd, pad=s))
    parts["Torso"] = part(
        box((0.44, 0.36, 0.3), s, 0.07, (0, 0.56, 0)),
        box((0.3, 0.3, 0.04), blue, 0.01, (0, 0.55, 0.15)),
        box((0.1, 0.12, 0.02), gold, 0.0, (0, 0.58, 0.175)),
        box((0.47, 0.07, 0.33), P["gold_deep"], 0.02, (0, 0.4, 0)),
        joint="Spine")
    parts["Helmet"] = part(
        sphere(0.3, s, 5, 10, (0, HEAD_Y, 0)),
        box((0.05, 0.3, 0.5), gold, 0.015, (0, HEAD_Y + 0.2, -0.02)),
        *visor_face(0.3, P["ink"], P["sky"]),
        joint="Neck")
    plume = []
    pts = [(0, HEAD_Y + 0.32, 0.04), (0, HEAD_Y + 0.5, -0.06), (0, HEAD_Y + 0.52, -0.26), (0, HEAD_Y + 0.36, -0.42)]
    radii = [0.1, 0.12, 0.1, 0.04]
    for (a, b), (r0, r1), c in zip(zip(pts, pts[1:]), zip(radii, radii[1:]), (blue, P["sky"], blue)):
        plume.append(cone_between(a, b, r0, r1, c, 7))
    parts["Plume"] = part(*plume, joint="Neck")
    return "Knight", parts, HEAD_Y + 0.03


def black_knight():
    """His armour comes off piece by piece as he is hit, so each piece is a node of its own: the horns,
    the pauldrons and the right gauntlet. Under them he is whole: a dark sleeve, a plum glove, a
    smooth helm."""
    n, ink, gold, ivory, plum = P["night"], P["ink"], P["gold"], P["ivory"], P["plum"]
    parts = {}
    parts.update(boots(n, n, ink))
    parts.update(mitt_arms(n, n, plum))
    parts["Torso"] = part(
        box((0.46, 0.38, 0.32), n, 0.08, (0, 0.56, 0)),
        box((0.05, 0.3, 0.02), gold, 0, (0, 0.56, 0.165)),
        box((0.3, 0.05, 0.02), gold, 0, (0, 0.62, 0.165)),
        box((0.5, 0.07, 0.35), plum, 0.02, (0, 0.4, 0)),
        box((0.4, 0.42, 0.04), plum, 0.01, (0, 0.52, -0.18)),
        joint="Spine")
    parts["Head"] = part(sphere(0.2, ink, 3, 8, (0, HEAD_Y - 0.05, 0)),
                         *[sphere(0.04, gold, 2, 5, (s * 0.07, HEAD_Y, 0.18)) for s in (1, -1)], joint="Neck")
    for s, name in ((1, "HornL"), (-1, "HornR")):
        a, b, c = (s * 0.22, HEAD_Y + 0.12, 0.02), (s * 0.4, HEAD_Y + 0.22, 0.04), (s * 0.44, HEAD_Y + 0.46, 0.0)
        parts[name] = part(cone_between(a, b, 0.085, 0.06, ivory, 6), cone_between(b, c, 0.06, 0.005, ivory, 6),
                           joint="Neck")
    parts["Helmet"] = part(
        cylinder(0.27, 0.42, n, 10, (0, HEAD_Y + 0.03, 0), top_radius=0.25, cap_color=n),
        cylinder(0.28, 0.05, gold, 10, (0, HEAD_Y - 0.17, 0)),
        sphere(0.25, n, 3, 10, (0, HEAD_Y + 0.22, 0), squash=0.45),
        *visor_face(0.275, P["ink"], P["gold"]),
        joint="Neck")
    for s, joint, name in ((1, "ShoulderL", "PauldronL"), (-1, "ShoulderR", "PauldronR")):
        parts[name] = part(
            sphere(0.13, plum, 3, 8, (s * 0.29, 0.72, 0), squash=0.8),
            cylinder(0.125, 0.035, gold, 8, (s * 0.29, 0.655, 0)),
            cone_between((s * 0.33, 0.78, 0), (s * 0.4, 0.9, 0), 0.04, 0.005, gold, 5),
            joint=joint)
    # A spiked iron fist, bigger than the glove under it.
    parts["GauntletR"] = part(
        cylinder(0.085, 0.1, ink, 8, (-0.31, 0.46, 0.01), top_radius=0.075),
        sphere(0.1, ink, 3, 8, (-0.31, 0.4, 0.01)),
        *[cone_between((-0.31 + dx, 0.4, 0.09), (-0.31 + dx, 0.4, 0.15), 0.025, 0.004, gold, 4) for dx in (-0.04, 0, 0.04)],
        joint="ShoulderR")
    return "BlackKnight", parts, HEAD_Y + 0.03


def jester():
    pu, ye, gr, sk = P["purple"], P["gold"], P["green"], P["skin"]
    parts = {}
    parts.update(boots(pu, ye, gr))
    for side, name in ((1, "LegL"), (-1, "LegR")):
        parts[name].add(part(cone_between((side * 0.11, 0.07, 0.14), (side * 0.11, 0.16, 0.3), 0.06, 0.01, gr, 5),
                             *bell((side * 0.11, 0.17, 0.3), 0.035), joint="HipL" if side == 1 else "HipR"))
    parts.update(mitt_arms(ye, pu, P["white"]))
    parts["Torso"] = part(
        box((0.21, 0.36, 0.28), pu, 0.06, (0.105, 0.56, 0)),
        box((0.21, 0.36, 0.28), ye, 0.06, (-0.105, 0.56, 0)),
        *[sphere(0.03, P["gold_deep"], 2, 5, (0, 0.62 - 0.1 * i, 0.145)) for i in range(3)],
        *ruff(gr, pu),
        joint="Spine")
    parts["Head"] = part(sphere(0.27, sk, 5, 10, (0, HEAD_Y, 0)),
                         sphere(0.05, P["cheek"], 2, 6, (0, HEAD_Y - 0.02, 0.27)),
                         *face(P["ink"], P["plum"], 0.27, cheeks=P["cheek"]),
                         joint="Neck")
    parts["Hat"] = part(*jester_hat((pu, ye, gr)), joint="Neck")
    return "Jester", parts, HEAD_Y + 0.04


def iron_jester():
    st, sd, te, go, ir = P["steel"], P["steel_dark"], P["teal"], P["gold"], P["iron"]
    parts = {}
    parts.update(boots(te, go, ir))
    parts.update(mitt_arms(te, go, sd, pad=st))
    parts["Torso"] = part(
        box((0.21, 0.36, 0.28), te, 0.06, (0.105, 0.56, 0)),
        box((0.21, 0.36, 0.28), go, 0.06, (-0.105, 0.56, 0)),
        *ruff(st, te),
        joint="Spine")
    # A cuirass round chest and flanks, so that the side view sees it whole.
    parts["PlateChest"] = part(
        box((0.46, 0.3, 0.36), st, 0.05, (0, 0.57, 0.01)),
        box((0.04, 0.26, 0.02), go, 0, (0, 0.57, 0.19)),
        box((0.47, 0.04, 0.37), go, 0.01, (0, 0.43, 0.01)),
        *[sphere(0.022, go, 2, 5, (s * 0.235, 0.6, z)) for s in (1, -1) for z in (-0.1, 0.1)],
        joint="Spine")
    # After a hit: the near (right) half is knocked away, showing the gold tunic, a shard of it hangs
    # from the front by a strap, and the half that stays is dented and cracked.
    left = box((0.24, 0.3, 0.36), st, 0.04, (0.11, 0.57, 0.01))
    shard = tilt(box((0.13, 0.17, 0.05), sd, 0.02, (-0.09, 0.47, 0.19)), "z", -38, (-0.02, 0.56, 0.19))
    cracks = [tilt(box((0.015, 0.12, 0.015), ir, 0, (0.06, 0.6, 0.195)), "z", 25, (0.06, 0.6, 0.195)),
              tilt(box((0.015, 0.08, 0.015), ir, 0, (0.13, 0.52, 0.195)), "z", -30, (0.13, 0.52, 0.195)),
              tilt(box((0.015, 0.1, 0.015), ir, 0, (0.235, 0.6, 0.05)), "x", 30, (0.235, 0.6, 0.05))]
    parts["PlateChestBroken"] = part(left, shard, *cracks, box((0.05, 0.2, 0.02), go, 0, (-0.02, 0.6, 0.2)),
                                     sphere(0.022, go, 2, 5, (0.235, 0.6, -0.1)), joint="Spine")
    parts["Head"] = part(sphere(0.27, st, 5, 10, (0, HEAD_Y, 0)),
                         *face(P["ink"], P["ink"], 0.27),
                         box((0.03, 0.22, 0.02), sd, 0, (0, HEAD_Y + 0.04, 0.265)),
                         joint="Neck")
    parts["Hat"] = part(*jester_hat((te, go, te), base_color=sd), joint="Neck")
    return "IronJester", parts, HEAD_Y + 0.04


def chubby_knight():
    s, sd, gr, go, li = P["steel"], P["steel_dark"], P["green"], P["gold"], P["lime"]
    parts = {}
    parts.update(boots(s, s, sd))
    for name in ("LegL", "LegR"):
        # Wider, stubbier legs under the belly.
        g = parts[name]
        g.positions = [(p[0] * 1.25, p[1] * 0.9, p[2]) for p in g.positions]
    parts.update(mitt_arms(s, s, sd, pad=go, reach=0.37))
    parts["Torso"] = part(
        banded_sphere(0.36, [s, s, gr, gr, go, sd], 12, (0, 0.56, 0.02), squash=0.85),
        box((0.1, 0.1, 0.03), go, 0.01, (0, 0.62, 0.33)),
        joint="Spine")
    # An open pot helm over a round face, with a tuft on top.
    parts["Head"] = part(sphere(0.26, P["skin"], 5, 10, (0, HEAD_Y, 0.03)),
                         *face(P["ink"], P["plum"], 0.26, cheeks=P["cheek"], center=(0, HEAD_Y, 0.03), look_y=-0.02),
                         joint="Neck")
    parts["Helmet"] = part(
        sphere(0.3, s, 4, 10, (0, HEAD_Y + 0.15, -0.02), squash=0.7),
        cylinder(0.305, 0.06, go, 10, (0, HEAD_Y + 0.08, -0.02)),
        *[box((0.06, 0.24, 0.22), s, 0.025, (sx * 0.25, HEAD_Y - 0.04, -0.03)) for sx in (1, -1)],
        sphere(0.09, li, 3, 7, (0, HEAD_Y + 0.37, 0)),
        sphere(0.06, gr, 2, 6, (0, HEAD_Y + 0.47, -0.04)),
        joint="Neck")
    return "ChubbyKnight", parts, HEAD_Y + 0.02


# ---------- motions ----------
def qmul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz)


def euler(x=0, y=0, z=0):
    """Degrees; applied z, then x, then y (so a turn about y keeps a lean upright)."""
    return qmul(quat_axis((0, 1, 0), y), qmul(quat_axis((1, 0, 0), x), quat_axis((0, 0, 1), z)))


def clip(gltf, nodes, name, keys):
    """keys: {joint: {"r": [(t, (x, y, z))], "t": [(t, (dx, dy, dz))], "s": [(t, (sx, sy, sz))]}}.
    Translations are offsets from the bind pose."""
    channels = []
    for joint in sorted(keys):
        k = keys[joint]
        if "r" in k:
            values = [clear_head(joint, v) for _, v in k["r"]]
            channels.append((nodes[joint], "rotation", [t for t, _ in k["r"]], [euler(*v) for v in values]))
        if "t" in k:
            b = LOCAL[joint]
            channels.append((nodes[joint], "translation", [t for t, _ in k["t"]],
                             [(b[0] + v[0], b[1] + v[1], b[2] + v[2]) for _, v in k["t"]]))
        if "s" in k:
            channels.append((nodes[joint], "scale", [t for t, _ in k["s"]], [v for _, v in k["s"]]))
    gltf.animation(name, channels)


def clear_head(joint, rotation):
    """An arm raised steeply above the shoulder would put the hand inside the big head: it swings out to
    the side (about z, before the raise) far enough for the hand to pass beside the head. The side view
    sees such an arm end on, so the motions reach forward and up instead where they can."""
    x, y, z = rotation
    if joint not in ("ShoulderL", "ShoulderR") or x > -135:
        return rotation
    side = 1 if joint == "ShoulderL" else -1
    return (x, y, side * max(side * z, 55))


def squash(amount):
    """Volume-keeping scale: amount < 0 squashes, > 0 stretches."""
    sy = 1 + amount
    sxz = 1 / math.sqrt(sy)
    return (sxz, sy, sxz)


def blink(length, *at):
    """Scale keys that shut the eyes for a moment at each time in `at`."""
    keys = [(0, (1, 1, 1))]
    for t in at:
        keys += [(t - 0.05, (1, 1, 1)), (t, (1, 0.1, 1)), (t + 0.06, (1, 0.1, 1)), (t + 0.12, (1, 1, 1))]
    return keys + [(length, (1, 1, 1))]


RUN_SPEED = 4.88  # the knight's running speed, units a second
LEG = WORLD["HipL"][1]  # hip joint to sole


def stride(length, playback, swing=40.0, tuck=0.4, hop=0.03, splay=0.0, keys=16):
    """Legs, hips and squash of a run whose planted foot keeps pace with the ground. One clip of
    `length` seconds, played `playback` times as fast, is two steps. Each foot is planted from the
    front (`swing` degrees ahead) to the back, moving back at exactly the running speed, then swings
    forward tucked (the leg shortened by `tuck`, standing in for a knee) while the body hops `hop` in
    the flight between steps. The stiff planted leg sets the hips' height, so no foot sinks or floats."""
    a = math.radians(swing)
    reach = LEG * math.sin(a)
    step = length / 2 / playback  # real seconds a step
    stance = min(0.95, 2 * reach / RUN_SPEED / step) / 2  # of the cycle
    low = LEG * math.cos(a) - LEG  # hips' offset at a foot's first and last contact

    def leg(phase):
        phase %= 1.0
        if phase < stance:  # planted: the foot moves back at an even pace
            z = reach - 2 * reach * phase / stance
            return -math.degrees(math.asin(z / LEG)), 1.0, True
        u = (phase - stance) / (1 - stance)
        e = u * u * (3 - 2 * u)
        # The tuck comes early, to clear the ground while the other leg's hips are still low.
        return math.degrees(a - 2 * a * e), 1 - tuck * math.sqrt(max(0.0, math.sin(math.pi * u))), False

    out = {"Hips": {"t": []}, "HipL": {"r": [], "s": []}, "HipR": {"r": [], "s": []}, "Root": {"s": []}}
    for k in range(keys + 1):
        phase = k / keys
        t = round(length * phase, 4)
        heights = []
        for joint, offset, z in (("HipL", 0.0, splay), ("HipR", 0.5, -splay)):
            angle, shorten, planted = leg(phase + offset)
            out[joint]["r"].append((t, (angle, 0, z)))
            out[joint]["s"].append((t, (1, shorten, 1)))
            if planted:
                heights.append(LEG * math.cos(math.radians(angle)) - LEG)
        if heights:
            y = min(heights)
        else:  # in the air between steps
            v = ((phase % 0.5) - stance) / (0.5 - stance)
            y = low + hop * math.sin(math.pi * v)
        out["Hips"]["t"].append((t, (0, y, 0)))
        # Squashed as a foot lands, stretched as it pushes off.
        out["Root"]["s"].append((t, squash(-0.08 * math.cos(4 * math.pi * phase))))
    return out


def merge(a, b):
    """Two sets of keys for one clip, joint by joint and channel by channel; b wins a clash."""
    out = {j: dict(ch) for j, ch in a.items()}
    for j, ch in b.items():
        out.setdefault(j, {}).update(ch)
    return out


def cycle(times, values):
    return list(zip(times, values))


def motions(gltf, nodes):
    # Idle: a breath, a look about, the arms swaying. 2 s.
    t = [0, 0.5, 1.0, 1.5, 2.0]
    clip(gltf, nodes, "Idle", {
        "Eyes": {"s": blink(2.0, 1.3)},
        "Root": {"s": cycle(t, [squash(0), squash(-0.025), squash(0), squash(-0.025), squash(0)])},
        "Spine": {"r": cycle(t, [(2, 0, 0), (0, 4, 1), (2, 0, 0), (0, -4, -1), (2, 0, 0)])},
        "Neck": {"r": cycle(t, [(0, 0, 0), (-4, 10, 5), (0, 0, 0), (-2, -10, -5), (0, 0, 0)])},
        "ShoulderL": {"r": cycle(t, [(0, 0, 6), (4, 0, 10), (0, 0, 6), (-4, 0, 8), (0, 0, 6)])},
        "ShoulderR": {"r": cycle(t, [(0, 0, -6), (-4, 0, -8), (0, 0, -6), (4, 0, -10), (0, 0, -6)])},
    })

    # Run: 0.42 s a stride pair, a scamper; the body dips and squashes on each footfall and springs up
    # between, leaning into the run with the head held up.
    t = [0, 0.105, 0.21, 0.315, 0.42]
    clip(gltf, nodes, "Run", merge(stride(0.42, 1.2), {
        "Hips": {"r": cycle(t, [(0, 14, 0), (0, 0, 0), (0, -14, 0), (0, 0, 0), (0, 14, 0)])},
        "Spine": {"r": cycle(t, [(22, -16, 0), (16, 0, 0), (22, 16, 0), (16, 0, 0), (22, -16, 0)])},
        "Neck": {"r": cycle(t, [(-18, 5, -3), (-12, 0, 0), (-18, -5, 3), (-12, 0, 0), (-18, 5, -3)])},
        "ShoulderL": {"r": cycle(t, [(65, 0, 14), (0, 0, 22), (-75, 0, 14), (0, 0, 22), (65, 0, 14)])},
        "ShoulderR": {"r": cycle(t, [(-75, 0, -14), (0, 0, -22), (65, 0, -14), (0, 0, -22), (-75, 0, -14)])},
    }))

    # Stop: a skid on the heels, leaning back, arms thrown out; a wobble; then he stands. 0.7 s.
    t = [0, 0.08, 0.22, 0.38, 0.55, 0.7]
    clip(gltf, nodes, "Stop", {
        "Root": {"s": cycle(t, [squash(-0.06), squash(-0.14), squash(0.04), squash(-0.03), squash(0.01), squash(0)]),
                 "r": cycle(t, [(0, 0, 0), (-10, 0, 0), (6, 0, 0), (-3, 0, 0), (1, 0, 0), (0, 0, 0)])},
        "Hips": {"t": cycle(t, [(0, -0.02, 0), (0, -0.08, -0.04), (0, 0, 0.02), (0, -0.02, 0), (0, 0, 0), (0, 0, 0)])},
        "Spine": {"r": cycle(t, [(10, 0, 0), (-24, 0, 0), (14, 0, 0), (-6, 0, 0), (3, 0, 0), (2, 0, 0)])},
        "Neck": {"r": cycle(t, [(-8, 0, 0), (14, 0, 0), (-12, 0, 0), (4, 0, 0), (0, 0, 0), (0, 0, 0)])},
        "HipL": {"r": cycle(t, [(-30, 0, 0), (-45, 0, 0), (-20, 0, 0), (-6, 0, 0), (0, 0, 0), (0, 0, 0)])},
        "HipR": {"r": cycle(t, [(20, 0, 0), (25, 0, 0), (10, 0, 0), (2, 0, 0), (0, 0, 0), (0, 0, 0)])},
        "ShoulderL": {"r": cycle(t, [(20, 0, 20), (-40, 0, 80), (-10, 0, 60), (0, 0, 30), (0, 0, 10), (0, 0, 6)])},
        "ShoulderR": {"r": cycle(t, [(-20, 0, -20), (-40, 0, -80), (-10, 0, -60), (0, 0, -30), (0, 0, -10), (0, 0, -6)])},
    })

    # Jump: a quick crouch (the wind-up), a long stretch off the ground, then a tuck. 0.6 s, held.
    t = [0, 0.06, 0.16, 0.32, 0.6]
    clip(gltf, nodes, "Jump", {
        "Root": {"s": cycle(t, [squash(-0.18), squash(-0.2), squash(0.2), squash(0.06), squash(0)])},
        "Hips": {"t": cycle(t, [(0, -0.06, 0), (0, -0.08, 0), (0, 0.04, 0), (0, 0.02, 0), (0, 0, 0)])},
        "Spine": {"r": cycle(t, [(20, 0, 0), (24, 0, 0), (-8, 0, 0), (6, 0, 0), (8, 0, 0)])},
        "Neck": {"r": cycle(t, [(-10, 0, 0), (-12, 0, 0), (-14, 0, 0), (-4, 0, 0), (-6, 0, 0)])},
        "HipL": {"r": cycle(t, [(-20, 0, 0), (-25, 0, 0), (-70, 0, 0), (-80, 0, 0), (-60, 0, 0)])},
        "HipR": {"r": cycle(t, [(10, 0, 0), (10, 0, 0), (25, 0, 0), (10, 0, 0), (20, 0, 0)])},
        "ShoulderL": {"r": cycle(t, [(40, 0, 10), (50, 0, 10), (-130, 0, 25), (-115, 0, 35), (-100, 0, 40)])},
        "ShoulderR": {"r": cycle(t, [(40, 0, -10), (50, 0, -10), (-130, 0, -25), (-115, 0, -35), (-100, 0, -40)])},
    })

    # Fall: arms windmilling up, legs paddling. 0.6 s, looped.
    t = [0, 0.15, 0.3, 0.45, 0.6]
    clip(gltf, nodes, "Fall", {
        "Root": {"s": cycle(t, [squash(0.06), squash(0.08), squash(0.06), squash(0.08), squash(0.06)])},
        "Spine": {"r": cycle(t, [(-6, 0, 3), (-8, 0, 0), (-6, 0, -3), (-8, 0, 0), (-6, 0, 3)])},
        "Neck": {"r": cycle(t, [(-14, 0, 0), (-18, 5, 0), (-14, 0, 0), (-18, -5, 0), (-14, 0, 0)])},
        "HipL": {"r": cycle(t, [(-30, 0, 5), (10, 0, 5), (-30, 0, 5), (10, 0, 5), (-30, 0, 5)])},
        "HipR": {"r": cycle(t, [(10, 0, -5), (-30, 0, -5), (10, 0, -5), (-30, 0, -5), (10, 0, -5)])},
        "ShoulderL": {"r": cycle(t, [(-130, 0, 30), (-50, 0, 50), (-130, 0, 30), (-50, 0, 50), (-130, 0, 30)])},
        "ShoulderR": {"r": cycle(t, [(-50, 0, -50), (-130, 0, -30), (-50, 0, -50), (-130, 0, -30), (-50, 0, -50)])},
    })

    # Land: the squash of touching down, and the spring back. 0.3 s.
    t = [0, 0.07, 0.18, 0.3]
    clip(gltf, nodes, "Land", {
        "Root": {"s": cycle(t, [squash(-0.05), squash(-0.22), squash(0.06), squash(0)])},
        "Hips": {"t": cycle(t, [(0, -0.02, 0), (0, -0.1, 0), (0, 0.01, 0), (0, 0, 0)])},
        "Spine": {"r": cycle(t, [(10, 0, 0), (22, 0, 0), (4, 0, 0), (2, 0, 0)])},
        "HipL": {"r": cycle(t, [(-20, 0, 8), (-10, 0, 12), (0, 0, 2), (0, 0, 0)])},
        "HipR": {"r": cycle(t, [(10, 0, -8), (5, 0, -12), (0, 0, -2), (0, 0, 0)])},
        "ShoulderL": {"r": cycle(t, [(-60, 0, 40), (0, 0, 70), (0, 0, 20), (0, 0, 6)])},
        "ShoulderR": {"r": cycle(t, [(-60, 0, -40), (0, 0, -70), (0, 0, -20), (0, 0, -6)])},
    })

    # Flinch: a blow that costs a life but not the run. Laid over the other motions as a difference from
    # its first frame (which is the rest pose): a squash and a jolt back, eyes screwed shut, arms flung
    # up, then a shake back into step. 0.45 s.
    t = [0, 0.05, 0.14, 0.26, 0.45]
    clip(gltf, nodes, "Flinch", {
        "Eyes": {"s": [(0, (1, 1, 1)), (0.04, (1, 0.1, 1)), (0.2, (1, 0.1, 1)), (0.28, (1, 1, 1)), (0.45, (1, 1, 1))]},
        "Root": {"s": cycle(t, [squash(0), squash(-0.16), squash(0.08), squash(-0.03), squash(0)]),
                 "r": cycle(t, [(0, 0, 0), (-16, 0, 0), (8, 0, 0), (-3, 0, 0), (0, 0, 0)])},
        "Spine": {"r": cycle(t, [(0, 0, 0), (-22, 0, 6), (10, 0, -3), (-4, 0, 0), (0, 0, 0)])},
        "Neck": {"r": cycle(t, [(0, 0, 0), (-24, 0, -8), (14, 0, 4), (-4, 0, 0), (0, 0, 0)])},
        "ShoulderL": {"r": cycle(t, [(0, 0, 0), (-70, 0, 40), (-30, 0, 20), (-8, 0, 4), (0, 0, 0)])},
        "ShoulderR": {"r": cycle(t, [(0, 0, 0), (-70, 0, -40), (-30, 0, -20), (-8, 0, -4), (0, 0, 0)])},
    })

    # Death: a jolt (he is hit), a hop of surprise, then over on his back with a bounce. 1.2 s, held.
    t = [0, 0.1, 0.3, 0.55, 0.7, 0.85, 1.2]
    clip(gltf, nodes, "Death", {
        "Root": {"s": cycle(t, [squash(-0.2), squash(0.18), squash(0.05), squash(-0.15), squash(0.04), squash(-0.04), squash(0)]),
                 "r": cycle(t, [(0, 0, 0), (-10, 0, 0), (-40, 0, 0), (-90, 0, 0), (-82, 0, 0), (-90, 0, 0), (-90, 0, 0)]),
                 "t": cycle(t, [(0, 0, 0), (0, 0.25, 0), (0, 0.36, -0.2), (0, 0.26, -0.5), (0, 0.34, -0.55), (0, 0.26, -0.6), (0, 0.26, -0.6)])},
        "Spine": {"r": cycle(t, [(20, 0, 0), (-20, 0, 0), (-10, 0, 0), (0, 0, 0), (-8, 0, 0), (0, 0, 0), (0, 0, 0)])},
        "Neck": {"r": cycle(t, [(15, 0, 0), (-20, 0, 0), (-10, 0, 0), (10, 0, 20), (0, 0, 25), (10, 0, 28), (10, 0, 28)])},
        "HipL": {"r": cycle(t, [(0, 0, 0), (-40, 0, 10), (-60, 0, 20), (-70, 0, 25), (-50, 0, 25), (-60, 0, 25), (-60, 0, 25)])},
        "HipR": {"r": cycle(t, [(0, 0, 0), (10, 0, -10), (-30, 0, -20), (-40, 0, -25), (-20, 0, -25), (-30, 0, -25), (-30, 0, -25)])},
        "ShoulderL": {"r": cycle(t, [(30, 0, 20), (-150, 0, 30), (-120, 0, 60), (-90, 0, 80), (-90, 0, 70), (-90, 0, 80), (-90, 0, 80)])},
        "ShoulderR": {"r": cycle(t, [(30, 0, -20), (-150, 0, -30), (-120, 0, -60), (-90, 0, -80), (-90, 0, -70), (-90, 0, -80), (-90, 0, -80)])},
    })

    # Death from a blow behind him (the knock-back throws him forward): a jolt, a stumble, and flat on
    # his face with a bounce. 1.2 s, held.
    t = [0, 0.1, 0.3, 0.55, 0.7, 0.85, 1.2]
    clip(gltf, nodes, "DeathForward", {
        "Root": {"s": cycle(t, [squash(-0.2), squash(0.16), squash(0.04), squash(-0.15), squash(0.04), squash(-0.04), squash(0)]),
                 "r": cycle(t, [(0, 0, 0), (12, 0, 0), (45, 0, 0), (90, 0, 0), (82, 0, 0), (90, 0, 0), (90, 0, 0)]),
                 "t": cycle(t, [(0, 0, 0), (0, 0.2, 0.05), (0, 0.3, 0.25), (0, 0.2, 0.5), (0, 0.28, 0.55), (0, 0.2, 0.6), (0, 0.2, 0.6)])},
        "Spine": {"r": cycle(t, [(-20, 0, 0), (20, 0, 0), (10, 0, 0), (-10, 0, 0), (-4, 0, 0), (-10, 0, 0), (-10, 0, 0)])},
        "Neck": {"r": cycle(t, [(-15, 0, 0), (20, 0, 0), (-10, 0, 0), (-35, 0, 10), (-30, 0, 15), (-35, 0, 18), (-35, 0, 18)])},
        "HipL": {"r": cycle(t, [(0, 0, 0), (30, 0, 6), (40, 0, 10), (20, 0, 15), (30, 0, 15), (20, 0, 15), (20, 0, 15)])},
        "HipR": {"r": cycle(t, [(0, 0, 0), (-20, 0, -6), (10, 0, -10), (30, 0, -15), (20, 0, -15), (30, 0, -15), (30, 0, -15)])},
        "ShoulderL": {"r": cycle(t, [(-30, 0, 20), (-120, 0, 40), (-160, 0, 50), (-170, 0, 60), (-165, 0, 55), (-170, 0, 60), (-170, 0, 60)])},
        "ShoulderR": {"r": cycle(t, [(-30, 0, -20), (-120, 0, -40), (-160, 0, -50), (-170, 0, -60), (-165, 0, -55), (-170, 0, -60), (-170, 0, -60)])},
    })

    # Carried by a belt while he holds still: feet planted one before the other, teetering to and fro
    # against the pull, arms paddling in big circles for balance (all in the plane the side view sees).
    # 0.8 s, looped.
    t = [0, 0.2, 0.4, 0.6, 0.8]
    clip(gltf, nodes, "BeltBalance", {
        "Root": {"s": cycle(t, [squash(-0.07), squash(-0.02), squash(-0.07), squash(-0.02), squash(-0.07)]),
                 "r": cycle(t, [(8, 0, 0), (0, 0, 3), (-8, 0, 0), (0, 0, -3), (8, 0, 0)])},
        "Hips": {"t": cycle(t, [(0, -0.06, 0), (0, -0.04, 0), (0, -0.06, 0), (0, -0.04, 0), (0, -0.06, 0)])},
        "Spine": {"r": cycle(t, [(-10, 0, 0), (6, 0, 0), (18, 0, 0), (6, 0, 0), (-10, 0, 0)])},
        "Neck": {"r": cycle(t, [(10, 0, 0), (-4, 5, 0), (-16, 0, 0), (-4, -5, 0), (10, 0, 0)])},
        "HipL": {"r": cycle(t, [(-28, 0, 6), (-32, 0, 6), (-36, 0, 6), (-32, 0, 6), (-28, 0, 6)])},
        "HipR": {"r": cycle(t, [(30, 0, -6), (26, 0, -6), (22, 0, -6), (26, 0, -6), (30, 0, -6)])},
        "ShoulderL": {"r": cycle(t, [(-120, 0, 30), (-40, 0, 40), (30, 0, 30), (-40, 0, 20), (-120, 0, 30)])},
        "ShoulderR": {"r": cycle(t, [(30, 0, -30), (-40, 0, -20), (-120, 0, -30), (-40, 0, -40), (30, 0, -30)])},
    })

    # Victory: a crouch, a leap with both fists up, a squash on landing; 1.0 s, looped.
    t = [0, 0.2, 0.3, 0.5, 0.7, 0.8, 1.0]
    clip(gltf, nodes, "Victory", {
        "Root": {"s": cycle(t, [squash(0), squash(-0.16), squash(0.16), squash(0.04), squash(0.1), squash(-0.14), squash(0)]),
                 "t": cycle(t, [(0, 0, 0), (0, 0, 0), (0, 0.12, 0), (0, 0.32, 0), (0, 0.1, 0), (0, 0, 0), (0, 0, 0)]),
                 "r": cycle(t, [(0, 0, 0), (0, 0, 0), (0, 60, 0), (0, 180, 0), (0, 300, 0), (0, 360, 0), (0, 360, 0)])},
        "Spine": {"r": cycle(t, [(0, 0, 0), (14, 0, 0), (-10, 0, 0), (-12, 0, 0), (-6, 0, 0), (12, 0, 0), (0, 0, 0)])},
        "Neck": {"r": cycle(t, [(0, 0, 0), (6, 0, 0), (-18, 0, 0), (-20, 0, 0), (-10, 0, 0), (4, 0, 0), (0, 0, 0)])},
        "HipL": {"r": cycle(t, [(0, 0, 0), (-20, 0, 6), (10, 0, 4), (-40, 0, 10), (-10, 0, 6), (-20, 0, 6), (0, 0, 0)])},
        "HipR": {"r": cycle(t, [(0, 0, 0), (10, 0, -6), (10, 0, -4), (20, 0, -10), (0, 0, -6), (10, 0, -6), (0, 0, 0)])},
        "ShoulderL": {"r": cycle(t, [(0, 0, 20), (30, 0, 30), (-170, 0, 15), (-175, 0, 10), (-165, 0, 20), (-40, 0, 50), (0, 0, 20)])},
        "ShoulderR": {"r": cycle(t, [(0, 0, -20), (30, 0, -30), (-170, 0, -15), (-175, 0, -10), (-165, 0, -20), (-40, 0, -50), (0, 0, -20)])},
    })


def jester_motions(gltf, nodes):
    """The jesters are springier: an idle bob with a waggle of the head (the bells swing), a skipping
    run, and a back flip for a victory."""
    t = [0, 0.3, 0.6, 0.9, 1.2]
    clip(gltf, nodes, "JesterIdle", {
        "Eyes": {"s": blink(1.2, 0.75)},
        "Root": {"s": cycle(t, [squash(0.03), squash(-0.07), squash(0.03), squash(-0.07), squash(0.03)])},
        "Hips": {"t": cycle(t, [(0, 0.01, 0), (0, -0.03, 0), (0, 0.01, 0), (0, -0.03, 0), (0, 0.01, 0)])},
        "Spine": {"r": cycle(t, [(0, 0, 6), (4, 0, 0), (0, 0, -6), (4, 0, 0), (0, 0, 6)])},
        "Neck": {"r": cycle(t, [(0, 8, -14), (-6, 0, 0), (0, -8, 14), (-6, 0, 0), (0, 8, -14)])},
        "HipL": {"r": cycle(t, [(0, 0, 4), (-14, 0, 2), (0, 0, 4), (-14, 0, 2), (0, 0, 4)])},
        "HipR": {"r": cycle(t, [(0, 0, -4), (-14, 0, -2), (0, 0, -4), (-14, 0, -2), (0, 0, -4)])},
        "ShoulderL": {"r": cycle(t, [(0, 0, 35), (-20, 0, 20), (0, 0, 35), (-20, 0, 20), (0, 0, 35)])},
        "ShoulderR": {"r": cycle(t, [(0, 0, -35), (-20, 0, -20), (0, 0, -35), (-20, 0, -20), (0, 0, -35)])},
    })
    t = [0, 0.1, 0.2, 0.3, 0.4]
    clip(gltf, nodes, "JesterRun", merge(stride(0.4, 1.15, hop=0.09), {
        "Hips": {"r": cycle(t, [(0, 18, 0), (0, 0, 0), (0, -18, 0), (0, 0, 0), (0, 18, 0)])},
        "Spine": {"r": cycle(t, [(14, -10, 6), (8, 0, 0), (14, 10, -6), (8, 0, 0), (14, -10, 6)])},
        "Neck": {"r": cycle(t, [(-10, 6, -10), (-6, 0, 0), (-10, -6, 10), (-6, 0, 0), (-10, 6, -10)])},
        "ShoulderL": {"r": cycle(t, [(40, 0, 60), (-30, 0, 80), (-60, 0, 55), (-30, 0, 80), (40, 0, 60)])},
        "ShoulderR": {"r": cycle(t, [(-60, 0, -55), (-30, 0, -80), (40, 0, -60), (-30, 0, -80), (-60, 0, -55)])},
    }))
    t = [0, 0.18, 0.3, 0.45, 0.6, 0.72, 0.85, 1.2]
    # The flip turns about his middle, not his feet: each key lifts the feet's pivot to match.
    flip = []
    for i in range(25):
        ft = i * 0.05
        u = min(1.0, max(0.0, (ft - 0.28) / 0.5))
        a = 360 * (u * u * (3 - 2 * u))
        h = min(1.0, max(0.0, (ft - 0.22) / 0.6))
        lift = 0.7 * math.sin(math.pi * h)
        r = math.radians(-a)
        mid = 0.6
        flip.append((round(ft, 3), a, (0, mid - mid * math.cos(r) + lift, -mid * math.sin(r))))
    clip(gltf, nodes, "JesterVictory", {
        "Root": {"s": cycle(t, [squash(0), squash(-0.2), squash(0.18), squash(0), squash(0), squash(0.08), squash(-0.18), squash(0)]),
                 "r": [(ft, (-a, 0, 0)) for ft, a, _ in flip], "t": [(ft, off) for ft, _, off in flip]},
        "Hips": {"t": cycle(t, [(0, 0, 0), (0, -0.06, 0), (0, 0, 0), (0, -0.15, 0), (0, -0.15, 0), (0, 0, 0), (0, -0.05, 0), (0, 0, 0)])},
        "Spine": {"r": cycle(t, [(0, 0, 0), (20, 0, 0), (-15, 0, 0), (25, 0, 0), (25, 0, 0), (-5, 0, 0), (14, 0, 0), (0, 0, 0)])},
        "Neck": {"r": cycle(t, [(0, 0, 0), (10, 0, 0), (-20, 0, 0), (10, 0, 0), (10, 0, 0), (-10, 0, 0), (5, 0, 10), (0, 0, 0)])},
        "HipL": {"r": cycle(t, [(0, 0, 0), (-25, 0, 6), (10, 0, 0), (-110, 0, 10), (-110, 0, 10), (-20, 0, 6), (-20, 0, 6), (0, 0, 0)])},
        "HipR": {"r": cycle(t, [(0, 0, 0), (-25, 0, -6), (10, 0, 0), (-110, 0, -10), (-110, 0, -10), (-20, 0, -6), (-20, 0, -6), (0, 0, 0)])},
        "ShoulderL": {"r": cycle(t, [(0, 0, 30), (40, 0, 20), (-170, 0, 15), (-60, 0, 30), (-60, 0, 30), (-160, 0, 30), (-170, 0, 70), (0, 0, 35)])},
        "ShoulderR": {"r": cycle(t, [(0, 0, -30), (40, 0, -20), (-170, 0, -15), (-60, 0, -30), (-60, 0, -30), (-160, 0, -30), (-170, 0, -70), (0, 0, -35)])},
    })


def chubby_motions(gltf, nodes):
    """The Chubby Knight waddles: short strides, a roll from foot to foot, a belly that wobbles; he
    celebrates with a belly bounce."""
    t = [0, 0.6, 1.2, 1.8, 2.4]
    clip(gltf, nodes, "ChubbyIdle", {
        "Eyes": {"s": blink(2.4, 0.5, 1.9)},
        "Root": {"s": cycle(t, [squash(0), squash(-0.05), squash(0), squash(-0.05), squash(0)])},
        "Spine": {"r": cycle(t, [(-4, 0, 3), (-2, 0, 0), (-4, 0, -3), (-2, 0, 0), (-4, 0, 3)]),
                  "s": cycle(t, [(1, 1, 1), (1.04, 0.97, 1.05), (1, 1, 1), (1.04, 0.97, 1.05), (1, 1, 1)])},
        "Neck": {"r": cycle(t, [(0, 0, 0), (-6, 14, 0), (0, 0, 0), (-6, -14, 0), (0, 0, 0)])},
        "ShoulderL": {"r": cycle(t, [(0, 0, 14), (0, 0, 20), (0, 0, 14), (0, 0, 20), (0, 0, 14)])},
        "ShoulderR": {"r": cycle(t, [(0, 0, -14), (0, 0, -20), (0, 0, -14), (0, 0, -20), (0, 0, -14)])},
    })
    t = [0, 0.11, 0.22, 0.33, 0.44]
    clip(gltf, nodes, "ChubbyRun", merge(stride(0.44, 1.35, swing=36, hop=0.02, splay=6), {
        "Root": {"r": cycle(t, [(0, 0, 5), (0, 0, 0), (0, 0, -5), (0, 0, 0), (0, 0, 5)])},
        "Spine": {"r": cycle(t, [(8, 0, -4), (6, 0, 0), (8, 0, 4), (6, 0, 0), (8, 0, -4)]),
                  "s": cycle(t, [(1.06, 0.94, 1.06), (0.97, 1.04, 0.97), (1.06, 0.94, 1.06), (0.97, 1.04, 0.97), (1.06, 0.94, 1.06)])},
        "Neck": {"r": cycle(t, [(-6, 0, -8), (-4, 0, 0), (-6, 0, 8), (-4, 0, 0), (-6, 0, -8)])},
        "ShoulderL": {"r": cycle(t, [(40, 0, 40), (0, 0, 50), (-40, 0, 40), (0, 0, 50), (40, 0, 40)])},
        "ShoulderR": {"r": cycle(t, [(-40, 0, -40), (0, 0, -50), (40, 0, -40), (0, 0, -50), (-40, 0, -40)])},
    }))
    t = [0, 0.15, 0.3, 0.45, 0.6, 0.8]
    clip(gltf, nodes, "ChubbyVictory", {
        "Root": {"s": cycle(t, [squash(0), squash(-0.22), squash(0.14), squash(0.05), squash(-0.25), squash(0)]),
                 "t": cycle(t, [(0, 0, 0), (0, 0, 0), (0, 0.15, 0), (0, 0.2, 0), (0, 0, 0), (0, 0, 0)])},
        "Spine": {"r": cycle(t, [(0, 0, 0), (10, 0, 0), (-14, 0, 0), (-14, 0, 0), (12, 0, 0), (0, 0, 0)]),
                  "s": cycle(t, [(1, 1, 1), (1.12, 0.9, 1.12), (0.95, 1.06, 0.95), (1, 1, 1), (1.14, 0.88, 1.14), (1, 1, 1)])},
        "Neck": {"r": cycle(t, [(0, 0, 0), (6, 0, 0), (-20, 0, 0), (-20, 0, 0), (8, 0, 0), (0, 0, 0)])},
        "HipL": {"r": cycle(t, [(0, 0, 8), (-10, 0, 12), (0, 0, 20), (0, 0, 24), (-10, 0, 10), (0, 0, 8)])},
        "HipR": {"r": cycle(t, [(0, 0, -8), (-10, 0, -12), (0, 0, -20), (0, 0, -24), (-10, 0, -10), (0, 0, -8)])},
        "ShoulderL": {"r": cycle(t, [(0, 0, 20), (0, 0, 40), (-130, 0, 35), (-135, 0, 30), (-40, 0, 60), (0, 0, 20)])},
        "ShoulderR": {"r": cycle(t, [(0, 0, -20), (0, 0, -40), (-130, 0, -35), (-135, 0, -30), (-40, 0, -60), (0, 0, -20)])},
    })


# ---------- files ----------
def skeleton(gltf, top, eye_y=WORLD["Eyes"][1]):
    world = dict(WORLD)
    world["Eyes"] = (0, eye_y, WORLD["Eyes"][2])
    nodes = {}
    for name, parent, _ in JOINTS:
        p = world[parent] if parent else (0, 0, 0)
        local = tuple(a - b for a, b in zip(world[name], p))
        nodes[name] = gltf.node(name, local, parent=nodes.get(parent, top))
    skin = gltf.skin([nodes[n] for n, _, _ in JOINTS], [inverse_translation(world[n]) for n, _, _ in JOINTS],
                     nodes["Root"])
    return nodes, skin


def write_character(folder, file, build):
    name, parts, eye_y = build()
    gltf = Gltf()
    top = gltf.node("Character")
    nodes, skin = skeleton(gltf, top, eye_y)
    triangles = 0
    for part_name in sorted(parts):
        g = parts[part_name]
        triangles += len(g.indices) // 3
        gltf.node(part_name, mesh=gltf.mesh(part_name, g), skin=skin, parent=top)
    assert triangles < 1500, f"{name} has {triangles} triangles"
    gltf.write(os.path.join(folder, file))
    print(f"models/characters/{file}")
    return triangles


def main(folder):
    for file, build in (("knight.glb", knight), ("black_knight.glb", black_knight), ("jester.glb", jester),
                        ("iron_jester.glb", iron_jester), ("chubby_knight.glb", chubby_knight)):
        write_character(folder, file, build)
    gltf = Gltf()
    top = gltf.node("Character")
    nodes, _ = skeleton(gltf, top)
    motions(gltf, nodes)
    jester_motions(gltf, nodes)
    chubby_motions(gltf, nodes)
    gltf.write(os.path.join(folder, "motions.glb"))
    print("models/characters/motions.glb")
    stage(folder)


def stage(folder):
    """The stand the five line up on for the character choice: grass on a block of earth."""
    g = Geometry()
    g.add(box((8.4, 1.2, 2.6), hex_color("a86d38"), 0.08, (0, -0.62, 0)))
    g.add(box((8.6, 0.1, 2.8), hex_color("4f9e38"), 0.04, (0, -0.03, 0)))
    for i in range(9):
        x = -3.6 + 0.9 * i
        g.add(box((0.5, 0.22, 0.06), hex_color("8f5a2c"), 0.03, (x + (0.1 if i % 2 else -0.1), -0.3, 1.31)))
    # Rolling hills and round trees behind, paler with distance.
    for x, z, r, color in ((-5.5, 9, 3.2, "86c48e"), (1.5, 11, 4.2, "94cca0"), (7, 9.5, 3.4, "86c48e"),
                           (-2.5, 6, 2.4, "64ad5c"), (4.2, 6.5, 2.2, "64ad5c")):
        g.add(sphere(r, hex_color(color), 4, 12, (x, -r * 0.35, z), squash=0.6))
    # The trees stand in the gaps between the five as the camera sees them.
    for x, z, h in ((-3.9, 4, 1.3), (-1.3, 4, 1.1), (1.3, 4, 1.2), (3.9, 4, 1.35), (-6.4, 5, 1.5), (6.4, 5, 1.4)):
        g.add(cylinder(0.09, h * 0.5, hex_color("8f5a2c"), 6, (x, h * 0.25, z)))
        g.add(sphere(h * 0.38, hex_color("4f9e38"), 3, 8, (x, h * 0.62, z)))
    gltf = Gltf()
    gltf.node("Stage", mesh=gltf.mesh("Stage", g))
    gltf.write(os.path.join(folder, "stage.glb"))
    print("models/characters/stage.glb")


if __name__ == "__main__":
    main(sys.argv[1])
