"""Writes the world map's diorama (content/templates/map/diorama.yaml): the island, the six stations of the
ring round the well, the castle banners, the walking knight, and the hills, trees, tents and clouds between
them. The stations stand on a circle, each facing the middle, so the camera turns from one to the next:
going forward the ring reads store, castle 1, castle 2, castle 3, lookout, characters' stand.

Each station's own places (the knight's spot at its door, the camera's pivot, the banner places, the
board's chapter pivots) are its children, in its space: x along its front, -z toward the middle."""
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "content", "templates", "map", "diorama.yaml")

STATION_RADIUS = 33.0   # a station's origin from the middle
DOOR_DISTANCE = 6.0     # the knight's spot in front of a station (on the ring road)
CAMERA_DISTANCE = 22.0  # the camera's pivot in front of a station
CAMERA_HEIGHT = 7.0
CAMERA_PITCH = 8.0      # degrees, looking down
LOOKOUT_CAMERA_HEIGHT = 10.5
LOOKOUT_CAMERA_PITCH = 0.0
LOOKOUT_CAMERA_DISTANCE = 27.0
# Inside a castle the camera rises 10 over the door and looks up this much, so that the board floats
# in the sky over the keep.
DOOR_PITCH = -25.0
BOARD_AHEAD = 12.0
CHAPTERS = 6
CHAPTER_STEP = 16.0

# Angles (degrees, from +x toward +z) of the stations, in the ring's order.
STATIONS = {
    "Store": 150, "Castle0": 90, "Castle1": 30, "Castle2": -30, "Lookout": -90, "Stand": -150,
}
CASTLES = [("Castle0", "map_castle_blue"), ("Castle1", "map_castle_green"), ("Castle2", "map_castle_purple")]


def f(v):
    s = "%.3f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def vec(*v):
    return "[" + ", ".join(f(x) for x in v) + "]"


def station_place(angle):
    a = math.radians(angle)
    x, z = STATION_RADIUS * math.cos(a), STATION_RADIUS * math.sin(a)
    yaw = math.degrees(math.atan2(math.cos(a), math.sin(a)))
    return (x, 0.0, z), yaw


class Writer:
    def __init__(self):
        self.lines = []

    def __call__(self, indent, text):
        self.lines.append("  " * indent + text)


def model(w, i, name, path, position=None, rotation=None, scale=None, static=True, extra=""):
    w(i, "- name: %s" % name)
    if static:
        w(i + 1, "static: true")
    if position is not None:
        w(i + 1, "position: %s" % vec(*position))
    if rotation is not None:
        w(i + 1, "rotation: %s" % vec(*rotation))
    if scale is not None:
        w(i + 1, "scale: %s" % vec(*scale))
    w(i + 1, "components: [{type: Model, model: models/%s.glb%s}]" % (path, extra))


def marker(w, i, name, position, rotation=None):
    w(i, "- name: %s" % name)
    w(i + 1, "position: %s" % vec(*position))
    if rotation is not None:
        w(i + 1, "rotation: %s" % vec(*rotation))


def station_head(w, name, tag=None, collider=None):
    pos, yaw = station_place(STATIONS[name])
    w(2, "- name: %s" % name)
    if tag:
        w(3, "tag: %s" % tag)
    w(3, "position: %s" % vec(*pos))
    w(3, "rotation: %s" % vec(0, yaw, 0))
    if collider:
        size, center = collider
        w(3, "components:")
        w(4, "- {type: RigidBody, isKinematic: true, useGravity: false}")
        w(4, "- {type: BoxCollider, size: %s, center: %s}" % (vec(*size), vec(*center)))


def station_places(w, pivot_name="CameraPivot", height=CAMERA_HEIGHT, pitch=CAMERA_PITCH, distance=CAMERA_DISTANCE):
    marker(w, 4, "DoorPosition", (0, 0, -DOOR_DISTANCE), (DOOR_PITCH, 0, 0))
    marker(w, 4, pivot_name, (0, height, -distance), (pitch, 0, 0))


