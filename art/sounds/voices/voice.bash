# A short spoken exclamation. eSpeak NG says $LINE with voice $VOICE at pitch $PITCH (0-99) and $SPEED
# words a minute; SoX then makes it a toy's voice: shifted up by $SHIFT cents (formants with it, which
# gives the small, round sound), a gentle chorus to blur the buzz of the synthesis, the low rumble
# and the hiss cut, squeezed even, and levelled. $ROOM adds a little reverberation (0 for none).
# Silence before and after is trimmed so the line starts the moment it is played.
source sounds/lib/sfx.bash
raw=$(mktemp --suffix=.wav)
toy=$(mktemp --suffix=.wav)
trap 'rm -f "$raw" "$toy"' EXIT
espeak-ng -v "$VOICE" -p "$PITCH" -s "$SPEED" -a 90 -w "$raw" "$LINE"
room=()
[ "${ROOM:-0}" != 0 ] && room=(reverb "$ROOM" 50 30 100 0 -3)
sox -R -D "$raw" -r 44100 -c 1 -b 16 "$toy" silence 1 0.01 -45d reverse silence 1 0.01 -45d reverse \
    gain -6 pitch "$SHIFT" tempo -s "${TEMPO:-1}" highpass 140 lowpass 7000 chorus 0.7 0.8 45 0.35 0.3 2.5 -s \
    compand 0.01,0.15 -60,-60,-30,-15,0,-8 0 -90 0.01 "${room[@]}" \
    rate 44100
sox -R -D "$toy" "$OUT" fade q 0.005 -0 0.03 norm -3
