#!/usr/bin/env bash
# Set-up, build, then the main road: the generator's file solved by the reference.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/setup.sh"
bash "$root/tools/build.sh" "$root/build" >/dev/null
"$root/build/bin/graft-casewriter" "${1:-2026}" | "$root/build/bin/graft-exact"
