#!/usr/bin/env bash
# Installs the packages that are missing, then builds a preset: tools/build.sh PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift

mapfile -t wanted < <(grep -Ev '^(#|$)' tools/packages.txt)
if grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
  mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}" | sort) \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null | sed -n 's/^installed //p' | sort))
  if ((${#missing[@]})); then
    as_root=()
    if ((EUID != 0)); then
      if ! command -v sudo >/dev/null; then
        echo "Packages are missing and there is no sudo: as root, run apt-get install ${missing[*]}" >&2
        exit 1
      fi
      as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
else
  # Elsewhere the packages have other names: say what to look for, and again if the build fails.
  needs="Lumenstay needs what these Debian 12 packages provide: ${wanted[*]}"
  echo "This is not Debian 12, so nothing is installed. $needs" >&2
  trap 'echo "$needs" >&2' ERR
fi

folder=build
[[ $preset == default ]] || folder=build/$preset
[[ $folder/build.ninja -nt CMakePresets.json ]] || cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset" ${1:+--target "$@"}
