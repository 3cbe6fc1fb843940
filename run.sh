#!/usr/bin/env bash
# Installs missing packages, builds, packs the sample game, starts its server and runs the client.
# Options go to the client: see ./run.sh --help. Without a display it runs headless and saves a screenshot.
source "$(dirname "$0")/scripts/common.sh"

install_packages build
build release sample

bin=build/release/bin
sample=build/release/sample

rm -f "$sample/port"
"$bin/pyrrin-sample-server" --port 0 --port-file "$sample/port" >/dev/null &
server=$!
trap 'kill $server' EXIT
until [[ -f $sample/port ]]; do
    kill -0 $server
    sleep 0.05
done

options=("$@")
if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-} && " $* " != *" --headless "* ]]; then
    echo "There is no display: running headless for a few seconds. The last frame goes to $sample/screenshot.png."
    options=(--headless --frames 330 --screenshot "$sample/screenshot.png" "$@")
fi
"$bin/pyrrin" --content "$sample/content" --data "$sample/data" --public-key "$sample/keys/public.xml" \
    -Dserver_port="$(<"$sample/port")" "${options[@]}"
