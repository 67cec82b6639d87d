# A spinning blade, looped: a steady metal hum at 110 Hz, pulsing 8 times a second.
# One second holds whole cycles of both, and the ends are crossfaded, so the loop has no seam.
source sounds/lib/sfx.bash
mixto -8 -v 0.6 "$(src synth 1.25 sawtooth 110 gain -6 lowpass 900 synth 1.25 sine amod 8 50)" -v 0.4 "$(src synth 1.25 sine 880 synth 1.25 sine amod 8 60)"
loopify 1 0.25 -8
