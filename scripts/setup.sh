# Sourced by the other scripts: installs what is missing and builds.
# VELK_PRESET chooses a preset of CMakePresets.json.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${VELK_PRESET:-default}
if [ "$preset" = default ]; then build=$root/build; else build=$root/build-$preset; fi

# install_packages GROUP...: the groups are those of packages.txt.
install_packages() {
  local group package wanted=() missing=() as_root=()
  for group in "$@"; do
    wanted+=($(sed -n "s/^$group: //p" "$root/scripts/packages.txt"))
  done
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system. Velk needs your system's counterparts of: ${wanted[*]}" >&2
    return
  fi
  for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing Debian packages: ${missing[*]}" >&2
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build_targets [TARGET...]: everything when none is named.
build_targets() {
  # Configured every time: what was installed since the last may switch on more of the build.
  cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build "$build" ${1:+--target "$@"} >&2
}
