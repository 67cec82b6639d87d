# Buying: coins cascade onto the counter, then a bright register ring.
source sounds/lib/sfx.bash
mixto -3 -v 0.5 "$(src synth 0.05 sine 2637 fade l 0 0.05 0.045 : synth 0.05 sine 3136 fade l 0 0.05 0.045 : synth 0.05 sine 2794 fade l 0 0.05 0.045 : synth 0.05 sine 3520 fade l 0 0.05 0.045 : synth 0.05 sine 2960 fade l 0 0.05 0.045)" -v 0.5 "$(src synth 0.25 sine 0 : synth 0.5 sine 1568 synth 0.5 sine mix 2093 synth 0.5 sine mix 3136 fade l 0.001 0.5 0.49)"
