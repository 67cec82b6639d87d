# Go: the blip an octave up and held, to start the run.
source sounds/lib/sfx.bash
mixto -12 -v 1 "$(src synth 0.45 square 1318 gain -6 lowpass 3500 tremolo 6 20 fade h 0.005 0.45 0.2)"
