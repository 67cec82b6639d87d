# A conveyor belt, looped: a low rumble of rollers, ticking four times a second.
# Brown noise under 200 Hz, one second with four whole ticks, so the loop does not jump.
source sounds/lib/sfx.bash
mixto -9 -v 0.7 "$(src synth 1 brownnoise lowpass 200 highpass 30)" -v 0.3 "$(src synth 1 brownnoise lowpass 900 synth 1 sine amod 4 100)"
