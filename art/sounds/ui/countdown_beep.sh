# A countdown beat: a short round horn blip.
source sounds/lib/sfx.bash
mixto -12 -v 1 "$(src synth 0.14 square 659 gain -6 lowpass 2500 fade h 0.005 0.14 0.05)"
