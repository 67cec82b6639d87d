# A banner sweeping in: cloth through the air, swelling and falling.
source sounds/lib/sfx.bash
mixto -5 -v 0.7 "$(src synth 0.55 pinknoise lowpass 2500 highpass 250 tremolo 9 25 fade h 0.25 0.55 0.3)" -v 0.3 "$(src synth 0.55 brownnoise lowpass 500 fade h 0.25 0.55 0.3)"
