"""Writes the five mood backgrounds of the levels (content/templates/level/dressing/backgrounds/*.yaml),
the six kinds of cloud band (clouds/*.yaml) with their tints (content/materials/cloud_*.yaml), and the
six chapters' settings (chapters/*.yaml, with materials/chapter_*.yaml): the banners along the way and
the landmarks behind, laid over whichever mood the level has.

Run from the repository: python3 art/scenery/dressing.py. The output is the same on every run.
Three layers of depth stand behind the track (which runs along +x about z = 0, 3 deep, seen from -z):
near (z 5 to 11), middle (z 19 to 36) and far (z 55 to 110), over a meadow from just behind the track.
Each mood's fog fades them into its sky. Nothing stands in front of the track. The props that the
quality option switches are grouped by kind: Trees, Bushes, Rocks, WallBricks, Tents. The far layer
stands apart (Far): it travels with the camera by FAR_SHIFT of its moves, so that it looks farther off
still as the knight runs, and so it is not merged into the still scenery.
"""
import os
import random

X0, X1 = -60, 420  # the stretch covered: longer than any level, with the view's margin on both sides
# The share of the camera's moves that the far layer follows. ParallaxControl takes a layer's factor
# from its z, so the layer's root stands that far back; its smoothing of 60 a second puts it where it
# belongs at every physics step.
FAR_SHIFT = 0.4
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "templates", "level", "dressing", "backgrounds")

MOODS = {
    # name: (seed, near kinds with weights, middle kinds, far castles, note)
    "morning": (11, "A tourney camp in the morning: tents and round trees near, hills and copses behind, a far castle.",
                [("tent_blue", 3), ("tent_green", 3), ("tree_round", 5), ("bush_flowers", 4), ("rock_small", 2), ("tree_pine", 1)],
                [("hill_small", 3), ("hill_medium", 2), ("tree_round", 4), ("tree_pine", 2)], 2),
    "noon": (23, "Castle walls at noon: walls and towers near, pines and hills behind, two far castles.",
             [("scenery_wall", 6), ("scenery_tower", 2), ("bush", 3), ("tree_pine", 2), ("rock_large", 1)],
             [("hill_medium", 3), ("tree_pine", 4), ("scenery_wall", 2), ("hill_small", 2)], 3),
    "dusk": (37, "A pine forest at dusk: dense pines and rocks near; hills with pines, a woodcutters' camp and an old wall behind; a far castle.",
             [("tree_pine", 7), ("rock_large", 2), ("rock_small", 2), ("bush", 3), ("tree_round", 1)],
             [("hill_small", 2), ("hill_medium", 3), ("tree_pine", 6), ("tent_green", 1), ("scenery_wall", 1)], 2),
    "night": (41, "A castle by night: walls, towers and pines near, a sleeping camp and hills behind.",
              [("scenery_wall", 4), ("scenery_tower", 2), ("tree_pine", 3), ("bush", 2), ("rock_small", 1)],
              [("hill_medium", 3), ("tent_blue", 2), ("tent_green", 1), ("tree_pine", 3)], 2),
    "bonus": (53, "The king's golden tourney: banners of tents and towers near, walls and trees behind, castles far.",
              [("tent_blue", 3), ("tent_green", 3), ("scenery_tower", 2), ("bush_flowers", 4), ("tree_round", 2)],
              [("scenery_wall", 3), ("tree_round", 3), ("hill_small", 2), ("tent_blue", 1)], 4),
}

# Which quality group each kit model belongs to; None stays at every quality.
GROUP = {
    "tree_round": "Trees", "tree_pine": "Trees",
    "bush": "Bushes", "bush_flowers": "Bushes",
    "rock_small": "Rocks", "rock_large": "Rocks",
    "tent_blue": "Tents", "tent_green": "Tents",
    "scenery_wall": None, "scenery_tower": None,
    "hill_small": None, "hill_medium": None, "hill_large": None, "scenery_far_castle": None,
}
# Room each model takes along x, at scale 1.
WIDTH = {"tree_round": 2.6, "tree_pine": 2.2, "bush": 1.6, "bush_flowers": 1.6, "rock_small": 1.2, "rock_large": 2.0,
         "tent_blue": 3.2, "tent_green": 3.2, "scenery_wall": 4.0, "scenery_tower": 3.0, "hill_small": 7,
         "hill_medium": 14, "hill_large": 28}


