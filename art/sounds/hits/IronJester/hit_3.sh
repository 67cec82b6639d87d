# The Iron Jester is struck: a high clang, bells and a bounce.
THUD=480 CLANG=820 BELLS=3700 BOING=300
source sounds/hits/hit.bash
