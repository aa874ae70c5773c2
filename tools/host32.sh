#!/usr/bin/env bash
# Whether this host can start 32-bit x86 programs, and how to run them if not.
#   host32.sh check    says which kind of host this is; status 0 when a 32-bit
#                      program starts natively here, 1 when it does not, 2 when
#                      none can be built (no multilib), 3 when the check cannot
#                      be made (no temporary folder can be made for it)
#   host32.sh runner   the program that runs 32-bit programs here: nothing when
#                      they start natively, else tools/run32 (qemu-i386); with
#                      the check's status 2 or 3, nothing and that status
# The check builds a tiny 32-bit program and starts it, in a folder of its own
# in the temporary folder (TMPDIR, else /tmp); where none can be made there,
# it says so in one line on standard error and writes nothing anywhere else.
# Whether the program starts depends on the running kernel only, so that
# answer is kept for the rest of the boot (a file in the temporary folder
# named after the boot id).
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
  if ! dir=$(LC_ALL=C mktemp -d 2>&1) || [ ! -d "$dir" ]; then
    echo "host32.sh: cannot make a temporary folder in ${TMPDIR:-/tmp} for the 32-bit check: ${dir##*: }" >&2
    return 3
  fi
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
      2) echo "no 32-bit x86 program can be built here (g++-multilib missing: run tools/setup.sh)" ;;
    esac
    exit $rc ;;
  runner)
    probe
    rc=$?
    [ $rc -eq 1 ] && echo "$here/run32"
    [ $rc -le 1 ] || exit $rc ;;
  *) echo "usage: host32.sh check|runner" >&2; exit 2 ;;
esac
exit 0