def pick(rng, kinds):
    total = sum(w for _, w in kinds)
    r = rng.uniform(0, total)
    for k, w in kinds:
        r -= w
        if r <= 0:
            return k
    return kinds[-1][0]


def obj(name, model, x, y, z, scale=1.0, yaw=0.0, static=True):
    lines = [f"    - name: {name}"] + ([f"      static: true"] if static else []) + [
        f"      position: [{x:.2f}, {y:.2f}, {z:.2f}]"]
    if yaw:
        lines.append(f"      rotation: [0, {yaw:.0f}, 0]")
    if scale != 1.0:
        lines.append(f"      scale: [{scale:.2f}, {scale:.2f}, {scale:.2f}]")
    lines.append(f"      components: [{{type: Model, model: models/kit/{model}.glb}}]")
    return lines


def wall_run(rng, x, z, groups, kinds_left):
    """A stretch of wall, 2 to 4 pieces, with a tower at its end."""
    out = []
    n = rng.randint(2, 4)
    for i in range(n):
        out.append(("scenery_wall", x + 2 + 4 * i, z, 1.0, 0))
    out.append(("scenery_tower", x + 4 * n + 1.5, z + 0.4, 1.0, 0))
    return out, 4 * n + 3.5


def layer(rng, kinds, z0, z1, scale0, scale1, gap0, gap1):
    placed = []
    x = X0 + rng.uniform(0, 4)
    while x < X1:
        k = pick(rng, kinds)
        if k == "scenery_wall":
            run, length = wall_run(rng, x, rng.uniform(z0, z0 + 1), None, None)
            s = rng.uniform(scale0, scale1) if scale0 != 1 else 1.0
            placed += [(m, px, pz, s if s else 1.0, yaw) for (m, px, pz, _, yaw) in run]
            x += length * (s or 1.0) + rng.uniform(gap0, gap1)
            continue
        s = rng.uniform(scale0, scale1)
        w = WIDTH[k] * s
        placed.append((k, x + w / 2, rng.uniform(z0, z1), s, rng.choice([0, 0, 15, -15, 30, -30]) if k.startswith(("tree", "bush", "rock")) else 0))
        x += w + rng.uniform(gap0, gap1)
    return placed


def write(mood, seed, note, near, middle, castles):
    rng = random.Random(seed)
    groups = {"Trees": [], "Bushes": [], "Rocks": [], "WallBricks": [], "Tents": [], "Scenery": [], "Far": []}
    counter = {}

    def add(model, x, z, s, yaw, layer_name, y=0.0):
        g = GROUP[model]
        if layer_name == "mid" and model == "scenery_wall":
            g = "WallBricks"  # the second line of walls only shows at the finest quality
        g = "Far" if layer_name == "far" else g or "Scenery"
        counter[g] = counter.get(g, 0) + 1
        groups[g].append(obj(f"{g[:-1] if g.endswith('s') else g}{counter[g]}", model, x, y, z, s, yaw,
                             static=g != "Far"))

    for (m, x, z, s, yaw) in layer(rng, near, 5.0, 8.5, 0.9, 1.15, 0.2, 2.2):
        add(m, x, z, s, yaw, "near")
    for (m, x, z, s, yaw) in layer(rng, middle, 19.0, 34.0, 1.25, 1.7, 1.0, 6.0):
        add(m, x, z, s, yaw, "mid", y=-0.4 if m.startswith("hill") else 0.0)
    # Far: a line of big hills, with castles standing among them.
    x = X0
    while x < X1 + 30:
        s = rng.uniform(1.3, 2.0)
        add("hill_large", x, rng.uniform(70, 95), s, 0, "far", y=-1.0)
        x += 28 * s * rng.uniform(0.55, 0.8)
    span = (X1 - X0) / castles
    for i in range(castles):
        add("scenery_far_castle", X0 + span * (i + rng.uniform(0.3, 0.7)), rng.uniform(98, 112), rng.uniform(1.1, 1.45),
            0, "far", y=-1.5)

    lines = [f"# {note}", f"# Written by art/scenery/dressing.py; change the script, not this file.", "object:",
             f"  name: {mood.capitalize()}Background",
             "  components: [{type: ParallaxControl, backgrounds: [./Far], smoothing: 60}]",
             "  children:", "    - name: Meadow", "      children:"]
    # The meadow: ground pieces 48 long and 120 deep, their front just behind the track.
    for i, x in enumerate(range(X0, X1, 48)):
        lines += [f"        - name: Ground{i}", "          static: true", f"          position: [{x}, -0.05, 61.6]",
                  "          scale: [6, 1, 40]", "          components: [{type: Model, model: models/kit/ground_8.glb}]"]
    for g in ["Scenery", "Trees", "Bushes", "Rocks", "WallBricks", "Tents", "Far"]:
        lines.append(f"    - name: {g}")
        if g == "Far":
            lines.append(f"      position: [0, 0, {FAR_SHIFT}]")
        if groups[g]:
            lines.append("      children:")
            for o in groups[g]:
                lines += ["    " + l for l in o]
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, f"{mood}.yaml"), "w") as f:
        f.write("\n".join(lines) + "\n")
    return {g: len(v) for g, v in groups.items()}


