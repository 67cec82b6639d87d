# Slow: a lazy tone that sags and wobbles, as if wading through honey.
source sounds/lib/sfx.bash
mixto -5 -v 0.8 "$(src synth 0.9 triangle 660-220 tremolo 4 60 fade h 0.02 0.9 0.4)" -v 0.2 "$(src synth 0.9 sine 330-110 fade h 0.02 0.9 0.4)"
