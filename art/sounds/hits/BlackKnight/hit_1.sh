# The Black Knight is struck: a dark, heavy clang.
THUD=300 CLANG=390 BELLS=0 BOING=0
source sounds/hits/hit.bash
