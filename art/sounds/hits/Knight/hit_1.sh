# The Knight is struck: a bright clang of his breastplate.
THUD=500 CLANG=620 BELLS=0 BOING=0
source sounds/hits/hit.bash
