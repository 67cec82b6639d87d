# A fall: four drooping buzzy notes, the last one wobbling down, like a sad horn.
source sounds/lib/sfx.bash
FX="lowpass 1800" mixto -7 -v 1 "$(src synth 0.26 sawtooth 392 gain -4 fade h 0.01 0.26 0.05 : synth 0.26 sawtooth 370 gain -4 fade h 0.01 0.26 0.05 : synth 0.26 sawtooth 349 gain -4 fade h 0.01 0.26 0.05 : synth 0.9 sawtooth 330-262 gain -4 tremolo 6 40 fade h 0.01 0.9 0.4)"
