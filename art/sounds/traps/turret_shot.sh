# The turret fires: a hollow thump with a short spit of air.
source sounds/lib/sfx.bash
# Heard between the castle walls: a short stone echo after it.
FX="pad 0 0.45 reverb 45 50 55 100 14"
mixto -7 -v 0.55 "$(src synth 0.25 sine 160-55 fade q 0.001 0.25 0.2)" -v 0.45 "$(src synth 0.12 whitenoise lowpass 3000 fade q 0.001 0.12 0.11)"
