# A conveyor belt, looped: a low rumble of rollers, ticking four times a second.
# One second with four whole ticks, the ends crossfaded, so the loop has no seam.
source sounds/lib/sfx.bash
mixto -9 -v 0.7 "$(src synth 1.3 brownnoise lowpass 200 highpass 30)" -v 0.3 "$(src synth 1.3 brownnoise lowpass 900 synth 1.3 sine amod 4 100)"
loopify 1 0.3 -9
