# A spinning blade, looped: a steady metal hum at 110 Hz, pulsing 8 times a second.
# Both last exactly one second, a whole number of cycles, so the loop closes at a zero crossing.
source sounds/lib/sfx.bash
mixto -8 -v 0.6 "$(src synth 1 sawtooth 110 gain -6 lowpass 900 synth 1 sine amod 8 50)" -v 0.4 "$(src synth 1 sine 880 synth 1 sine amod 8 60)"
