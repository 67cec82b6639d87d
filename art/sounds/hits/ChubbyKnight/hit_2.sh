# The Chubby Knight is struck: a wobbling boing, lower.
THUD=200 CLANG=0 BELLS=0 BOING=160
source sounds/hits/hit.bash
