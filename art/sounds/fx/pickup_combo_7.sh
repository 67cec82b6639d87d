# A coin in a combo, step 7: the chime 11 semitones up, so a chain climbs a scale.
source sounds/lib/sfx.bash
mixto -3 -v 0.5 "$(src synth 0.07 sine 3730.19 synth 0.07 sine mix $(echo "3730.19*2" | bc) fade l 0.002 0.07 0.06)" -v 0.5 "$(src synth 0.35 sine 4977.99 synth 0.35 sine mix $(echo "4977.99*2" | bc) fade l 0.003 0.35 0.34 delay 0.07)"
