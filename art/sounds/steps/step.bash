# An armoured footstep: a short thud (brown noise under $THUD Hz) and a plate clink at $CLINK Hz with
# two inharmonic partials, as struck steel rings.
source sounds/lib/sfx.bash
c2=$(echo "$CLINK * 1.51" | bc -l); c3=$(echo "$CLINK * 2.27" | bc -l)
mixto -8 -v 0.75 "$(src synth 0.09 brownnoise lowpass "$THUD" fade q 0.003 0.09 0.08)" \
    -v 0.25 "$(src synth 0.16 sine "$CLINK" synth 0.16 sine mix "$c2" synth 0.16 sine mix "$c3" fade l 0.001 0.16 0.15 delay "$LAG")"
