# A castle door shuts: a short creak and a heavy wooden thud.
source sounds/lib/sfx.bash
mixto -4 -v 0.5 "$(src synth 0.35 sawtooth 120-150 lowpass 800 tremolo 20 60 fade q 0.03 0.35 0.1)" -v 1 "$(src synth 0.3 sine 0 : synth 0.35 brownnoise lowpass 260 fade q 0.002 0.35 0.3)"
