# The catapult lets go: a creak of wood, then a low string twang bending down.
source sounds/lib/sfx.bash
# Heard between the castle walls: a short stone echo after it.
FX="pad 0 0.45 reverb 45 50 55 100 14"
mixto -3 -v 0.2 "$(src synth 0.15 brownnoise bandpass 500 200 tremolo 40 90 fade q 0.02 0.15 0.05)" -v 0.8 "$(src synth 0.15 sine 0 : synth 0.7 pluck 110 gain -6 bend 0,-300,0.5 fade l 0.001 0.7 0.65)"
