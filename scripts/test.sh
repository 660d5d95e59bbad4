#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds (incrementally) and runs every test, in the normal build and in the ASan+UBSan build.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
cd "$top"
jobs=$(nproc)
for preset in dev asan; do
  echo "== $preset build =="
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
