"""A small writer of binary glTF 2.0 (.glb): meshes with vertex colours, nodes, skins and clips.

Output is byte-stable: the same model always gives the same file.
"""
import json
import math
import struct

FLOAT, UBYTE, USHORT, UINT = 5126, 5121, 5123, 5125
ARRAY_BUFFER, ELEMENT_ARRAY_BUFFER = 34962, 34963


def _round(v):
    return float(f"{v:.6g}")


class Gltf:
    def __init__(self):
        self.nodes, self.meshes, self.skins, self.animations = [], [], [], []
        self.accessors, self.views = [], []
        self.blob = bytearray()
        self.scene_roots = []

    # ---- buffers ----
    def _view(self, data, target=None):
        while len(self.blob) % 4:
            self.blob.append(0)
        view = {"buffer": 0, "byteOffset": len(self.blob), "byteLength": len(data)}
        if target:
            view["target"] = target
        self.blob.extend(data)
        self.views.append(view)
        return len(self.views) - 1

    def _accessor(self, values, kind, ctype=FLOAT, target=ARRAY_BUFFER, minmax=False, normalized=False):
        width = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}[kind]
        fmt = {FLOAT: "f", UBYTE: "B", USHORT: "H", UINT: "I"}[ctype]
        flat = [x for v in values for x in (v if isinstance(v, (list, tuple)) else [v])]
        data = struct.pack("<%d%s" % (len(flat), fmt), *flat)
        acc = {"bufferView": self._view(data, target), "componentType": ctype, "count": len(values), "type": kind}
        if normalized:
            acc["normalized"] = True
        if minmax:
            cols = [[flat[i + j] for i in range(0, len(flat), width)] for j in range(width)]
            acc["min"] = [_round(min(c)) for c in cols]
            acc["max"] = [_round(max(c)) for c in cols]
        self.accessors.append(acc)
        return len(self.accessors) - 1

    # ---- content ----
    def mesh(self, name, geometry):
        """geometry: a shapes.Geometry. Returns the mesh index."""
        g = geometry
        attrs = {
            "POSITION": self._accessor(g.positions, "VEC3", minmax=True),
            "NORMAL": self._accessor(g.normals, "VEC3"),
            "COLOR_0": self._accessor(g.colors, "VEC4"),
        }
        if getattr(g, "uvs", None):
            attrs["TEXCOORD_0"] = self._accessor(g.uvs, "VEC2")
        if g.joints:
            attrs["JOINTS_0"] = self._accessor(g.joints, "VEC4", UBYTE)
            attrs["WEIGHTS_0"] = self._accessor(g.weights, "VEC4")
        ctype = USHORT if len(g.positions) < 65536 else UINT
        indices = self._accessor(g.indices, "SCALAR", ctype, ELEMENT_ARRAY_BUFFER)
        self.meshes.append({"name": name, "primitives": [{"attributes": attrs, "indices": indices, "mode": 4}]})
        return len(self.meshes) - 1

    def node(self, name, translation=(0, 0, 0), rotation=(0, 0, 0, 1), scale=(1, 1, 1), parent=None, mesh=None, skin=None):
        n = {"name": name}
        if any(translation):
            n["translation"] = [_round(x) for x in translation]
        if tuple(rotation) != (0, 0, 0, 1):
            n["rotation"] = [_round(x) for x in rotation]
        if tuple(scale) != (1, 1, 1):
            n["scale"] = [_round(x) for x in scale]
        if mesh is not None:
            n["mesh"] = mesh
        if skin is not None:
            n["skin"] = skin
        self.nodes.append(n)
        index = len(self.nodes) - 1
        if parent is None:
            self.scene_roots.append(index)
        else:
            self.nodes[parent].setdefault("children", []).append(index)
        return index

    def skin(self, joints, inverse_binds, skeleton=None):
        s = {"joints": joints, "inverseBindMatrices": self._accessor(inverse_binds, "MAT4", target=None)}
        if skeleton is not None:
            s["skeleton"] = skeleton
        self.skins.append(s)
        return len(self.skins) - 1

    def animation(self, name, channels):
        """channels: list of (node, path, times, values); path is translation, rotation or scale."""
        samplers, chans = [], []
        for node, path, times, values in channels:
            kind = "VEC4" if path == "rotation" else "VEC3"
            samplers.append({
                "input": self._accessor([float(t) for t in times], "SCALAR", target=None, minmax=True),
                "output": self._accessor([list(v) for v in values], kind, target=None),
                "interpolation": "LINEAR",
            })
            chans.append({"sampler": len(samplers) - 1, "target": {"node": node, "path": path}})
        self.animations.append({"name": name, "samplers": samplers, "channels": chans})

    def write(self, path):
        doc = {
            "asset": {"version": "2.0", "generator": "brackenholt art kit"},
            "scene": 0,
            "scenes": [{"nodes": self.scene_roots}],
            "nodes": self.nodes,
            "meshes": self.meshes,
            "accessors": self.accessors,
            "bufferViews": self.views,
            "buffers": [{"byteLength": len(self.blob)}],
        }
        if self.skins:
            doc["skins"] = self.skins
        if self.animations:
            doc["animations"] = self.animations
        text = json.dumps(doc, separators=(",", ":"), sort_keys=True).encode()
        while len(text) % 4:
            text += b" "
        blob = bytes(self.blob)
        while len(blob) % 4:
            blob += b"\0"
        total = 12 + 8 + len(text) + 8 + len(blob)
        with open(path, "wb") as f:
            f.write(struct.pack("<III", 0x46546C67, 2, total))
            f.write(struct.pack("<II", len(text), 0x4E4F534A) + text)
            f.write(struct.pack("<II", len(blob), 0x004E4942) + blob)


# ---- small maths for rigs and clips ----
def quat_axis(axis, degrees):
    x, y, z = axis
    n = math.sqrt(x * x + y * y + z * z)
    h = math.radians(degrees) / 2
    s = math.sin(h) / n
    return (x * s, y * s, z * s, math.cos(h))


def translation_matrix(t):
    """Column-major 4x4, as glTF stores matrices."""
    return [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, t[0], t[1], t[2], 1]


def inverse_translation(t):
    return translation_matrix((-t[0], -t[1], -t[2]))
