#!/usr/bin/env bash
# The layer check passes on the tree, and fails, naming file and line, once a copy of a layer climbs.
set -euo pipefail
root=$1
check="$root/scripts/check-layers"

"$check" "$root" || { echo "the tree itself climbs the layers" >&2; exit 1; }

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$root/framework" "$copy/"
"$check" "$copy" || { echo "a clean copy fails" >&2; exit 1; }

# Below the file's own includes, as a real one would be; lower layers and tests/ stay allowed.
file=framework/core/event.h
line=$(($(wc -l <"$copy/$file") + 1))
printf '#include "engine/core/math.h"\n#include "tests/support/support.h"\n' >>"$copy/$file"
"$check" "$copy" || { echo "an include of a lower layer fails" >&2; exit 1; }
printf '  #  include "game/module.h"\n' >>"$copy/$file"
if output=$("$check" "$copy" 2>&1); then
  echo "a climbing include passes" >&2
  exit 1
fi
expected="$file:$((line + 2)): framework/ includes game/, a layer above it"
grep -qF "$expected" <<<"$output" || { echo "expected '$expected' in: $output" >&2; exit 1; }
echo "ok"
