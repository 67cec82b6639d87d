"""A kit of chunky low-poly shapes with flat faces and vertex colours, for toy-like models.

Every shape is a Geometry; shapes are moved, turned and joined, and each may be bound whole to one joint
(toys bend at their joints, not in between).
"""
import math


def hex_color(h, alpha=1.0):
    h = h.lstrip("#")
    return (int(h[0:2], 16) / 255.0, int(h[2:4], 16) / 255.0, int(h[4:6], 16) / 255.0, alpha)


def _sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def _norm(v):
    n = math.sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]) or 1.0
    return (v[0] / n, v[1] / n, v[2] / n)


class Geometry:
    def __init__(self):
        self.positions, self.normals, self.colors, self.indices = [], [], [], []
        self.joints, self.weights = [], []
        self.uvs = []  # texture coordinates, glTF's way (v counts from the top); empty when untextured

    def face(self, points, color, outward_from=(0.0, 0.0, 0.0), uvs=None):
        """A flat convex polygon. It is turned to face away from `outward_from` (the centre of the convex
        shape it belongs to), counter-clockwise seen from outside as glTF wants; None keeps it as given.
        `uvs`, one pair per point, textures it."""
        n = _norm(_cross(_sub(points[1], points[0]), _sub(points[2], points[0])))
        if outward_from is not None:
            c = [sum(p[i] for p in points) / len(points) for i in range(3)]
            if sum(n[i] * (c[i] - outward_from[i]) for i in range(3)) < 0:
                points = list(points)[::-1]
                uvs = list(uvs)[::-1] if uvs else uvs
                n = (-n[0], -n[1], -n[2])
        base = len(self.positions)
        if uvs or self.uvs:
            self.uvs += [(0.0, 0.0)] * (base - len(self.uvs))
            self.uvs += [tuple(uv) for uv in uvs] if uvs else [(0.0, 0.0)] * len(points)
        for p in points:
            self.positions.append(tuple(p))
            self.normals.append(n)
            self.colors.append(color)
        for i in range(1, len(points) - 1):
            self.indices += [base, base + i, base + i + 1]
        return self

    def add(self, other):
        base = len(self.positions)
        self.positions += other.positions
        self.normals += other.normals
        self.colors += other.colors
        self.indices += [i + base for i in other.indices]
        if other.uvs or self.uvs:
            self.uvs += [(0.0, 0.0)] * (base - len(self.uvs))
            self.uvs += other.uvs or [(0.0, 0.0)] * len(other.positions)
        if other.joints or self.joints:
            pad = len(self.positions) - len(other.positions) - len(self.joints)
            self.joints += [(0, 0, 0, 0)] * pad
            self.weights += [(1, 0, 0, 0)] * pad
            self.joints += other.joints or [(0, 0, 0, 0)] * len(other.positions)
            self.weights += other.weights or [(1, 0, 0, 0)] * len(other.positions)
        return self

    def bind(self, joint):
        """Binds every vertex wholly to one joint."""
        self.joints = [(joint, 0, 0, 0)] * len(self.positions)
        self.weights = [(1.0, 0.0, 0.0, 0.0)] * len(self.positions)
        return self

    def moved(self, t):
        g = self._copy()
        g.positions = [(p[0] + t[0], p[1] + t[1], p[2] + t[2]) for p in self.positions]
        return g

    def scaled(self, s):
        g = self._copy()
        g.positions = [(p[0] * s[0], p[1] * s[1], p[2] * s[2]) for p in self.positions]
        inv = (1 / s[0], 1 / s[1], 1 / s[2])
        g.normals = [_norm((n[0] * inv[0], n[1] * inv[1], n[2] * inv[2])) for n in self.normals]
        return g

    def turned(self, axis, degrees):
        c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))

        def r(v):
            x, y, z = v
            if axis == "x":
                return (x, y * c - z * s, y * s + z * c)
            if axis == "y":
                return (x * c + z * s, y, -x * s + z * c)
            return (x * c - y * s, x * s + y * c, z)

        g = self._copy()
        g.positions = [r(p) for p in self.positions]
        g.normals = [r(n) for n in self.normals]
        return g

    def _copy(self):
        g = Geometry()
        g.positions, g.normals, g.colors = list(self.positions), list(self.normals), list(self.colors)
        g.indices, g.joints, g.weights = list(self.indices), list(self.joints), list(self.weights)
        g.uvs = list(self.uvs)
        return g


