# Star 3 is earned: a bell strike, each star a third higher than the last; the third sparkles.
source sounds/lib/sfx.bash
mixto -3 -v 0.55 "$(src synth 0.9 sine 1660.42 synth 0.9 sine mix $(echo "1660.42*2.0" | bc) synth 0.9 sine mix $(echo "1660.42*3.01" | bc) fade l 0.002 0.9 0.88)" -v 0.3 "$(src synth 0.6 sine $(echo "1660.42*4.2" | bc) fade l 0.002 0.6 0.59)" -v 0.15 "$(src synth 0.6 pinknoise highpass 6000 tremolo 18 90 fade l 0.01 0.6 0.55)"
