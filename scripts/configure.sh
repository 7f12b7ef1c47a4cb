#!/usr/bin/env bash
# Configures a build folder with the suite's compiler: scripts/configure.sh FOLDER [cmake options].
# Clang 19 compiles the suite in half the processor time GCC 12 takes. A folder configured with
# another compiler is made anew: CMake would keep the new compiler but drop the options given.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
shift
compiler=clang++-19
if [[ -f $build/CMakeCache.txt ]] && ! grep -q "^CMAKE_CXX_COMPILER:.*=\(.*/\)\?$compiler\$" "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" "$@"