def box(size, color, bevel=0.0, center=(0, 0, 0)):
    """A box with its edges cut by `bevel` (a chamfer), which catches the light like a toy's edge."""
    sx, sy, sz = size[0] / 2, size[1] / 2, size[2] / 2
    b = min(bevel, sx * 0.9, sy * 0.9, sz * 0.9)
    g = Geometry()
    if b <= 0:
        corners = [(x, y, z) for x in (-sx, sx) for y in (-sy, sy) for z in (-sz, sz)]
        c = lambda i, j, k: corners[i * 4 + j * 2 + k]
        g.face([c(1, 0, 0), c(1, 1, 0), c(1, 1, 1), c(1, 0, 1)], color)  # +x
        g.face([c(0, 0, 0), c(0, 0, 1), c(0, 1, 1), c(0, 1, 0)], color)  # -x
        g.face([c(0, 1, 0), c(0, 1, 1), c(1, 1, 1), c(1, 1, 0)], color)  # +y
        g.face([c(0, 0, 0), c(1, 0, 0), c(1, 0, 1), c(0, 0, 1)], color)  # -y
        g.face([c(0, 0, 1), c(1, 0, 1), c(1, 1, 1), c(0, 1, 1)], color)  # +z
        g.face([c(0, 0, 0), c(0, 1, 0), c(1, 1, 0), c(1, 0, 0)], color)  # -z
        return g.moved(center)
    # A chamfered box: 6 inner faces, 12 edge strips and 8 corner triangles.
    def p(x, y, z):
        return (x, y, z)

    X, Y, Z = sx, sy, sz
    faces = [
        [p(X, -Y + b, -Z + b), p(X, Y - b, -Z + b), p(X, Y - b, Z - b), p(X, -Y + b, Z - b)],
        [p(-X, -Y + b, -Z + b), p(-X, -Y + b, Z - b), p(-X, Y - b, Z - b), p(-X, Y - b, -Z + b)],
        [p(-X + b, Y, -Z + b), p(-X + b, Y, Z - b), p(X - b, Y, Z - b), p(X - b, Y, -Z + b)],
        [p(-X + b, -Y, -Z + b), p(X - b, -Y, -Z + b), p(X - b, -Y, Z - b), p(-X + b, -Y, Z - b)],
        [p(-X + b, -Y + b, Z), p(X - b, -Y + b, Z), p(X - b, Y - b, Z), p(-X + b, Y - b, Z)],
        [p(-X + b, -Y + b, -Z), p(-X + b, Y - b, -Z), p(X - b, Y - b, -Z), p(X - b, -Y + b, -Z)],
    ]
    for f in faces:
        g.face(f, color)
    # Edge strips and corners come from the convex hull of the face quads; build them explicitly.
    for sxn in (-1, 1):
        for syn in (-1, 1):
            # edges along z
            a = [p(sxn * X, syn * (Y - b), -Z + b), p(sxn * (X - b), syn * Y, -Z + b),
                 p(sxn * (X - b), syn * Y, Z - b), p(sxn * X, syn * (Y - b), Z - b)]
            g.face(a, color)
    for sxn in (-1, 1):
        for szn in (-1, 1):
            a = [p(sxn * X, -Y + b, szn * (Z - b)), p(sxn * X, Y - b, szn * (Z - b)),
                 p(sxn * (X - b), Y - b, szn * Z), p(sxn * (X - b), -Y + b, szn * Z)]
            g.face(a, color)
    for syn in (-1, 1):
        for szn in (-1, 1):
            a = [p(-X + b, syn * Y, szn * (Z - b)), p(X - b, syn * Y, szn * (Z - b)),
                 p(X - b, syn * (Y - b), szn * Z), p(-X + b, syn * (Y - b), szn * Z)]
            g.face(a, color)
    for sxn in (-1, 1):
        for syn in (-1, 1):
            for szn in (-1, 1):
                a = [p(sxn * X, syn * (Y - b), szn * (Z - b)), p(sxn * (X - b), syn * Y, szn * (Z - b)),
                     p(sxn * (X - b), syn * (Y - b), szn * Z)]
                g.face(a, color)
    return g.moved(center)


