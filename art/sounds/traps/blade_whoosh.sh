# A swinging blade passing close: a sharp swell of air with a steel edge in it.
source sounds/lib/sfx.bash
# Heard between the castle walls: a short stone echo after it.
FX="pad 0 0.45 reverb 45 50 55 100 14"
mixto -4 -v 0.75 "$(src synth 0.4 pinknoise bandpass 1800 1200 fade p 0.22 0.4 0.18)" -v 0.25 "$(src synth 0.4 sine 3200 synth 0.4 sine mix 4700 fade p 0.22 0.4 0.18)"
