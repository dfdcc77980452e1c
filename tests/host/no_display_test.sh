#!/bin/sh
# Without a display the program and the example script say so in one line and exit with 1,
# instead of Qt's abort. Run with DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset.
#   no_display_test.sh KVAD_PROGRAM RUN_INVOICE_EXAMPLE
program=$1
example=$2
out=$(mktemp)
trap 'rm -f "$out"' EXIT
fail() { echo "FAIL: $*"; cat "$out"; exit 1; }

check() {  # what, command...
  what=$1
  shift
  "$@" >/dev/null 2>"$out"
  status=$?
  [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1"
  [ "$(wc -l <"$out")" -eq 1 ] || fail "$what: not one line"
  for word in "no display found" DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen; do
    grep -q "$word" "$out" || fail "$what: \"$word\" not said"
  done
}

check "no display named" "$program" KVADFakturaCtl.KVADFakturaRU
# A display that is named but does not answer.
check "display not reachable" env DISPLAY=:31999 "$program" KVADFakturaCtl.KVADFakturaRU
check "example script" "$example"
echo "ok"
