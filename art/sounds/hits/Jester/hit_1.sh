# The Jester is bonked: his cap's bells jangle over a rubbery bounce.
THUD=600 CLANG=0 BELLS=3150 BOING=420
source sounds/hits/hit.bash
