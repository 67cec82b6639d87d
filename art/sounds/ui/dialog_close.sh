# A dialog closes: the same plucks falling, the lid set down.
source sounds/lib/sfx.bash
mixto -5 -v 0.85 "$(src synth 0.08 pluck 587 fade q 0.001 0.08 0.06 : synth 0.16 pluck 392 fade q 0.001 0.16 0.14)" -v 0.15 "$(src synth 0.08 sine 0 : synth 0.06 brownnoise lowpass 300 fade q 0.001 0.06 0.05)"
