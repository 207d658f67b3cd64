#!/bin/bash
# Load on one orvello-serve: renders per second and latency with ab
# (apache2-utils) for the start design and a full two-ring design, then a
# run of hostile designs, and the service's resident memory before and after.
# Usage: bench/serve_load.sh [BUILD_DIR] [SOAK_SECONDS]
set -euo pipefail
build=${1:-build-release}
soak=${2:-0}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'kill "$serve" 2>/dev/null; rm -rf "$work"' EXIT

"$build/bin/orvello-serve" --listen 127.0.0.1:0 2> "$work/log" &
serve=$!
for _ in $(seq 100); do
    port=$(sed -n 's/.*listening on 127.0.0.1:\([0-9]*\).*/\1/p' "$work/log")
    [ -n "$port" ] && break
    sleep 0.1
done
url="http://127.0.0.1:$port"
rss() { awk '/VmRSS/ {print $2 / 1024 " MB"}' "/proc/$serve/status"; }

cp "$here/tests/data/designs/start.o70" "$work/start.o70"
curl -s -X POST --data-binary @- "$url/design" -o "$work/two-rings.orvello" <<'JSON'
{"rings": [{"upper": "ОБЩЕСТВО С ОГРАНИЧЕННОЙ", "lower": "* ОТВЕТСТВЕННОСТЬЮ МОСКВА *"},
           {"upper": "* ОРВЕЛЛО ПЕЧАТИ И ШТАМПЫ *", "lower": "* ДЛЯ ДОКУМЕНТОВ 2026 *"}],
 "centre": ["ОГРН 1027700132195", "ИНН 7701234567", "для документов"]}
JSON
echo "resident at start: $(rss)"

load() { # name design concurrency requests
    ab -q -n "$4" -c "$3" -p "$2" -T application/octet-stream "$url/render?format=png" \
        > "$work/ab" 2>&1
    printf '%-28s c=%-3s %8s renders/s  p50 %4s ms  p99 %4s ms  failed %s\n' "$1" "$3" \
        "$(awk '/Requests per second/ {print $4}' "$work/ab")" \
        "$(awk '$1 == "50%" {print $2}' "$work/ab")" \
        "$(awk '$1 == "99%" {print $2}' "$work/ab")" \
        "$(awk '/Failed requests/ {print $3}' "$work/ab")"
}
load "start design" "$work/start.o70" 2 3000
load "start design" "$work/start.o70" 32 3000
load "full two-ring design" "$work/two-rings.orvello" 2 2000
load "full two-ring design" "$work/two-rings.orvello" 32 2000

hostile=("$here"/tests/data/hostile-designs/*)
refused=0
start=$(date +%s.%N)
for i in $(seq 0 999); do
    code=$(curl -s -o /dev/null -w '%{http_code}' -X POST \
        --data-binary @"${hostile[$((i % ${#hostile[@]}))]}" "$url/render")
    [ "$code" = 200 ] || refused=$((refused + 1))
done
echo "1000 hostile designs: $refused refused, $(echo "$(date +%s.%N) - $start" | bc) s;" \
     "still serving: $(curl -s "$url/healthz")"
echo "resident after: $(rss)"

if [ "$soak" -gt 0 ]; then
    end=$(( $(date +%s) + soak ))
    while [ "$(date +%s)" -lt "$end" ]; do
        ab -q -n 2000 -c 8 -p "$work/two-rings.orvello" -T application/octet-stream \
            "$url/render?format=png" > /dev/null 2>&1
        echo "$(date +%T) resident: $(rss)"
    done
fi
