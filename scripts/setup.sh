# Shared by ./play and ./check: installs the Debian packages that are missing, and builds a preset.

PACKAGES=(
  g++ cmake ninja-build ccache mold pkg-config clang-format ca-certificates xdg-utils fonts-noto-cjk
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libgumbo-dev libfmt-dev libspdlog-dev libcli11-dev
  libcpp-httplib-dev libboost-dev libsqlitecpp-dev libsqlite3-dev libicu-dev librsvg2-dev libcairo2-dev libmp3lame-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)

install_packages() {
  local missing=() package sudo=()
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. Install the equivalents of: ${PACKAGES[*]}" >&2
    return
  fi
  for package in "${PACKAGES[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  cmake --build --preset "$preset" --target "${@:-all}"
}
