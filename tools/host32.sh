#!/usr/bin/env bash
# Whether this host can start 32-bit x86 programs, and how to run them if not.
#   host32.sh check    says which kind of host this is; status 0 when a 32-bit
#                      program starts natively here, 1 when it does not, 2 when
#                      none can be built (no multilib)
#   host32.sh runner   the command prefix for 32-bit programs here: nothing when
#                      they start natively, else tools/run32 (qemu-i386)
# The check builds a tiny 32-bit program and starts it. Whether it starts
# depends on the running kernel only, so that answer is kept for the rest of
# the boot (a file in the temporary folder named after the boot id).
set -u
here=$(cd "$(dirname "$0")" && pwd)
boot=$(cat /proc/sys/kernel/random/boot_id 2>/dev/null || echo unknown)
cache="${TMPDIR:-/tmp}/host32-$(id -u)-$boot"
probe() {
  local dir rc=2
  case "$(cat "$cache" 2>/dev/null)" in
    0) return 0 ;;
    1) return 1 ;;
  esac
  dir=$(mktemp -d)
  printf 'int main(void) { return 0; }\n' >"$dir/t.c"
  if gcc -m32 -o "$dir/t" "$dir/t.c" 2>/dev/null; then
    rc=1
    "$dir/t" 2>/dev/null && rc=0
  fi
  rm -rf "$dir"
  [ $rc -eq 2 ] || [ "$boot" = unknown ] || echo $rc >"$cache" 2>/dev/null
  return $rc
}
case "${1:-}" in
  check)
    probe
    rc=$?
    case $rc in
      0) echo "this host starts 32-bit x86 programs natively" ;;
      1) echo "this host cannot start 32-bit x86 programs: they run through qemu-i386 (tools/run32)" ;;
      *) echo "no 32-bit x86 program can be built here (g++-multilib missing: run tools/setup.sh)" ;;
    esac
    exit $rc ;;
  runner) probe; [ $? -eq 1 ] && echo "$here/run32" ;;
  *) echo "usage: host32.sh check|runner" >&2; exit 2 ;;
esac
exit 0
