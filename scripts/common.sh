# Shared by the scripts in this folder: installing what is missing, and building.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(
  g++ cmake ninja-build ccache
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev
  libstorm-dev zlib1g-dev libbz2-dev libsimpleini-dev fonts-dejavu-core fonts-nanum
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth openbox xdotool
  pulseaudio pulseaudio-utils dosfstools exfatprogs exfat-fuse
)

fail() {
  echo "$*" >&2
  exit 1
}

# Installs those of the project's packages, and of the ones named, that are missing.
install_packages() {
  local package missing=() as_root=()
  for package in "${packages[@]}" "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  command -v apt-get >/dev/null || fail "Please install what Debian calls: ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "Please run as root: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >&2
}

# usage: build PRESET [TARGET...]
build() (
  cd "$root"
  # Paths in the tree are hashed as relative ones, so that a copy elsewhere reuses what this one
  # compiled.
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
  [[ -f build/$1/build.ninja ]] || cmake --preset "$1" >&2
  cmake --build --preset "$1" --parallel "$(nproc)" ${2:+--target "${@:2}"} >&2
)
