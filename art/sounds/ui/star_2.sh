# Star 2 is earned: a bell strike, each star a third higher than the last; the third sparkles.
source sounds/lib/sfx.bash
mixto -3 -v 0.55 "$(src synth 0.9 sine 1317.87 synth 0.9 sine mix $(echo "1317.87*2.0" | bc) synth 0.9 sine mix $(echo "1317.87*3.01" | bc) fade l 0.002 0.9 0.88)" -v 0.3 "$(src synth 0.6 sine $(echo "1317.87*4.2" | bc) fade l 0.002 0.6 0.59)"
