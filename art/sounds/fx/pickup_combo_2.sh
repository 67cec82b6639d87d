# A coin in a combo, step 2: the chime 2 semitones up, so a chain climbs a scale.
source sounds/lib/sfx.bash
mixto -3 -v 0.5 "$(src synth 0.07 sine 2217.98 synth 0.07 sine mix $(echo "2217.98*2" | bc) fade l 0.002 0.07 0.06)" -v 0.5 "$(src synth 0.35 sine 2959.93 synth 0.35 sine mix $(echo "2959.93*2" | bc) fade l 0.003 0.35 0.34 delay 0.07)"
