# The Jester is bonked: a low bounce and a shake of bells.
THUD=550 CLANG=0 BELLS=2800 BOING=340
source sounds/hits/hit.bash
