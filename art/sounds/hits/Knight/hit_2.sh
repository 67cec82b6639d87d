# The Knight is struck: a clang a little lower, with a bounce.
THUD=450 CLANG=560 BELLS=0 BOING=260
source sounds/hits/hit.bash
