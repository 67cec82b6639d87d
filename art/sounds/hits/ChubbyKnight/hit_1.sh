# The Chubby Knight is struck: a deep belly boing under a dull clank.
THUD=220 CLANG=450 BELLS=0 BOING=200
source sounds/hits/hit.bash
