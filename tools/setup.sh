#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine, as root.
# Does nothing when everything is already there. On a host that cannot start
# 32-bit x86 programs it also installs user-mode emulation (qemu-user), through
# which the tests and benchmarks run the 32-bit program.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
install_missing() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >/dev/null
    apt-get install -y -qq "${missing[@]}" >/dev/null
  fi
}
install_missing g++ g++-multilib cmake make python3 libabsl-dev
# Messages go to standard error, so that what a caller prints on standard
# output stands alone.
if ! bash "$here/host32.sh" check >/dev/null; then
  bash "$here/host32.sh" check >&2 || true
  install_missing qemu-user
fi
