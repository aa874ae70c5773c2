#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine, as root.
# Does nothing when everything is already there (BENCH_TOOLS=1: with the
# benchmarks' tools too). On a host that cannot start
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
    # Another apt run (a second set-up started alongside, say) holds the
    # package locks for a while: wait for it rather than fail.
    apt-get -o DPkg::Lock::Timeout=900 update -qq >/dev/null
    apt-get -o DPkg::Lock::Timeout=900 install -y -qq "${missing[@]}" >/dev/null
  fi
}
# Set-ups started side by side (the tests and a benchmark, say) take turns.
# The lock is the user's own: one left by root is not another user's to open,
# and only root installs anything.
exec 9>"${TMPDIR:-/tmp}/contest-setup-$(id -u).lock"
flock 9
install_missing g++ g++-multilib cmake make python3 libabsl-dev valgrind gdb strace btrfs-progs e2fsprogs
# Messages go to standard error, so that what a caller prints on standard
# output stands alone.
host=0
kind=$(bash "$here/host32.sh" check) || host=$?
case $host in
  0) ;;
  3) exit 1 ;;  # the check could not be made; it has said why
  *) echo "$kind" >&2; install_missing qemu-user ;;
esac
# The benchmark scripts also need hyperfine, prlimit and GNU time.
if [ -n "${BENCH_TOOLS:-}" ]; then
  install_missing hyperfine util-linux time
fi
