# The Iron Jester is struck: plate rings and the bells shake.
THUD=450 CLANG=700 BELLS=3300 BOING=0
source sounds/hits/hit.bash
