#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes every map document, map picture and id mask of the data set:
#   tools/mapgen/generate.sh [MAPID...]
# With map ids (World Europe Africa Asia NorthAmerica SouthAmerica Oceania
# USA Ireland Germany France Spain Portugal Brazil Canada Australia) only
# those maps are made and the fallback list is left alone.
#
# Needs: node and npm (the pinned packages of package-lock.json), Debian's
# unicode-cldr-core, libgeonames-common, gmt, gmt-gshhg-low and gmt-gshhg-high (installed
# with apt-get when missing), qgis-common's world_map.gpkg (downloaded with
# apt-get download and unpacked into sources/), cmake, ninja and Qt 6 for the
# renderer. Outputs: data/ReadOnly/Maps, data/mapgen-masks and the generated
# section of data/maps-name-fallbacks.txt.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${MAPGEN_BUILD:-$here/build}

need_deb() {
    missing=""
    for p in "$@"; do
        dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
    done
    if [ -n "$missing" ]; then
        echo "Installing$missing"
        apt-get install -y $missing
    fi
}
need_deb unicode-cldr-core libgeonames-common gmt gmt-gshhg-low gmt-gshhg-high

gpkg="$here/sources/world_map.gpkg"
if [ ! -f "$gpkg" ]; then
    mkdir -p "$here/sources/deb"
    (cd "$here/sources/deb" && apt-get download qgis-common)
    dpkg-deb -x "$here"/sources/deb/qgis-common_*.deb "$here/sources/deb/x"
    cp "$here/sources/deb/x/usr/share/qgis/resources/data/world_map.gpkg" "$gpkg"
    rm -rf "$here/sources/deb"
fi

(cd "$here" && npm ci --no-audit --no-fund)

cmake -S "$here/renderer" -B "$build" -G Ninja >/dev/null
ninja -C "$build"

mkdir -p "$root/data/ReadOnly/Maps" "$root/data/mapgen-masks"
python3 "$here/gpkg2geojson.py" "$gpkg" "$here/work/ireland.geojson"
python3 "$here/gpkg2geojson.py" "$gpkg" "$here/work/admin1.geojson" DE FR ES PT BR CA AU
(cd "$here" && node gen.mjs "$@")
"$build/quorvia-maprender" $(cat "$here/work/jobs.txt")
echo "Done: $(ls "$root/data/ReadOnly/Maps" | wc -l) files in data/ReadOnly/Maps"
