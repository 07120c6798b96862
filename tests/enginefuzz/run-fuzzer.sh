#!/bin/sh
# Builds the engine's libFuzzer target with clang++ in BUILD-FOLDER and runs it for SECONDS,
# starting from the engine corpus programs. Fails on any crash, hang or sanitizer report (the
# input that caused it is kept in BUILD-FOLDER/artifacts); exits 77 (skipped) without clang++
# or libFuzzer.
# Usage: run-fuzzer.sh BUILD-FOLDER SECONDS [QT6-CMAKE-DIR]
set -eu
build=$1
seconds=$2
qt6_dir=${3:-}
here=$(cd "$(dirname "$0")" && pwd)

clangxx=$(command -v clang++ || true)
if [ -z "$clangxx" ]; then
    echo "clang++ not found: engine fuzzing skipped"
    exit 77
fi
mkdir -p "$build/artifacts" "$build/corpus"
probe="$build/probe"
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }\n' > "$probe.cpp"
if ! "$clangxx" -fsanitize=fuzzer,address "$probe.cpp" -o "$probe" 2> "$probe.log"; then
    cat "$probe.log"
    echo "clang++ cannot link libFuzzer (libclang-rt missing?): engine fuzzing skipped"
    exit 77
fi

generator=
if command -v ninja > /dev/null; then
    generator="-G Ninja"
fi
# shellcheck disable=SC2086
cmake -S "$here/project" -B "$build" $generator -DCMAKE_CXX_COMPILER="$clangxx" \
      ${qt6_dir:+-DQt6_DIR="$qt6_dir"} > "$build/configure.log" || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" > "$build/build.log" || { cat "$build/build.log"; exit 1; }

"$build/enginefuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -dict="$here/engine.dict" -artifact_prefix="$build/artifacts/" -print_final_stats=1 \
    "$build/corpus" "$here/../enginecorpus/programs" "$here/seeds"
