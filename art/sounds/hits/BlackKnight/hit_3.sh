# The Black Knight loses a piece: a clang and a loose plate rattling.
THUD=320 CLANG=430 BELLS=0 BOING=180
source sounds/hits/hit.bash
