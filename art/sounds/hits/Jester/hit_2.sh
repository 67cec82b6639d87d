# The Jester is bonked: higher bells, a shorter bounce.
THUD=650 CLANG=0 BELLS=3520 BOING=520
source sounds/hits/hit.bash
