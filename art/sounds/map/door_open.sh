# A castle door opens: an iron latch clacks, then the old wood creaks as it swings.
source sounds/lib/sfx.bash
mixto -4 -v 0.8 "$(src synth 0.05 pluck 180 fade q 0.001 0.05 0.04 : synth 0.03 sine 0)" -v 0.6 "$(src synth 0.9 sawtooth 140-95 lowpass 900 tremolo 18 70 fade q 0.08 0.9 0.3)"
