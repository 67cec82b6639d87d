"""Shapes for the level kit and the landscape, and a writer that takes models built in the game's own
space (x to the right along the track, y up, z away from the viewer) and stores them as glTF wants.

The kingdom's palette lives here too, so every prop, trap and hill draws from the same colours. Red is
kept for what hurts, gold for what is picked up.
"""
import math
import random

from kit.gltf import Gltf, quat_axis
from kit.shapes import Geometry, _cross, _norm, _sub, hex_color, ring_faces

PALETTE = {
    "grass": "6cc24a", "grass_light": "a6de62", "grass_dark": "3f8f3a",
    "earth": "a8693a", "earth_dark": "5a3520", "earth_deep": "3e2516",
    "stone": "d6c4a2", "stone_mid": "b39f80", "stone_dark": "857460",
    "wood": "b5763a", "wood_dark": "7a4924", "wood_light": "d69a58",
    "steel": "b9c4d2", "steel_light": "eef3f8", "steel_mid": "8f9cae", "steel_dark": "6a7584",
    "iron": "454b5a", "iron_light": "6b7386",
    "red": "e4322b", "red_dark": "a81f1c",
    "gold": "ffc83a", "gold_light": "fff09a", "gold_dark": "d58d1e",
    "blue": "3f7fd9", "blue_dark": "2a569e", "blue_light": "7fb2f0",
    "purple": "8a5cc8", "green_cloth": "3fa56b",
    "cream": "fbf1da", "parchment": "f4dfa8", "ink": "4a2a12",
    "leaf": "5cb545", "leaf_light": "94d35a", "leaf_dark": "37843a",
    "pine": "2f8f5a", "pine_dark": "1f6646", "trunk": "8a5a32",
    "rock": "a9a39a", "rock_dark": "7a746c", "moss": "7fb848",
    "cloud": "ffffff", "cloud_shade": "e3eaf7",
    "roof": "4f6fd6", "roof_dark": "35509f",
    "far": "b4c6e2", "far_dark": "a2b5d8", "far_light": "cbd8ee",
    "flower": "f7a8d8", "flower_white": "fff8f0",
}
C = {k: hex_color(v) for k, v in PALETTE.items()}


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


# ---- faces and shapes ----
def face_colors(g, points, colors, outward_from=(0.0, 0.0, 0.0)):
    """A flat convex polygon with a colour per corner (they blend across it), turned outward as
    Geometry.face turns its faces."""
    n = _norm(_cross(_sub(points[1], points[0]), _sub(points[2], points[0])))
    points, colors = list(points), list(colors)
    if outward_from is not None:
        c = [sum(p[i] for p in points) / len(points) for i in range(3)]
        if sum(n[i] * (c[i] - outward_from[i]) for i in range(3)) < 0:
            points, colors = points[::-1], colors[::-1]
            n = (-n[0], -n[1], -n[2])
    base = len(g.positions)
    for p, col in zip(points, colors):
        g.positions.append(tuple(p))
        g.normals.append(n)
        g.colors.append(col)
    for i in range(1, len(points) - 1):
        g.indices += [base, base + i, base + i + 1]
    return g