def castle(w, index, name, mesh):
    station_head(w, name, "Mundo", ((15, 9.5, 10), (0, 4.75, 0.6)))
    w(3, "children:")
    model(w, 4, "Castle", "map/" + mesh)
    # The door: the leaf hangs on its left hinge in the gateway; the clips swing it inward.
    w(4, "- name: Door")
    w(5, "position: %s" % vec(-1.2, 0.6, -2.66))
    w(5, "components:")
    w(6, "- {type: Animation, clips: [clips/map/door/open.yaml, clips/map/door/close.yaml], playAutomatically: false}")
    w(5, "children:")
    model(w, 6, "Leaf", "map/map_door", static=False)
    # The padlock hangs over the door; once opened its key keeps it away.
    w(4, "- name: Padlock")
    w(5, "position: %s" % vec(0, 3.55, -2.98))
    w(5, "components:")
    w(6, "- {type: Animation, clips: [clips/map/padlock/shake.yaml, clips/map/padlock/open.yaml], playAutomatically: false}")
    w(6, "- {type: CadeadoScript, index: %d, son: ./Body, anim: ., shakeShoud: audio/map/padlock_rattle.ogg, openSound: audio/map/padlock_open.ogg}" % (index + 1))
    w(6, "- {type: DissolveOnClick, enabled: false, dissolveSpeed: 0.35, dissolveEmissionColor: \"#ffd25a\"}")
    w(5, "children:")
    model(w, 6, "Body", "map/map_padlock", static=False)
    station_places(w)
    marker(w, 4, "BannerPos", (0, 0, -2.6))
    marker(w, 4, "BannerLeft", (-2.9, 0, -4.6))
    marker(w, 4, "BannerRight", (2.9, 0, -4.6), (0, 180, 0))
    if index == 0:
        # Where the board stands for each chapter: 12 ahead of the camera inside, a page a step to the left.
        w(4, "- name: Chapters")
        w(5, "children:")
        up = math.radians(-DOOR_PITCH)
        ahead = (0, 10 + BOARD_AHEAD * math.sin(up), -DOOR_DISTANCE + BOARD_AHEAD * math.cos(up))
        for c in range(CHAPTERS):
            marker(w, 6, "Chapter%d" % c, (ahead[0] - CHAPTER_STEP * c, ahead[1], ahead[2]))
        # Behind the board while the castle is open: a ring of clouds in the sky.
        w(4, "- name: Background")
        w(5, "position: %s" % vec(0, ahead[1] + 1, ahead[2] + 16))
        w(5, "rotation: %s" % vec(DOOR_PITCH, 0, 0))
        w(5, "children:")
        rnd = random.Random(5)
        for k in range(6):
            a = 2 * math.pi * k / 6 + 0.4
            model(w, 6, "Cloud%d" % k, "kit/cloud_%d" % (k % 3 + 1),
                  (17 * math.cos(a), 10 * math.sin(a), rnd.uniform(-2, 2)), None, (2.2, 2.2, 2.2), static=False)


def walker(w):
    a = math.radians(STATIONS["Castle0"])
    r = STATION_RADIUS - DOOR_DISTANCE
    w(2, "# The knight who walks from door to door: one child model per character, the chosen one active.")
    w(2, "- name: Walker")
    w(3, "position: %s" % vec(r * math.cos(a), 0, r * math.sin(a)))
    w(3, "rotation: [0, 180, 0]")
    w(3, "scale: [1.5, 1.5, 1.5]")
    w(3, "children:")
    for i, (name, tpl) in enumerate((("Knight", "knight"), ("BlackKnight", "black_knight"), ("Jester", "jester"),
                                     ("IronJester", "iron_jester"), ("ChubbyKnight", "chubby_knight"))):
        w(4, "- template: characters/%s" % tpl)
        w(5, "name: %s" % name)
        if i > 0:
            w(5, "active: false")


