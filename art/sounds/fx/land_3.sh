# Landing in armour, variant 3: a heavy thud and a clatter of plates.
source sounds/lib/sfx.bash
mixto -6 -v 0.7 "$(src synth 0.22 brownnoise lowpass 250 fade q 0.002 0.22 0.2)" -v 0.18 "$(src synth 0.2 sine 1650 synth 0.2 sine mix $(echo "1650*1.43" | bc) synth 0.2 sine mix $(echo "1650*2.31" | bc) fade l 0 0.2 0.19 delay 0.01)" -v 0.12 "$(src synth 0.2 sine 1880 fade l 0 0.2 0.19 delay 0.045)"
