# Shared by the sound recipes. A source is a SoX command in SoX's pipe format, levelled to -1 dBFS;
# `mixto PEAK` sums sources, each led by "-v SHARE" (shares summing to at most 1, so nothing clips on
# the way), into $OUT at 44.1 kHz mono and levels the peak of the sum to PEAK dBFS.
# -R keeps the noise generators repeatable and -D leaves out dither, so every bake gives the same bytes.
# Extra effects for the sum go in $FX (a fade, a reverb).
src() { echo "|sox -R -D -r 44100 -c 1 -n -p $* norm -1"; }
mixto() {
    local peak=$1
    shift
    local n=0 a
    for a in "$@"; do [ "${a:0:1}" = "|" ] && n=$((n + 1)); done
    if [ "$n" -gt 1 ]; then
        sox -R -D -m "$@" -r 44100 -c 1 -b 16 "$OUT" ${FX:-} norm "$peak"
    else
        sox -R -D "$@" -r 44100 -c 1 -b 16 "$OUT" ${FX:-} norm "$peak"
    fi
}
# loopify LENGTH OVERLAP PEAK: turns $OUT, rendered OVERLAP seconds longer than LENGTH, into a loop of
# LENGTH seconds: the part past the end fades out over the start while the start fades in (quarter
# sines, so the power holds), which makes the last sample run straight on into the first; the peak
# is levelled again.
loopify() {
    local len=$1 ovl=$2 peak=$3 d
    d=$(mktemp -d)
    sox -D "$OUT" "$d/head.wav" trim 0 "$len" fade q "$ovl"
    sox -D "$OUT" "$d/tail.wav" trim "$len" "$ovl" fade q 0 "$ovl" "$ovl"
    sox -D -m -v 1 "$d/head.wav" -v 1 "$d/tail.wav" "$OUT" trim 0 "$len" norm "$peak"
    rm -rf "$d"
}
