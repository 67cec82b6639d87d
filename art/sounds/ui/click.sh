# A wooden button knock: a short pitched pluck with a soft thump under it.
source sounds/lib/sfx.bash
mixto -6 -v 0.6 "$(src synth 0.09 pluck 440 fade q 0.001 0.09 0.07)" -v 0.4 "$(src synth 0.06 sine 180 fade q 0.001 0.06 0.05)"