def cylinder(radius, height, color, sides=10, center=(0, 0, 0), top_radius=None, cap_color=None):
    """Upright along y; `top_radius` makes a cone or a tapered post."""
    top = radius if top_radius is None else top_radius
    g = Geometry()
    h = height / 2
    ring = [(math.cos(2 * math.pi * i / sides), math.sin(2 * math.pi * i / sides)) for i in range(sides)]
    for i in range(sides):
        (c0, s0), (c1, s1) = ring[i], ring[(i + 1) % sides]
        quad = [(radius * c0, -h, radius * s0), (top * c0, h, top * s0), (top * c1, h, top * s1), (radius * c1, -h, radius * s1)]
        if top <= 1e-6:
            g.face([quad[0], quad[1], quad[3]], color)
        else:
            g.face(quad, color)
    cap = cap_color or color
    if top > 1e-6:
        g.face([(top * c, h, top * s) for c, s in ring][::-1], cap)
    g.face([(radius * c, -h, radius * s) for c, s in ring], cap)
    return g.moved(center)


def sphere(radius, color, rings=5, sides=10, center=(0, 0, 0), squash=1.0):
    """A faceted ball: `squash` below 1 flattens it."""
    g = Geometry()
    pts = []
    for r in range(rings + 1):
        phi = math.pi * r / rings
        row = []
        for s in range(sides):
            th = 2 * math.pi * s / sides
            row.append((radius * math.sin(phi) * math.cos(th), radius * math.cos(phi) * squash, radius * math.sin(phi) * math.sin(th)))
        pts.append(row)
    ring_faces(g, pts, color, pole_at_end=True, split=False)
    return g.moved(center)


def ring_faces(g, pts, color, pole_at_end=True, split=False):
    """Faces between rings of points, from a pole at the first ring: triangles at the poles, quads (or two
    triangles each, with `split`) between."""
    rings, sides = len(pts) - 1, len(pts[0])
    for r in range(rings):
        for s in range(sides):
            a, b = pts[r][s], pts[r][(s + 1) % sides]
            c, d = pts[r + 1][(s + 1) % sides], pts[r + 1][s]
            if r == 0:
                g.face([a, c, d], color)
            elif r == rings - 1 and pole_at_end:
                g.face([a, b, d], color)
            elif split:
                g.face([a, b, c], color)
                g.face([a, c, d], color)
            else:
                g.face([a, b, c, d], color)


def banded_sphere(radius, bands, sides=12, center=(0, 0, 0), squash=1.0):
    """A faceted ball whose rings of faces take the colours of `bands`, top to bottom."""
    g = sphere(radius, bands[0], len(bands), sides, (0, 0, 0), squash)
    top = radius * squash
    # Colour each face by the ring its centre lies in.
    for f in range(0, len(g.indices), 3):
        tri = g.indices[f:f + 3]
        cy = sum(g.positions[i][1] for i in tri) / 3
        phi = math.acos(max(-1.0, min(1.0, cy / top)))
        ring = min(len(bands) - 1, int(phi / math.pi * len(bands)))
        for i in tri:
            g.colors[i] = bands[ring]
    return g.moved(center)


def tilt(g, axis, degrees, pivot):
    """Turns a piece about a pivot point."""
    return g.moved((-pivot[0], -pivot[1], -pivot[2])).turned(axis, degrees).moved(pivot)


def cone_between(a, b, r0, r1, color, sides=6):
    """A tapered post from point a to point b."""
    d = (b[0] - a[0], b[1] - a[1], b[2] - a[2])
    length = math.sqrt(sum(x * x for x in d))
    g = cylinder(r0, length, color, sides, (0, length / 2, 0), top_radius=r1)
    # Aim +y along d: first tip toward z by the pitch, then turn about y by the heading.
    pitch = math.degrees(math.acos(max(-1, min(1, d[1] / length))))
    heading = math.degrees(math.atan2(d[0], d[2]))
    g = g.turned("x", pitch).turned("y", heading)
    return g.moved(a)
