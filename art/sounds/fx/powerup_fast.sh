# Fast: a quick climbing arpeggio, bright and eager.
source sounds/lib/sfx.bash
FX="tremolo 30 20" mixto -7 -v 1 "$(src synth 0.06 square 523 gain -6 : synth 0.06 square 659 gain -6 : synth 0.06 square 784 gain -6 : synth 0.06 square 1046 gain -6 : synth 0.06 square 1318 gain -6 : synth 0.25 square 1568 gain -6 fade l 0 0.25 0.24 lowpass 5000)"