CLOUDS = {
    # name: (seed, tint, puffs per band, scale range, height range, note)
    "regular": (3, "#ffffff", 11, (4.0, 6.5), (-4, 9), "White fair-weather clouds of morning and noon."),
    "dusk": (5, "#f6b0a0", 10, (4.0, 6.5), (-6, 6), "Clouds lit from below by the setting sun, salmon and rose."),
    "night": (7, "#4c5474", 9, (4.0, 6.0), (-3, 9), "Dim blue night clouds, thin enough to see the sky between."),
    "golden": (9, "#ffd36a", 11, (4.5, 7.0), (-4, 9), "The bonus levels' golden clouds."),
    "day_rain": (13, "#9aa4b2", 16, (6.0, 9.0), (-8, 4), "Low grey rain clouds of a wet day, close together."),
    "night_rain": (17, "#3c4560", 16, (6.0, 9.0), (-8, 4), "Heavy dark clouds of a rainy night."),
}


def write_clouds():
    out = os.path.join(OUT, "..", "clouds")
    mats = os.path.join(os.path.dirname(__file__), "..", "..", "content", "materials")
    os.makedirs(out, exist_ok=True)
    os.makedirs(mats, exist_ok=True)
    for name, (seed, tint, puffs, (s0, s1), (y0, y1), note) in CLOUDS.items():
        rng = random.Random(seed)
        with open(os.path.join(mats, f"cloud_{name}.yaml"), "w") as f:
            f.write(f"# {note}\ncolor: \"{tint}\"\n")
        lines = [f"# {note} One band of three that drift left and wrap: its puffs",
                 "# spread 620 along x about its root, so that three bands cover the sky between them.",
                 "# Written by art/scenery/dressing.py; change the script, not this file.", "object:",
                 f"  name: {''.join(w.capitalize() for w in name.split('_'))}Clouds", "  children:"]
        step = 620 / puffs
        for i in range(puffs):
            x = -310 + step * (i + rng.uniform(0.2, 0.8))
            s = rng.uniform(s0, s1)
            lines += [f"    - name: Puff{i}", f"      position: [{x:.1f}, {rng.uniform(y0, y1):.1f}, {rng.uniform(-15, 15):.1f}]",
                      f"      scale: [{s:.2f}, {s * rng.uniform(0.8, 1.0):.2f}, {s:.2f}]",
                      f"      components: [{{type: Model, model: models/kit/cloud_{rng.randint(1, 3)}.glb, "
                      f"material: materials/cloud_{name}.yaml}}]"]
        with open(os.path.join(out, f"{name}.yaml"), "w") as f:
            f.write("\n".join(lines) + "\n")


