# A padlock springs open and melts away in a shimmer.
source sounds/lib/sfx.bash
mixto -5 -v 0.9 "$(src synth 0.06 pluck 880 fade q 0.001 0.06 0.05 : synth 0.08 pluck 1320 fade q 0.001 0.08 0.07)" -v 0.45 "$(src synth 1.2 sine 660-1320 tremolo 9 60 fade q 0.1 1.2 0.8)"
