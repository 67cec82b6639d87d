# A reward is ready: a clear two-note ding, low then high.
source sounds/lib/sfx.bash
mixto -4 -v 1 "$(src synth 0.12 sine 1318 synth 0.12 sine mix 2637 fade l 0.001 0.12 0.11 : synth 0.7 sine 1760 synth 0.7 sine mix 3520 fade l 0.001 0.7 0.69)"
