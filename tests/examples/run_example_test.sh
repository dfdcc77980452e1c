#!/bin/sh
# The example command's arguments: every registered control has its sample road, a control is
# named by its short or registered name, options after it go to kvad, and a name it does not
# know is refused with the list. Nothing is built or run (--dry-run prints the kvad command).
#   run_example_test.sh RUN_EXAMPLE KVAD_SCENARIO
example=$1
scenario=$2
out=$(mktemp)
trap 'rm -f "$out"' EXIT
fail() { echo "FAIL: $*"; cat "$out"; exit 1; }

# Every registered control is listed, and nothing else.
"$example" --list >"$out" 2>&1 || fail "--list: exit status $?"
"$scenario" --list | awk '{print $1}' | sort >"$out.registered"
awk '{print $2}' "$out" | sort >"$out.listed"
cmp -s "$out.registered" "$out.listed" || {
  diff "$out.registered" "$out.listed" >"$out"
  rm -f "$out.registered" "$out.listed"
  fail "--list differs from the registered controls"
}
rm -f "$out.registered" "$out.listed"
# Its columns line up: each column starts at the same place on every line, however long the
# names before it.
columns=$(awk '{ print index($0, " " $2 " "), index($0, " " $3 " ") }' "$out" | sort -u | wc -l)
[ "$columns" -eq 1 ] || fail "--list: the columns do not line up"

expect_run() {  # what, expected text, arguments...
  what=$1
  expected=$2
  shift 2
  "$example" --dry-run "$@" >"$out" 2>&1 || fail "$what: exit status $?"
  grep -qF -- "$expected" "$out" || fail "$what: \"$expected\" not in the command"
}
expect_run "the invoice by default, off line" \
  "kvad KVADFakturaCtl.KVADFakturaRU --param PartnerILN=4607654300003"
expect_run "off line without --portal" "--param OnLine=Off"
expect_run "--portal goes on line" "--param OnLine=On --page-url http://127.0.0.1:PORT/app/Invoices/Invoice.aspx" \
  --portal
expect_run "the order needs the portal" "--page-url http://127.0.0.1:PORT/app/Orders/Order.aspx" order
expect_run "a registered name, in any case" "kvad DesAdvPcRU.AwizoWysylki" desadvpcru.awizowysylki
expect_run "kvad's options come last" "--param OnLine=Off --param PartnerName=OTHER --bag x" \
  invoice --param PartnerName=OTHER --bag x
expect_run "the keep-alive pings the sample portal" "--param PingUrl=Ping.aspx" ping
export KVAD_EXAMPLE_HOME=/samples/here
expect_run "the file dialogs open in the sample documents" \
  "USERPROFILE=/samples/here/KVAD/documents kvad" answer
unset KVAD_EXAMPLE_HOME

refused() {  # what, expected text, arguments...
  what=$1
  expected=$2
  shift 2
  "$example" --dry-run "$@" >"$out" 2>&1
  status=$?
  [ "$status" -eq 2 ] || fail "$what: exit status $status, not 2"
  grep -qF -- "$expected" "$out" || fail "$what: \"$expected\" not said"
}
refused "an unknown control" "KVADFakturaCtl.KVADFakturaRU" nosuch
refused "two controls" "one control at a time" invoice order
echo "ok"