def scenery(w):
    rnd = random.Random(17)
    w(2, "# Between the stations: hills along the shore, trees, tents, bushes and rocks; clouds round the island.")
    w(2, "- name: Scenery")
    w(3, "children:")
    n = 0
    angles = sorted(STATIONS.values())
    gaps = [(angles[i] + angles[(i + 1) % len(angles)] + (360 if i == len(angles) - 1 else 0)) / 2 for i in range(len(angles))]
    for g in gaps:
        a = math.radians(g)
        for k, (r, mesh, sc) in enumerate(((41, "hill_medium", 1.0), (38, "hill_small", 1.3))):
            da = math.radians(rnd.uniform(-6, 6))
            x, z = r * math.cos(a + da), r * math.sin(a + da)
            yaw = math.degrees(math.atan2(math.cos(a + da), math.sin(a + da)))
            model(w, 4, "Hill%d" % n, "kit/" + mesh, (x, -0.2, z), (0, yaw, 0), (sc, sc, sc))
            n += 1
        # A tent and trees in the gap, outside the road.
        for k in range(3):
            da = math.radians(rnd.uniform(-14, 14))
            r = rnd.uniform(31, 36)
            x, z = r * math.cos(a + da), r * math.sin(a + da)
            mesh = rnd.choice(["tree_round", "tree_pine", "tree_round"])
            s = rnd.uniform(1.3, 1.8)
            model(w, 4, "Tree%d" % n, "kit/" + mesh, (x, 0, z), (0, rnd.uniform(0, 360), 0), (s, s, s))
            n += 1
        da = math.radians(rnd.uniform(-8, 8))
        r = rnd.uniform(35, 37)
        x, z = r * math.cos(a + da), r * math.sin(a + da)
        model(w, 4, "Tent%d" % n, "kit/" + rnd.choice(["tent_blue", "tent_green"]), (x, 0, z),
              (0, math.degrees(math.atan2(-math.cos(a), -math.sin(a))) + 180, 0), (1.4, 1.4, 1.4))
        n += 1
        for k in range(2):
            da = math.radians(rnd.uniform(-20, 20))
            r = rnd.uniform(18, 23)
            x, z = r * math.cos(a + da), r * math.sin(a + da)
            model(w, 4, "Bush%d" % n, "kit/" + rnd.choice(["bush", "bush_flowers", "bush_flowers"]), (x, 0, z),
                  (0, rnd.uniform(0, 360), 0), (1.2, 1.2, 1.2))
            n += 1
    model(w, 4, "Well", "map/map_well")
    for k in range(10):
        a = 2 * math.pi * k / 10 + rnd.uniform(-0.2, 0.2)
        r = rnd.uniform(58, 75)
        s = rnd.uniform(3, 5)
        model(w, 4, "Cloud%d" % k, "kit/cloud_%d" % (k % 3 + 1), (r * math.cos(a), rnd.uniform(-6, 16), r * math.sin(a)),
              (0, math.degrees(math.atan2(math.cos(a), math.sin(a))), 0), (s, s, s))


def main():
    w = Writer()
    w(0, "# The world map's diorama: a round island with the six stations of the ring round its well, the castle")
    w(0, "# banners and the walking knight. Written by art/scenery/map_diorama.py; change the script, not this file.")
    w(0, "object:")
    w(1, "name: Diorama")
    w(1, "children:")
    model(w, 2, "Island", "map/map_island")
    for i, (name, mesh) in enumerate(CASTLES):
        castle(w, i, name, mesh)
    station_head(w, "Store", "BannerBT", ((11, 9, 7), (0, 4, 0)))
    # A tap on the stall opens the map's store window (the opener finds it when given none).
    w(4, "# A tap on the stall opens the map's store window (the opener finds it when given none).")
    w(4, "- OpenLojaScreen")
    w(3, "children:")
    model(w, 4, "Stall", "map/map_stall", scale=(1.4, 1.4, 1.4))
    station_places(w, "StorePivot")
    station_head(w, "Stand")
    w(3, "children:")
    model(w, 4, "Stage", "map/map_stand", scale=(1.15, 1.15, 1.15))
    station_places(w, "StandPivot")
    station_head(w, "Lookout")
    w(3, "children:")
    model(w, 4, "Tower", "map/map_lookout", scale=(0.95, 0.95, 0.95))
    # Seen from higher, farther and level, the lookout's cabin stands clear of the king's window at the
    # top of the screen.
    station_places(w, "LookoutPivot", LOOKOUT_CAMERA_HEIGHT, LOOKOUT_CAMERA_PITCH, LOOKOUT_CAMERA_DISTANCE)
    # The settings signboard, by the road between the store and the first castle.
    a = math.radians(135)
    w(2, "- name: Signboard")
    w(3, "tag: BannerBT")
    w(3, "position: %s" % vec(24 * math.cos(a), 0, 24 * math.sin(a)))
    w(3, "rotation: %s" % vec(0, math.degrees(math.atan2(math.cos(a), math.sin(a))) - 25, 0))
    w(3, "scale: [1.1, 1.1, 1.1]")
    w(3, "components:")
    w(4, "- {type: RigidBody, isKinematic: true, useGravity: false}")
    w(4, "- {type: BoxCollider, size: [2.8, 4.2, 1.2], center: [0, 2.1, 0]}")
    # The settings' developer binds it with /Settings: DoWhenInteract: [{target: /Settings, call: SettingsTab.Interact}].
    w(4, "- {type: InteractionAction}")
    w(3, "children:")
    model(w, 4, "Board", "map/map_signboard")
    w(2, "# The castle banners: BannerMove stands them by the shown castle's gate after a while of stillness.")
    w(2, "- name: Banners")
    w(3, "children:")
    for side in ("Left", "Right"):
        w(4, "- name: %s" % side)
        w(5, "components: [{type: Model, model: models/map/map_banner.glb}, {type: Animator, controller: controllers/map_banner.yaml}]")
    walker(w)
    scenery(w)
    with open(OUT, "w") as fh:
        fh.write("\n".join(w.lines) + "\n")
    print("templates/map/diorama.yaml")


if __name__ == "__main__":
    main()
