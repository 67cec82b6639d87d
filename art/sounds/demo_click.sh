# A wooden button's knock: a short pitched pluck with a soft thump under it.
sox -D -n -r 44100 -c 1 -b 16 "$OUT" synth 0.12 pluck A4 synth 0.12 sine fmod 110 fade q 0.002 0.12 0.09 gain -6 norm -3
