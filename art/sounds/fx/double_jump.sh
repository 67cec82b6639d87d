# The second jump in the air: a higher spring and a twinkle on top.
source sounds/lib/sfx.bash
mixto -4 -v 0.62 "$(src synth 0.18 triangle 520-1400 fade q 0.005 0.18 0.1)" -v 0.3 "$(src synth 0.25 sine 2637 synth 0.25 sine mix 3520 fade l 0 0.25 0.24 delay 0.06)" -v 0.08 "$(src synth 0.14 pinknoise highpass 1500 fade q 0.01 0.14 0.12)"
