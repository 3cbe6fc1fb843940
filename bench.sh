#!/usr/bin/env bash
# Runs the benchmarks and prints each against its peer as a ratio. ./bench.sh data net runs those layers only.
source "$(dirname "$0")/scripts/common.sh"

install_packages build test
build release benchmarks >&2

layers=("$@")
((${#layers[@]})) || mapfile -t layers < <(grep -Fxf <(ls bench) src/layers.txt)

echo "| layer | measurement | result | target | |"
echo "|---|---|---|---|---|"
for layer in "${layers[@]}"; do
    "build/release/bin/bench_$layer" | sed -n "s/^|/| $layer |/p"
done
