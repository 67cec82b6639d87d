# The Iron Jester is struck: a cracking clang with bells.
THUD=420 CLANG=640 BELLS=2950 BOING=0
source sounds/hits/hit.bash
