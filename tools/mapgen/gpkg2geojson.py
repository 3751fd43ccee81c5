#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes admin-1 units from Natural Earth's GeoPackage as GeoJSON (lon/lat):
    gpkg2geojson.py GPKG OUT [ISO...]
those of the listed countries (ISO 3166-1 alpha-2), by default Ireland and
the United Kingdom with the Isle of Man."""
import json
import sqlite3
import struct
import sys


def read_geometry(blob):
    # GeoPackage header: magic, version, flags, srs id, envelope.
    flags = blob[3]
    envelope = {0: 0, 1: 32, 2: 48, 3: 48, 4: 64}[(flags >> 1) & 7]
    return parse_wkb(blob, 8 + envelope)[0]


def parse_wkb(b, o):
    order = '<' if b[o] == 1 else '>'
    kind = struct.unpack_from(order + 'I', b, o + 1)[0] % 1000
    o += 5

    def ring(o):
        n = struct.unpack_from(order + 'I', b, o)[0]
        o += 4
        pts = [list(struct.unpack_from(order + 'dd', b, o + 16 * i)) for i in range(n)]
        return pts, o + 16 * n

    if kind == 3:
        n = struct.unpack_from(order + 'I', b, o)[0]
        o += 4
        rings = []
        for _ in range(n):
            r, o = ring(o)
            rings.append(r)
        return {'type': 'Polygon', 'coordinates': rings}, o
    if kind == 6:
        n = struct.unpack_from(order + 'I', b, o)[0]
        o += 4
        polys = []
        for _ in range(n):
            g, o = parse_wkb(b, o)
            polys.append(g['coordinates'])
        return {'type': 'MultiPolygon', 'coordinates': polys}, o
    raise ValueError('unsupported geometry type %d' % kind)


def main(src, dst, countries):
    db = sqlite3.connect(src)
    features = []
    rows = db.execute("SELECT name, woe_name, gu_a3, iso_a2, geom FROM states_provinces "
                      "WHERE iso_a2 IN (%s) ORDER BY fid" % ", ".join("?" * len(countries)), countries)
    for name, woe, gu, iso, geom in rows:
        features.append({'type': 'Feature', 'geometry': read_geometry(geom),
                         'properties': {'name': name, 'woe_name': woe, 'gu_a3': gu, 'iso_a2': iso}})
    with open(dst, 'w') as f:
        json.dump({'type': 'FeatureCollection', 'features': features}, f)


if __name__ == '__main__':
    import os
    os.makedirs(os.path.dirname(sys.argv[2]), exist_ok=True)
    main(sys.argv[1], sys.argv[2], sys.argv[3:] or ['IE', 'GB', 'IM'])
