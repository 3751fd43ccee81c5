#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds tools/make-style-pictures.cpp and writes the style textures into
# data/ReadOnly/Styles. Run from anywhere; needs the Qt 6 Gui development files.
set -e
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../data/ReadOnly/Styles"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
g++ -std=c++17 -O2 -fPIC "$here/make-style-pictures.cpp" -o "$tmp/make-style-pictures" \
    $(pkg-config --cflags --libs Qt6Gui)
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen "$tmp/make-style-pictures" "$out"
