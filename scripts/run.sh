#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds (incrementally) and starts one of the two programs: popinteract or popgrowth.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-}
case "$program" in
  popinteract|popgrowth) ;;
  *) echo "usage: $0 popinteract|popgrowth" >&2; exit 2 ;;
esac
"$top/scripts/install-deps.sh"
cd "$top"
cmake --preset release >/dev/null
cmake --build --preset release --target "$program"
exec "$top/build/release/bin/$program"
