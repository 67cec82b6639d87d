# A dialog opens: two rising wooden plucks, like a chest lid lifting.
source sounds/lib/sfx.bash
mixto -5 -v 1 "$(src synth 0.08 pluck 392 fade q 0.001 0.08 0.06 : synth 0.16 pluck 587 fade q 0.001 0.16 0.14)"
