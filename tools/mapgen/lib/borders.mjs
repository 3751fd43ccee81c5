// SPDX-License-Identifier: GPL-3.0-or-later
// The border policy of the data set: borders as the United Nations
// recognises them. Where the source draws other lines, they are redrawn
// here: Crimea is part of Ukraine, the Golan part of Syria, Western Sahara
// is whole (its northern border on 27°40' N, not the berm). Northern Cyprus
// and Somaliland are merged into Cyprus and Somalia by tables.mjs; Kashmir
// stays on the line of control as the source draws it.
import * as d3 from 'd3-geo';
import * as topojson from 'topojson-client';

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
    const side = (p, [a, b]) => (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]);
    const sign = Math.sign(side(GOLAN[2], edges[0]));
    let pieces = [];
    for (const poly of polygonsOf(il)) {
        let ring = poly[0];
        for (const e of edges) {
            if (!ring) break;
            ring = clipRing(ring, (p) => Math.sign(side(p, e)) === sign || side(p, e) === 0, (a, b) => {
                const da = side(a, e), db = side(b, e), t = da / (da - db);
                return [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t];
            });
        }
        if (ring) pieces.push(ring);
    }
    if (!pieces.length) return null;
    const shape = { type: 'MultiPolygon', coordinates: polygonsOf(il) };
    // Israel keeps its shape with the Golan cut out (a hole of the other
    // winding); Syria gets the Golan as a part of its own.
    const ilPolys = polygonsOf(il).map((poly) => [...poly]);
    for (const g of pieces) {
        const host = ilPolys.find((poly) => d3.geoContains({ type: 'Polygon', coordinates: [poly[0]] }, d3.geoCentroid({ type: 'Polygon', coordinates: [g] })));
        if (host) host.push([...g].reverse());
    }
    units.set('IL', { type: 'Feature', geometry: { type: 'MultiPolygon', coordinates: ilPolys } });
    units.set('SY', { type: 'Feature', geometry: { type: 'MultiPolygon', coordinates: [...polygonsOf(sy), ...pieces.map((g) => [g])] } });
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
