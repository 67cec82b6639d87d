# The bomb goes off: a deep boom rolling away, with debris on top.
source sounds/lib/sfx.bash
# Heard between the castle walls: a short stone echo after it.
FX="pad 0 0.45 reverb 45 50 55 100 14"
mixto -6 -v 0.6 "$(src synth 1.6 brownnoise lowpass 180 fade q 0.003 1.6 1.5)" -v 0.25 "$(src synth 0.6 sine 70-30 fade q 0.001 0.6 0.55)" -v 0.15 "$(src synth 0.5 whitenoise lowpass 4000 fade l 0.001 0.5 0.48)"
