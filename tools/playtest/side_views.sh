#!/usr/bin/env bash
# Side views of every level of content/build.yaml, whole, at High quality, to look along each track for
# things that float, sink or overlap: FOLDER/KEY_1.png, KEY_2.png... (60 units of track each).
#   tools/playtest/side_views.sh build/release/bin FOLDER [KEY ...]
set -euo pipefail
bin="$1"
out="$2"
shift 2
root="$(cd "$(dirname "$0")/../.." && pwd)"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
keys=("$@")
[ ${#keys[@]} -gt 0 ] || mapfile -t keys < <(grep -o 'levels/w[0-9a-z]*\.yaml' "$root/content/build.yaml" | sed 's|levels/||; s|\.yaml||')
"$bin/save_edit" --data-dir "$work/save" --content "$root/content" stgComplt0=1 TdM1Access=2 TdM2Access=3 \
    CameraOption=0 quality=2 >/dev/null
side() {
    local key="$1"
    cp -r "$work/save" "$work/$key"
    printf 'wait 1\nside %s/%s_\n' "$out" "$key" |
        "$bin/playtest" --data-dir "$work/$key" --size 1920x480 --seed 1 --level "$key" - >"$work/$key.log" 2>&1 ||
        { tail -5 "$work/$key.log"; echo "no side view of $key"; return 1; }
}
export -f side
export bin out work
printf '%s\n' "${keys[@]}" | xargs -P "${JOBS:-4}" -I{} bash -c 'side {}'
echo "side views of ${#keys[@]} levels in $out"
