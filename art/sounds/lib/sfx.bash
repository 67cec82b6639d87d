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
