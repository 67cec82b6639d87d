# Teleport: a warbling sweep up and away, then a pop where he reappears.
source sounds/lib/sfx.bash
mixto -7 -v 0.6 "$(src synth 0.5 sine 300-2400 synth 0.5 sine fmod 30 fade q 0.01 0.5 0.08)" -v 0.4 "$(src synth 0.5 sine 0 : synth 0.12 sine 1200-300 fade q 0.002 0.12 0.1)"
