#!/usr/bin/env bash
# Installs missing packages, builds, and runs the fixed-point self-test.
source "$(dirname "$0")/scripts/common.sh"

install_packages build
build release pyrrin-selftest
build/release/bin/pyrrin-selftest
