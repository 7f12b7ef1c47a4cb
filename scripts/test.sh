#!/usr/bin/env bash
# Sets up the machine, builds the suite and runs every test.
# Tests build unoptimised and without debug information: that halves the build time.
# Each source compiles alone (no unity batches; QEM_UNITY_BUILD=ON batches them), so a source that
# does not include what it uses fails here; the shared precompiled headers keep that affordable.
# Warnings stop the build only when asked (QEM_WERROR=ON, as CI asks).
set -euo pipefail
cd "$(dirname "$0")/.."
# The compiler cache keys on paths below the checkout. It caches compiles that use a precompiled
# header only with these sloppinesses; its inode cache hashes each precompiled header once instead
# of at every compile, and its depend mode takes the included files from the compiler's dependency
# file instead of running the preprocessor first (which fails on clang's precompiled headers).
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
export CCACHE_INODECACHE="${CCACHE_INODECACHE:-true}"
export CCACHE_DEPEND="${CCACHE_DEPEND:-true}"
bash scripts/install-deps.sh
build=${QEM_BUILD_DIR:-build/test}
bash scripts/configure.sh "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DQEM_UNITY_BUILD="${QEM_UNITY_BUILD:-OFF}" \
  -DQEM_WERROR="${QEM_WERROR:-OFF}"
cmake --build "$build" --parallel "$(nproc)"
# The tests that need a database server get a private one of their own, gone when the tests end.
server=$(bash scripts/private-postgres.sh start)
trap 'bash scripts/private-postgres.sh stop "$(head -1 <<<"$server")"' EXIT
export QEM_TEST_POSTGRES=$(tail -1 <<<"$server")
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
