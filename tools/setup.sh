# Shared by ./run and ./test: installs missing packages and builds a preset.

fail() {
  echo "zq: $*" >&2
  exit 1
}

install_packages() {
  command -v dpkg-query >/dev/null ||
    fail "automatic set-up needs Debian 12; install what packages.txt lists and use CMake directly"

  local package missing=()
  for package in $(grep -v '^#' packages.txt); do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local as_root=()
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "ask an administrator to install: ${missing[*]}"
    as_root=(sudo)
  fi
  echo "zq: installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
    fail "could not install: ${missing[*]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" ||
    fail "could not configure the $preset build"
  cmake --build --preset "$preset" ${1:+--target "$@"} || fail "the $preset build failed"
}
