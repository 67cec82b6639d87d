# The Knight is struck: a high ping off his helmet.
THUD=550 CLANG=740 BELLS=0 BOING=0
source sounds/hits/hit.bash
