# A coin: two bright bell notes, B then E, quickly.
source sounds/lib/sfx.bash
mixto -3 -v 0.5 "$(src synth 0.07 sine 1976 synth 0.07 sine mix 3951 fade l 0.002 0.07 0.06)" -v 0.5 "$(src synth 0.35 sine 2637 synth 0.35 sine mix 5274 fade l 0.003 0.35 0.34 delay 0.07)"