def slab(size, color, center=(0, 0, 0), bevel=0.08, side=None, bottom=None, edge=None, ends=(True, True), top_back=None):
    """A box whose top edges are cut (20 triangles): the cheap way to give ground and planks a bright top
    edge. `side` and `bottom` colour the sides from their top to their foot; `ends` says which of the
    x ends get the cut too (ground pieces that join leave it off, so no groove shows at the joint);
    `top_back` shades the top toward its far edge."""
    X, Y, Z = size[0] / 2, size[1] / 2, size[2] / 2
    b = min(bevel, X * 0.9, Y * 0.9, Z * 0.9)
    side = side or color
    bottom = bottom or side
    edge = edge or color
    top_back = top_back or color
    g = Geometry()
    if b <= 0:
        xl, xr, zf, zb, yt = -X, X, -Z, Z, Y
    else:
        xl = -X + (b if ends[0] else 0)
        xr = X - (b if ends[1] else 0)
        zf, zb, yt = -Z + b, Z - b, Y - b
    face_colors(g, [(xl, Y, zf), (xr, Y, zf), (xr, Y, zb), (xl, Y, zb)], [color, color, top_back, top_back])
    if b > 0:
        g.face([(-X, yt, -Z), (X, yt, -Z), (xr, Y, zf), (xl, Y, zf)], edge)
        g.face([(-X, yt, Z), (X, yt, Z), (xr, Y, zb), (xl, Y, zb)], edge)
        for sx, cut, xi in ((-1, ends[0], xl), (1, ends[1], xr)):
            if cut:
                g.face([(sx * X, yt, -Z), (sx * X, yt, Z), (xi, Y, zb), (xi, Y, zf)], edge)
                face_colors(g, [(sx * X, -Y, -Z), (sx * X, -Y, Z), (sx * X, yt, Z), (sx * X, yt, -Z)], [bottom, bottom, side, side])
            else:
                face_colors(g, [(sx * X, -Y, -Z), (sx * X, -Y, Z), (sx * X, yt, Z), (sx * X, Y, zb), (sx * X, Y, zf), (sx * X, yt, -Z)],
                            [bottom, bottom, side, side, side, side])
    else:
        for sx in (-1, 1):
            face_colors(g, [(sx * X, -Y, -Z), (sx * X, -Y, Z), (sx * X, Y, Z), (sx * X, Y, -Z)], [bottom, bottom, side, side])
    for sz in (-1, 1):
        face_colors(g, [(-X, -Y, sz * Z), (X, -Y, sz * Z), (X, yt, sz * Z), (-X, yt, sz * Z)], [bottom, bottom, side, side])
    g.face([(-X, -Y, -Z), (X, -Y, -Z), (X, -Y, Z), (-X, -Y, Z)], bottom)
    return g.moved(center)


def prism(points, z0, z1, color, side=None, back=None):
    """A convex polygon in x, y drawn at depth z0 and extruded to z1."""
    side = side or color
    back = back or color
    g = Geometry()
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    mid = (cx, cy, (z0 + z1) / 2)
    g.face([(x, y, z0) for x, y in points], color, mid)
    g.face([(x, y, z1) for x, y in points], back, mid)
    for i in range(len(points)):
        (ax, ay), (bx, by) = points[i], points[(i + 1) % len(points)]
        g.face([(ax, ay, z0), (bx, by, z0), (bx, by, z1), (ax, ay, z1)], side, mid)
    return g


def flat(points, z, color, facing=-1):
    """A single convex polygon at depth z, seen from -z (facing -1) or +z: paint on a surface."""
    g = Geometry()
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    g.face([(x, y, z) for x, y in points], color, (cx, cy, z - facing))
    return g


def ngon(cx, cy, r, sides, start=0.0, sy=1.0):
    return [(cx + r * math.cos(start + 2 * math.pi * i / sides), cy + sy * r * math.sin(start + 2 * math.pi * i / sides)) for i in range(sides)]


def spike(radius, height, color, sides=4, center=(0, 0, 0), turn=45.0, tip=None):
    """A pyramid without its base (it stands on something), tip up."""
    g = Geometry()
    tipc = tip or color
    ring = [(radius * math.cos(math.radians(turn + 360 * i / sides)), radius * math.sin(math.radians(turn + 360 * i / sides))) for i in range(sides)]
    for i in range(sides):
        (a, b), (c, d) = ring[i], ring[(i + 1) % sides]
        face_colors(g, [(a, 0, b), (c, 0, d), (0, height, 0)], [color, color, tipc], (0, height * 0.3, 0))
    return g.moved(center)


