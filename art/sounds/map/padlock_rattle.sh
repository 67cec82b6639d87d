# A locked padlock rattles on its chain: quick metal clinks.
source sounds/lib/sfx.bash
mixto -6 -v 1 "$(src synth 0.04 pluck 1240 fade q 0.001 0.04 0.03 : synth 0.05 pluck 1480 fade q 0.001 0.05 0.04 : synth 0.04 pluck 1180 fade q 0.001 0.04 0.03 : synth 0.06 pluck 1400 fade q 0.001 0.06 0.05 : synth 0.1 pluck 1300 fade q 0.001 0.1 0.09)"
