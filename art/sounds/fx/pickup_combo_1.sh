# A coin in a combo, step 1: the chime 0 semitones up, so a chain climbs a scale.
source sounds/lib/sfx.bash
mixto -3 -v 0.5 "$(src synth 0.07 sine 1976.00 synth 0.07 sine mix $(echo "1976.00*2" | bc) fade l 0.002 0.07 0.06)" -v 0.5 "$(src synth 0.35 sine 2637.00 synth 0.35 sine mix $(echo "2637.00*2" | bc) fade l 0.003 0.35 0.34 delay 0.07)"
