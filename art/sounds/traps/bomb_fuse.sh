# A lit fuse, looped: a fizzing hiss full of crackles.
# One second, the ends crossfaded, so the loop has no seam.
source sounds/lib/sfx.bash
mixto -6 -v 0.7 "$(src synth 1.3 whitenoise gain -8 highpass 2500 lowpass 8000 tremolo 37 70)" -v 0.3 "$(src synth 1.3 pinknoise gain -8 highpass 4000 tremolo 13 100)"
loopify 1 0.3 -6
