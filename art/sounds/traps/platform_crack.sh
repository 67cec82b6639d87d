# A platform gives way: stone cracking in sharp snaps, then a crumble.
source sounds/lib/sfx.bash
# Heard between the castle walls: a short stone echo after it.
FX="pad 0 0.45 reverb 45 50 55 100 14"
mixto -3 -v 0.7 "$(src synth 0.03 whitenoise lowpass 5000 fade q 0.001 0.03 0.025 : synth 0.04 sine 0 : synth 0.025 whitenoise lowpass 4000 fade q 0.001 0.025 0.02 : synth 0.03 sine 0 : synth 0.04 whitenoise lowpass 3500 fade q 0.001 0.04 0.035)" -v 0.3 "$(src synth 0.6 brownnoise lowpass 600 tremolo 30 90 fade l 0.02 0.6 0.5)"
