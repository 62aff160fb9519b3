# What the scripts share. Sourcing it moves to the top of the project.
# shellcheck shell=bash

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$CMAKE_BUILD_PARALLEL_LEVEL}

# With paths relative to the project, another clone finds this one's objects in ccache.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1

# need PACKAGE...: installs those of the Debian packages that are missing.
need() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system; assuming that it has the equivalents of: $*" >&2
    return
  fi

  local package missing=() as_root=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}" >&2
}

# need_locale SOURCE CHARSET: compiles the machine's locale SOURCE.CHARSET, which the tests of composed texts set,
# unless it has it. A locale path of the tests' own would do as well, but this C library leaks a little of every locale
# that it loads from one.
need_locale() {
  local name="$1.${2,,}" as_root=()
  locale -a 2>/dev/null | grep -qix "${name//-/}" && return
  echo "Compiling the locale $1.$2" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" localedef -i "$1" -f "$2" "$1.$2"
}

# configure PRESET [CMAKE_OPTION...]: installs what the preset needs and configures build/PRESET.
configure() {
  local packages
  case $1 in
    release) packages=(g++ libgmock-dev libbenchmark-dev locales pkgconf) ;;
    asan | tsan) packages=(g++ libgmock-dev locales) ;;
    powerpc) packages=(g++-powerpc-linux-gnu googletest locales qemu-user) ;;
    fuzz) packages=(g++ clang libclang-rt-dev llvm) ;;
    *)
      echo "There is no preset '$1'. The presets are release, asan, tsan, powerpc and fuzz." >&2
      exit 2
      ;;
  esac
  need cmake ninja-build "${packages[@]}"
  [[ $1 == powerpc || $1 == fuzz ]] || need_locale de_DE UTF-8
  cmake --preset "$@" --log-level=WARNING -DCMAKE_CXX_COMPILER_LAUNCHER="$(command -v ccache || true)" >/dev/null
}

# run_tests PRESET [CTEST_OPTION...]
run_tests() {
  # These compilers' sanitizers cannot start under the wider address randomisation of newer kernels.
  local fixed_addresses=()
  if setarch -R true 2>/dev/null; then fixed_addresses=(setarch -R); fi
  "${fixed_addresses[@]}" ctest --preset "$@"
}
