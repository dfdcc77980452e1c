#!/usr/bin/env bash
# The layer check on small trees of its own: a control may link and include another control's
# common/ library, never its dialogs/ or control/ library, by a link or an include alike.
#   check_layers_test.sh CHECK_LAYERS
set -uo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Writes a file of the tree, its folders made.
put() {  # path, text
  mkdir -p "$tree/$(dirname "$1")"
  printf '%s\n' "$2" >"$tree/$1"
}

# The tree's verdict and its message, given the one file the case adds.
expect() {  # what, wanted status (0 or 1), wanted text in the message or "", path, text
  local what=$1 wanted=$2 said=$3
  rm -rf "$tree" && mkdir -p "$tree"
  put invoice/common/CMakeLists.txt 'add_library(kvad_invoice_common STATIC subject.cc)'
  put invoice/common/subject.h '#pragma once'
  put invoice/dialogs/CMakeLists.txt 'add_library(kvad_invoice_dialogs STATIC dlg_dodaj.cc)
target_link_libraries(kvad_invoice_dialogs PUBLIC kvad_invoice_common)'
  put invoice/control/CMakeLists.txt 'kvad_add_control(kvad_invoice
  SOURCES kvad_faktura_ru.cc
  LIBS kvad_invoice_common kvad_invoice_dialogs)'
  put invoice/control/kvad_faktura_ru.cc '#include "invoice/dialogs/dlg_dodaj.h"'
  put despatchadvice/control/CMakeLists.txt 'kvad_add_control(kvad_despatchadvice
  SOURCES awizo_wysylki.cc
  LIBS kvad_invoice_common)'
  put despatchadvice/control/awizo_wysylki.cc '#include "invoice/common/subject.h"'
  put host/CMakeLists.txt 'target_link_libraries(kvad PRIVATE kvad_invoice kvad_despatchadvice)'
  [ -n "$4" ] && put "$4" "$5"
  local out status
  out=$("$check" "$tree" 2>&1)
  status=$?
  [ "$status" -eq "$wanted" ] || fail "$what: status $status, not $wanted: $out"
  if [ -n "$said" ] && ! grep -qF -- "$said" <<<"$out"; then fail "$what: \"$said\" not said: $out"; fi
  echo "ok: $what"
}

expect "common/ shared, own dialogs linked, the host links every control" 0 "" "" ""
expect "another control's dialogs library linked" 1 \
  "despatchadvice/dialogs/CMakeLists.txt:2:target_link_libraries(kvad_despatch_dialogs PUBLIC kvad_invoice_dialogs)" \
  despatchadvice/dialogs/CMakeLists.txt 'add_library(kvad_despatch_dialogs STATIC dlg_dodaj.cc)
target_link_libraries(kvad_despatch_dialogs PUBLIC kvad_invoice_dialogs)'
expect "another control's control library linked" 1 "links another control's" \
  productcatalogue-ext/control/CMakeLists.txt 'kvad_add_control(kvad_catalogue_ext
  LIBS kvad_invoice kvad_invoice_common)'
expect "another control's dialogs header included" 1 \
  'despatchadvice/dialogs/dlg_dodaj.h:1:#include "invoice/dialogs/code_tables.h"' \
  despatchadvice/dialogs/dlg_dodaj.h '#include "invoice/dialogs/code_tables.h"'
expect "another control's control header included" 1 "includes another control's" \
  despatchadvice/control/line_roads.cc '  #  include "invoice/control/kvad_faktura_ru.h"'
expect "a library whose name only starts like another's" 0 "" \
  despatchadvice/common/CMakeLists.txt 'add_library(kvad_despatch_common STATIC refs.cc)
target_link_libraries(kvad_despatch_common PUBLIC kvad_invoice_common_extra)'
