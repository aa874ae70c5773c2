#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine, as root.
# Does nothing when everything is already there.
set -euo pipefail
needed=(g++ g++-multilib cmake make python3 libabsl-dev)
missing=()
for pkg in "${needed[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
fi