CHAPTERS = [
    # name, note, banner cloth, banner charge, landmark (model, tint or None, scale, count, z range)
    ("knight1", "The king's road: royal blue banners with gold charges line the way.", "#2f64c8", "#ffc83a",
     ("scenery_tower", None, 1.5, 6, (30, 38))),
    ("knight2", "The border marches: green banners with cream charges, and watchtowers on the hills.",
     "#2f8a3e", "#fff6dc", ("scenery_tower", "#c8e0b0", 1.8, 8, (30, 40))),
    ("knight3", "The king's high keep: gold banners with blue charges, and great towers behind.", "#e8ac2a",
     "#2f4fa8", ("scenery_tower", "#ffe6a8", 2.6, 7, (32, 40))),
    ("black_knight1", "The Black Knight's marches: black banners with violet charges, and dark keeps.",
     "#2a2433", "#a070e0", ("scenery_tower", "#5a4a78", 2.4, 9, (30, 40))),
    ("jester1", "The jesters' fair: banners in motley yellow and purple, and great striped pavilions.",
     "#f2c73a", "#8d4fc9", ("tent_green", "#ffc0e8", 3.4, 10, (26, 34))),
    ("iron_jester1", "The iron works: steel-blue banners with teal charges, and iron towers.", "#6f8aa6",
     "#35c0b0", ("scenery_tower", "#7a8aa0", 2.2, 9, (30, 40))),
]


def write_chapters():
    out = os.path.join(OUT, "..", "chapters")
    mats = os.path.join(os.path.dirname(__file__), "..", "..", "content", "materials")
    os.makedirs(out, exist_ok=True)
    for i, (name, note, cloth, charge, (model, tint, scale, count, (z0, z1))) in enumerate(CHAPTERS):
        rng = random.Random(100 + i)
        paint = {"cloth": cloth, "charge": charge}
        if tint:
            paint["landmark"] = tint
        for part, colour in paint.items():
            with open(os.path.join(mats, f"chapter_{name}_{part}.yaml"), "w") as f:
                f.write(f"# {note.split(':')[0]}: the {part}'s colour (tints a white or a painted model).\n"
                        f"color: \"{colour}\"\n")
        title = "".join(w.capitalize() for w in name.split("_"))
        lines = [f"# {note}", "# Written by art/scenery/dressing.py; change the script, not this file.", "object:",
                 f"  name: {title}", "  active: false", "  children:", "    - name: Banners", "      children:"]
        x, k = X0 + rng.uniform(4, 12), 0
        while x < X1:
            z = rng.uniform(12.5, 14.5)
            for part, mat in (("pole", None), ("cloth", "cloth"), ("charge", "charge")):
                material = f", material: materials/chapter_{name}_{mat}.yaml" if mat else ""
                lines += [f"        - name: Banner{k}{part.capitalize()}", "          static: true",
                          f"          position: [{x:.2f}, 0.00, {z:.2f}]",
                          f"          components: [{{type: Model, model: models/kit/banner_{part}.glb{material}}}]"]
            k += 1
            x += rng.uniform(20, 30)
        lines += ["    - name: Landmarks", "      children:"]
        span = (X1 - X0) / count
        for j in range(count):
            lx = X0 + span * (j + rng.uniform(0.25, 0.75))
            s = scale * rng.uniform(0.9, 1.1)
            material = f", material: materials/chapter_{name}_landmark.yaml" if tint else ""
            lines += [f"        - name: Landmark{j}", "          static: true",
                      f"          position: [{lx:.2f}, -0.40, {rng.uniform(z0, z1):.2f}]",
                      f"          scale: [{s:.2f}, {s:.2f}, {s:.2f}]",
                      f"          components: [{{type: Model, model: models/kit/{model}.glb{material}}}]"]
        with open(os.path.join(out, f"{name}.yaml"), "w") as f:
            f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    write_clouds()
    write_chapters()
    for mood, (seed, note, near, middle, castles) in MOODS.items():
        print(mood, write(mood, seed, note, near, middle, castles))
