# A thunderclap: a sharp crack of bright noise, then a brown-noise rumble rolling away for three seconds.
source sounds/lib/sfx.bash
FX="reverb 40 50 80" mixto -4 -v 0.3 "$(src synth 0.35 whitenoise gain -6 highpass 900 fade p 0.003 0.35 0.3)" -v 0.7 "$(src synth 3.2 brownnoise gain -6 lowpass 260 tremolo 5 45 fade p 0.05 3.2 2.6)"