def blob(radius, color, rings=4, sides=8, center=(0, 0, 0), squash=1.0, rough=0.12, seed=1, stretch=(1.0, 1.0)):
    """A lumpy faceted ball: a sphere whose points are pushed in and out a little (the same every bake)."""
    rnd = random.Random(seed)
    pts = []
    for r in range(rings + 1):
        phi = math.pi * r / rings
        row = []
        for s in range(sides):
            th = 2 * math.pi * s / sides + (0.5 if r % 2 else 0) * 2 * math.pi / sides
            k = 1.0 + (rnd.uniform(-rough, rough) if 0 < r < rings else 0)
            row.append((radius * k * math.sin(phi) * math.cos(th) * stretch[0], radius * k * math.cos(phi) * squash,
                        radius * k * math.sin(phi) * math.sin(th) * stretch[1]))
        pts.append(row)
    g = Geometry()
    ring_faces(g, pts, color, pole_at_end=True, split=True)
    return g.moved(center)


def dome(width, height, depth, color, rings=4, sides=12, rough=0.08, seed=1):
    """The upper half of a lumpy ball standing on y = 0: a hill."""
    rnd = random.Random(seed)
    pts = []
    for r in range(rings + 1):
        phi = (math.pi / 2) * r / rings
        row = []
        for s in range(sides):
            th = 2 * math.pi * s / sides + (0.5 if r % 2 else 0) * 2 * math.pi / sides
            k = 1.0 + (rnd.uniform(-rough, rough) if 0 < r < rings else 0)
            row.append((width / 2 * k * math.sin(phi) * math.cos(th), height * k * math.cos(phi) if r else height,
                        depth / 2 * k * math.sin(phi) * math.sin(th)))
        pts.append(row)
    g = Geometry()
    ring_faces(g, pts, color, pole_at_end=False, split=True)
    return g


def shade_by_height(g, low, high, y0, y1):
    """Recolours a shape from `low` at y0 to `high` at y1: depth without textures."""
    out = []
    for p in g.positions:
        t = min(max((p[1] - y0) / ((y1 - y0) or 1), 0.0), 1.0)
        out.append(mix(low, high, t))
    g.colors = out
    return g


def soften(g, toward=(0.0, 0.8, -0.6), amount=1.4):
    """Bends every normal toward one direction, so a faceted puff reads soft and bright (clouds)."""
    g.normals = [_norm((n[0] + toward[0] * amount, n[1] + toward[1] * amount, n[2] + toward[2] * amount)) for n in g.normals]
    return g


def merged(*parts):
    g = Geometry()
    for p in parts:
        g.add(p)
    return g


# ---- writing ----
class Model:
    """Nodes placed in the game's space; written mirrored in x with the winding kept outward, as the
    engine mirrors it back when loading."""

    def __init__(self):
        self.gltf = Gltf()
        self.triangles = 0

    def node(self, name, geometry=None, at=(0, 0, 0), turn=None, parent=None):
        """`turn`: (axis, degrees) in the game's space."""
        mesh = None
        if geometry is not None and geometry.positions:
            g = Geometry()
            g.positions = [(-p[0], p[1], p[2]) for p in geometry.positions]
            g.normals = [(-n[0], n[1], n[2]) for n in geometry.normals]
            g.colors = list(geometry.colors)
            g.uvs = list(geometry.uvs)
            idx = geometry.indices
            g.indices = [v for i in range(0, len(idx), 3) for v in (idx[i], idx[i + 2], idx[i + 1])]
            mesh = self.gltf.mesh(name, g)
            self.triangles += len(idx) // 3
        rotation = (0, 0, 0, 1)
        if turn is not None:
            x, y, z, w = quat_axis(*turn)
            rotation = (x, -y, -z, w)
        return self.gltf.node(name, translation=(-at[0], at[1], at[2]), rotation=rotation, parent=parent, mesh=mesh)

    def write(self, folder, name):
        import os

        self.gltf.write(os.path.join(folder, name + ".glb"))
        print("models/kit/%s.glb" % name)


def single(folder, name, geometry):
    m = Model()
    m.node(name, geometry)
    m.write(folder, name)
    return m


def save_single(folder, name, geometry):
    """Writes a model of one node, named like its file."""
    m = Model()
    m.node(name, geometry)
    m.write(folder, name)
