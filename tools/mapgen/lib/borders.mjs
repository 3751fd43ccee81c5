// SPDX-License-Identifier: GPL-3.0-or-later
// The border policy of the data set: borders as the United Nations
// recognises them. Where the source draws other lines, they are redrawn
// here: Crimea is part of Ukraine, the Golan part of Syria, Western Sahara
// is whole (its northern border on 27°40' N, not the berm). Northern Cyprus
// and Somaliland are merged into Cyprus and Somalia by tables.mjs; Kashmir
// stays on the line of control as the source draws it.
import * as d3 from 'd3-geo';
import * as topojson from 'topojson-client';
import polygonClipping from 'polygon-clipping';

// d3 wants spherical winding: exteriors clockwise, holes the other way.
function spherical(polys) {
    return polys.map((poly) => poly.map((r, i) => ((i === 0) === (d3.geoArea({ type: 'Polygon', coordinates: [r] }) > 2 * Math.PI) ? [...r].reverse() : r)));
}

// The Natural Earth 50 m polygon of Russia that holds Simferopol becomes a
// shape of its own with Ukraine's id (before the units are built).
export function crimeaToUkraine(topo) {
    const geoms = topo.objects.countries.geometries;
    const ru = geoms.find((g) => g.id === '643');
    const i = ru.arcs.findIndex((poly) => d3.geoContains(topojson.feature(topo, { type: 'Polygon', arcs: poly }), [34.1, 44.95]));
    if (i < 0) return;
    geoms.push({ type: 'Polygon', id: '804', arcs: ru.arcs[i], properties: { name: 'Crimea' } });
    ru.arcs = ru.arcs.filter((p, k) => k !== i);
}

// Clips one ring (lon/lat, closed) by a half-plane or a convex region given
// as inside(p) and the crossing point of a segment with its edge.
function clipRing(ring, inside, cross) {
    const out = [];
    const pts = ring.slice(0, -1);
    for (let k = 0; k < pts.length; ++k) {
        const a = pts[k], b = pts[(k + 1) % pts.length];
        const ia = inside(a), ib = inside(b);
        if (ia) out.push(a);
        if (ia !== ib) out.push(cross(a, b));
    }
    if (out.length < 3) return null;
    out.push(out[0]);
    return densify(out);
}

// Points every 0.1 degrees along long edges, so that a clipped edge stays
// on its parallel when projected.
function densify(ring) {
    const out = [ring[0]];
    for (let k = 1; k < ring.length; ++k) {
        const a = ring[k - 1], b = ring[k];
        const n = Math.ceil(Math.max(Math.abs(b[0] - a[0]), Math.abs(b[1] - a[1])) / 0.1);
        for (let j = 1; j <= n; ++j) out.push([a[0] + ((b[0] - a[0]) * j) / n, a[1] + ((b[1] - a[1]) * j) / n]);
    }
    return out;
}

function polygonsOf(geometry) {
    return geometry.type === 'Polygon' ? [geometry.coordinates] : geometry.coordinates;
}

// Splits a shape at a parallel: [north part, south part] as MultiPolygons.
function splitAtParallel(geometry, lat) {
    const cross = (a, b) => [a[0] + ((b[0] - a[0]) * (lat - a[1])) / (b[1] - a[1]), lat];
    const part = (north) => ({
        type: 'MultiPolygon',
        coordinates: polygonsOf(geometry).map((poly) => poly.map((r) => clipRing(r, (p) => (p[1] >= lat) === north, cross))
            .filter(Boolean)).filter((poly) => poly.length && poly[0].length > 3),
    });
    return [part(true), part(false)];
}

const NORTH_OF_WESTERN_SAHARA = 27 + 40 / 60;

// Morocco and Western Sahara as one shape split on 27°40' N; the berm
// between them is no border.
export function westernSaharaWhole(topo, units) {
    const geoms = topo.objects.countries.geometries.filter((g) => g.code === 'MA' || g.code === 'EH');
    const [north, south] = splitAtParallel(topojson.merge(topo, geoms), NORTH_OF_WESTERN_SAHARA);
    units.set('MA', { type: 'Feature', geometry: north });
    units.set('EH', { type: 'Feature', geometry: south });
    // The border runs from the coast to the Algerian border.
    const line = [];
    for (let lon = -13.1; lon <= -8.67; lon += 0.1) line.push([lon, NORTH_OF_WESTERN_SAHARA]);
    line.push([-8.67, NORTH_OF_WESTERN_SAHARA]);
    return { type: 'LineString', coordinates: line };
}

