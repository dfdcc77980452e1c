#!/bin/sh
# The samples meant for sending, laid out as the example command lays them out today, pass
# their send checks today: no planned delivery date lies in the past, and against the sample
# portal serving them, the despatch advice sends the waiting order it takes in and its own
# sample document.
#   samples_send_today_test.sh RUN_EXAMPLE SAMPLE_PORTAL KVAD_SCENARIO SCENARIO
example=$1
portal=$2
scenario=$3
script=$4
samples=$(mktemp -d)
portal_pid=
trap '[ -n "$portal_pid" ] && kill "$portal_pid" 2>/dev/null; rm -rf "$samples"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$example" --lay-out "$samples/examples" || fail "--lay-out: exit status $?"
today=$(date +%F)
dates=$(grep -ohE '<(Expected|Estimated)DeliveryDate>[0-9-]+' "$samples"/examples/documents/*.xml |
  sed 's/.*>//')
[ -n "$dates" ] || fail "no planned delivery date in the samples"
for date in $dates; do
  [ "$(printf '%s\n%s\n' "$today" "$date" | sort | head -n 1)" = "$today" ] ||
    fail "a planned delivery date $date lies before today $today"
done

"$portal" --examples "$samples/examples" --log "$samples/portal.log" \
  --address-file "$samples/address" >/dev/null &
portal_pid=$!
tries=0
until [ -s "$samples/address" ]; do
  tries=$((tries + 1))
  [ "$tries" -le 200 ] && kill -0 "$portal_pid" 2>/dev/null || fail "the sample portal did not start"
  sleep 0.05
done
KVAD_SAMPLES=$samples/examples KVAD_PORTAL=$(cat "$samples/address") "$scenario" "$script" \
  >"$samples/out" 2>&1 || { cat "$samples/out"; fail "a sample is refused"; }
echo "ok"
