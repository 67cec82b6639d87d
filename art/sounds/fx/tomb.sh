# The tombstone drops: a stone thump and a low, mournful bell.
source sounds/lib/sfx.bash
mixto -3 -v 0.45 "$(src synth 0.35 brownnoise lowpass 250 fade q 0.002 0.35 0.3)" -v 0.35 "$(src synth 1.6 sine 110 synth 1.6 sine mix 264 synth 1.6 sine mix 377 fade l 0.003 1.6 1.55)" -v 0.2 "$(src synth 1.2 sine 523 fade l 0.003 1.2 1.15)"
