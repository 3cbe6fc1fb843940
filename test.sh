#!/usr/bin/env bash
# Installs missing packages, builds, and runs the tests. Options go to ctest, e.g. ./test.sh -R Dbase
source "$(dirname "$0")/scripts/common.sh"

install_packages build test
build release
run_tests release "$@"
