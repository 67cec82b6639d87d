# The jump: a springy rising tone with a puff of air under it.
source sounds/lib/sfx.bash
mixto -6 -v 0.85 "$(src synth 0.2 triangle 260-720 fade q 0.005 0.2 0.12)" -v 0.15 "$(src synth 0.16 pinknoise highpass 900 fade q 0.01 0.16 0.14)"
