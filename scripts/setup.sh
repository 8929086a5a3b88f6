# Sourced by the other scripts: installs the Debian packages that are missing and
# configures and builds the project by a preset of CMakePresets.json.
# shellcheck shell=bash
# The variables are for the scripts that source this one.
# shellcheck disable=SC2034

LUDOMATCH_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Everything a build, the tests and a look at the real window need.
LUDOMATCH_PACKAGES=(
  cmake g++ ninja-build pkg-config ccache libxxhash-dev strace
  libgtest-dev libbenchmark-dev qt6-base-dev qt6-l10n-tools qt6-tools-dev
  fonts-wqy-microhei qt6-translations-l10n
  xvfb xauth xdotool imagemagick
)

# What scripts/screen-reader.sh needs to read the window as a screen reader does.
LUDOMATCH_SCREEN_READER_TOOLS=(dbus-daemon at-spi2-core python3-pyatspi)
# The window manager of scripts/screenshot.sh --wm, which frames and places windows.
LUDOMATCH_WINDOW_MANAGER=(openbox)

# What making and checking the Debian package needs.
LUDOMATCH_PACKAGE_TOOLS=(dpkg-dev file desktop-file-utils appstream)

# What scripts/lint.sh needs: clang 14's formatter, as Debian 12 ships it, which
# .clang-format was written for, the shell scripts' checker, and Python for the
# measure of the functions' lengths.
LUDOMATCH_LINT_TOOLS=(git clang-format shellcheck python3)

ludomatch_install_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  if ! command -v apt-get >/dev/null 2>&1; then
    echo "Ludomatch needs these Debian packages, but this system has no apt-get:" >&2
    echo "  ${missing[*]}" >&2
    echo "Install their equivalents by hand, then run this script again." >&2
    return 1
  fi
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || { echo "Installing packages needs root or sudo: ${missing[*]}" >&2; return 1; }
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq || return 1
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" || return 1
}

# ludomatch_build PRESET: configures and builds by the preset of that name
# (CMakePresets.json says which folder and options each one has).
ludomatch_build() {
  local preset=$1
  (cd "$LUDOMATCH_ROOT" && cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset")
}
