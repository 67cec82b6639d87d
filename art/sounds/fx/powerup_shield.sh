# Shield: a shimmering chord that rings like struck steel and glows on.
source sounds/lib/sfx.bash
mixto -3 -v 0.35 "$(src synth 1.1 sine 523 synth 1.1 sine mix 659 synth 1.1 sine mix 784 tremolo 7 40 fade q 0.02 1.1 0.6)" -v 0.4 "$(src synth 0.9 sine 1046 synth 0.9 sine mix 2887 synth 0.9 sine mix 5650 fade l 0.001 0.9 0.89)" -v 0.25 "$(src synth 0.3 pinknoise highpass 3000 fade q 0.01 0.3 0.28)"
