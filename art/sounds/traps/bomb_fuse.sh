# A lit fuse, looped: a fizzing hiss full of crackles.
source sounds/lib/sfx.bash
mixto -6 -v 0.7 "$(src synth 1 whitenoise gain -8 highpass 2500 lowpass 8000 tremolo 37 70 fade t 0.01 1 0.01)" -v 0.3 "$(src synth 1 pinknoise gain -8 highpass 4000 tremolo 13 100 fade t 0.01 1 0.01)"
