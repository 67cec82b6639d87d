# One tick of the coin counter: a tiny high tap, short enough to repeat fast.
source sounds/lib/sfx.bash
mixto -6 -v 1 "$(src synth 0.035 sine 3951 synth 0.035 sine mix 5920 fade l 0 0.035 0.033)"
