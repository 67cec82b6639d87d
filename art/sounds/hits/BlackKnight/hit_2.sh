# The Black Knight is struck: lower still, like a dropped pot.
THUD=260 CLANG=330 BELLS=0 BOING=0
source sounds/hits/hit.bash
