# A checkpoint: the flag flutters up its pole, then a small brass call of three notes.
source sounds/lib/sfx.bash
mixto -7 -v 0.3 "$(src synth 0.5 pinknoise bandpass 1300 700 tremolo 24 80 fade q 0.4 0.5 0.08)" -v 0.7 "$(src synth 0.42 sine 0 : synth 0.14 sawtooth 523 synth 0.14 square mix 1046 fade h 0.01 0.14 0.03 : synth 0.14 sawtooth 659 synth 0.14 square mix 1318 fade h 0.01 0.14 0.03 : synth 0.55 sawtooth 784 synth 0.55 square mix 1568 tremolo 6 20 fade h 0.01 0.55 0.3 lowpass 3500)"