// The Golan Heights (east of the upper Jordan, the Sea of Galilee and the
// Yarmouk, up to Mount Hermon), a convex outline clockwise in lon/lat.
const GOLAN = [[35.64, 32.68], [35.635, 33.1], [35.66, 33.25], [35.82, 33.35], [35.96, 33.2], [35.92, 32.68]];

// Moves the Golan from Israel's shape to Syria's; returns the new line
// between Israel and Syria.
export function golanToSyria(units) {
    const il = units.get('IL').geometry, sy = units.get('SY').geometry;
    const edges = GOLAN.map((a, k) => [a, GOLAN[(k + 1) % GOLAN.length]]);
    const shape = { type: 'MultiPolygon', coordinates: polygonsOf(il) };
    // Israel without the Golan, and the Golan as a part of Syria, cut
    // exactly, so that no sliver of Israel's old outline is left in Syria.
    const hull = [[...GOLAN, GOLAN[0]]];
    const pieces = polygonClipping.intersection(polygonsOf(il), [hull]);
    if (!pieces.length) return null;
    const rest = polygonClipping.difference(polygonsOf(il), [hull]);
    units.set('IL', { type: 'Feature', geometry: { type: 'MultiPolygon', coordinates: spherical(rest) } });
    units.set('SY', { type: 'Feature', geometry: { type: 'MultiPolygon', coordinates: [...polygonsOf(sy), ...spherical(pieces)] } });
    // The new border: the Golan's outline where it runs inside Israel.
    const lines = [];
    let cur = [];
    for (const [a, b] of edges)
        for (let j = 0; j <= 40; ++j) {
            const p = [a[0] + ((b[0] - a[0]) * j) / 40, a[1] + ((b[1] - a[1]) * j) / 40];
            if (d3.geoContains(shape, p)) cur.push(p);
            else { if (cur.length > 1) lines.push(cur); cur = []; }
        }
    if (cur.length > 1) lines.push(cur);
    return { type: 'MultiLineString', coordinates: lines };
}

// Borders of the source that the policy removes (the berm, the line east
// of the Golan).
export function isDroppedBorder(a, b) {
    const pair = [a, b].sort().join('|');
    return pair === 'EH|MA' || pair === 'IL|SY';
}

// Places that show the policy, with the country each must lie on wherever
// a map of countries shows it (lon, lat, code): Crimea, the Golan,
// Northern Cyprus, Somaliland, Western Sahara's coast and towns, and both
// sides of the line of control, the Siachen Glacier, Aksai Chin and the
// Shaksgam tract as the source draws them.
export const POLICY_PLACES = [
    ['Simferopol', 34.1, 44.95, 'UA'], ['Sevastopol', 33.52, 44.6, 'UA'], ['Kerch', 36.47, 45.36, 'UA'],
    ['Quneitra', 35.82, 33.12, 'SY'], ['Katzrin', 35.69, 32.99, 'SY'], ['Tel Aviv', 34.78, 32.08, 'IL'],
    ['Kyrenia', 33.32, 35.34, 'CY'], ['Famagusta', 33.94, 35.12, 'CY'], ['Nicosia', 33.37, 35.17, 'CY'],
    ['Hargeisa', 44.06, 9.56, 'SO'], ['Berbera', 45.01, 10.44, 'SO'], ['Mogadishu', 45.34, 2.04, 'SO'],
    ['El Aai\u00fan', -13.2, 27.15, 'EH'], ['Dakhla', -15.93, 23.7, 'EH'], ['Smara', -11.66, 26.74, 'EH'],
    ['Tan-Tan', -11.1, 28.44, 'MA'], ['Tarfaya', -12.93, 27.94, 'MA'],
    ['Srinagar', 74.8, 34.08, 'IN'], ['Kargil', 76.13, 34.55, 'IN'], ['Leh', 77.58, 34.16, 'IN'], ['Siachen Glacier', 77.1, 35.4, 'IN'],
    ['Muzaffarabad', 73.47, 34.37, 'PK'], ['Gilgit', 74.3, 35.92, 'PK'], ['Skardu', 75.63, 35.3, 'PK'],
    ['Aksai Chin', 79.5, 35.2, 'CN'], ['Shaksgam', 76.6, 36.1, 'CN'],
];
