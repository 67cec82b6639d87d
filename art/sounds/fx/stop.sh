# The stop: steel boots skidding on the ground, a scrape that dies away.
source sounds/lib/sfx.bash
mixto -4 -v 0.7 "$(src synth 0.45 pinknoise bandpass 1100 500 tremolo 38 40 fade q 0.01 0.45 0.3)" -v 0.3 "$(src synth 0.45 brownnoise lowpass 500 fade q 0.01 0.45 0.35)"
