# The comic puff when he lets go in the air, variant 1: a low buzz that wobbles and sags.
source sounds/lib/sfx.bash
mixto -5 -v 0.8 "$(src synth 0.42 sawtooth 150-95 gain -4 tremolo 18 70 lowpass 1100 fade h 0.02 0.42 0.18)" -v 0.2 "$(src synth 0.42 brownnoise lowpass 700 fade h 0.02 0.42 0.2)"
