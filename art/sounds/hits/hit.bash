# A blow landing on a character: a punch of low noise, then what he is made of answers. $CLANG is the
# ring of his plate (0 for none), $BELLS the pitch of his cap's bells (0 for none), $BOING a rubbery
# bounce falling from that pitch (0 for none), $THUD the body's weight as a lowpass in Hz.
source sounds/lib/sfx.bash
parts=(-v 0.4 "$(src synth 0.18 brownnoise lowpass "$THUD" fade q 0.001 0.18 0.16)")
if [ "$CLANG" != 0 ]; then
    parts+=(-v 0.25 "$(src synth 0.5 sine "$CLANG" synth 0.5 sine mix "$(echo "$CLANG*2.76" | bc)" synth 0.5 sine mix "$(echo "$CLANG*5.40" | bc)" tremolo 9 30 fade l 0.001 0.5 0.49)")
fi
if [ "$BELLS" != 0 ]; then
    parts+=(-v 0.2 "$(src synth 0.45 sine "$BELLS" synth 0.45 sine mix "$(echo "$BELLS*1.19" | bc)" tremolo 22 90 fade l 0.001 0.45 0.44 delay 0.02)")
fi
if [ "$BOING" != 0 ]; then
    parts+=(-v 0.3 "$(src synth 0.3 sine "$BOING"-"$(echo "$BOING/2" | bc)" tremolo 14 50 fade h 0.005 0.3 0.15)")
fi
mixto -5 "${parts[@]}"
