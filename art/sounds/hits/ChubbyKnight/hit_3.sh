# The Chubby Knight is struck: a soft thump and a bounce.
THUD=240 CLANG=410 BELLS=0 BOING=240
source sounds/hits/hit.bash
