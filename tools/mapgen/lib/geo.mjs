// SPDX-License-Identifier: GPL-3.0-or-later
// Geometry: loading the sources, projecting features into picture pixels,
// rasterising id masks, inscribed points and neighbour colouring.
import fs from 'node:fs';
import { createRequire } from 'node:module';
import * as topojson from 'topojson-client';
import polylabel from 'polylabel';

const require = createRequire(import.meta.url);
export const countriesLib = require('i18n-iso-countries');

// --- projected shapes ------------------------------------------------------

// Runs a GeoJSON object through a d3 projection (with its clipping) and
// collects polygon rings and polylines in pixels.
export function project(projection, geojson) {
    const rings = [];
    const lines = [];
    let current = null;
    let inPolygon = false;
    const sink = {
        point(x, y) {
            const p = [Math.round(x * 10) / 10, Math.round(y * 10) / 10];
            const last = current[current.length - 1];
            if (!last || Math.abs(last[0] - p[0]) + Math.abs(last[1] - p[1]) >= 0.4) current.push(p);
        },
        lineStart() { current = []; },
        lineEnd() {
            if (inPolygon) { if (current.length >= 3) rings.push(current); }
            else if (current.length >= 2) lines.push(current);
            current = null;
        },
        polygonStart() { inPolygon = true; },
        polygonEnd() { inPolygon = false; },
        sphere() {},
    };
    const stream = projection.stream(sink);
    const feed = (g) => {
        if (!g) return;
        if (g.type === 'FeatureCollection') g.features.forEach((f) => feed(f.geometry));
        else if (g.type === 'Feature') feed(g.geometry);
        else if (g.type === 'GeometryCollection') g.geometries.forEach(feed);
        else streamGeometry(g, stream);
    };
    feed(geojson);
    return { rings, lines };
}

function streamLine(coords, stream, closed) {
    const n = closed ? coords.length - 1 : coords.length;
    stream.lineStart();
    for (let i = 0; i < n; ++i) stream.point(coords[i][0], coords[i][1]);
    stream.lineEnd();
}

function streamGeometry(g, stream) {
    switch (g.type) {
    case 'Polygon':
        stream.polygonStart(); g.coordinates.forEach((r) => streamLine(r, stream, true)); stream.polygonEnd(); break;
    case 'MultiPolygon':
        g.coordinates.forEach((p) => { stream.polygonStart(); p.forEach((r) => streamLine(r, stream, true)); stream.polygonEnd(); });
        break;
    case 'LineString': streamLine(g.coordinates, stream, false); break;
    case 'MultiLineString': g.coordinates.forEach((l) => streamLine(l, stream, false)); break;
    case 'Point': stream.point(g.coordinates[0], g.coordinates[1]); break;
    default: break;
    }
}

export function ringArea(r) {
    let a = 0;
    for (let i = 0, j = r.length - 1; i < r.length; j = i++) a += (r[j][0] - r[i][0]) * (r[j][1] + r[i][1]);
    return a / 2;
}

export function pointInRing(p, r) {
    let inside = false;
    for (let i = 0, j = r.length - 1; i < r.length; j = i++) {
        const [xi, yi] = r[i], [xj, yj] = r[j];
        if ((yi > p[1]) !== (yj > p[1]) && p[0] < ((xj - xi) * (p[1] - yi)) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

export function pointInRings(p, rings) {
    let inside = false;
    for (const r of rings) if (pointInRing(p, r)) inside = !inside;
    return inside;
}

// Polygons (exterior with its holes) of a set of rings, by orientation:
// d3 gives exteriors one winding and holes the other.
export function polygonsOf(rings) {
    if (!rings.length) return [];
    let big = rings[0];
    for (const r of rings) if (Math.abs(ringArea(r)) > Math.abs(ringArea(big))) big = r;
    const sign = Math.sign(ringArea(big));
    const ext = rings.filter((r) => Math.sign(ringArea(r)) === sign);
    const holes = rings.filter((r) => Math.sign(ringArea(r)) !== sign);
    return ext.map((e) => [e, ...holes.filter((h) => pointInRing(h[0], e))]);
}

// The inscribed-circle point of the largest part, with its radius in px.
export function labelPoint(rings) {
    const polys = polygonsOf(rings);
    if (!polys.length) return null;
    polys.sort((a, b) => Math.abs(ringArea(b[0])) - Math.abs(ringArea(a[0])));
    const p = polylabel(polys[0], 0.5);
    return { x: p[0], y: p[1], r: p.distance, area: Math.abs(ringArea(polys[0][0])) };
}

export function bbox(rings) {
    let x0 = Infinity, y0 = Infinity, x1 = -Infinity, y1 = -Infinity;
    for (const r of rings) for (const [x, y] of r) { x0 = Math.min(x0, x); y0 = Math.min(y0, y); x1 = Math.max(x1, x); y1 = Math.max(y1, y); }
    return [x0, y0, x1, y1];
}

// --- masks -----------------------------------------------------------------

export class Mask {
    constructor(w, h) { this.w = w; this.h = h; this.px = new Uint8Array(w * h); }
    at(x, y) {
        x = Math.round(x); y = Math.round(y);
        return x < 0 || y < 0 || x >= this.w || y >= this.h ? -1 : this.px[y * this.w + x];
    }
    // Even-odd fill of rings, sampled at pixel centres.
    fill(rings, value) {
        const rows = new Map();
        for (const r of rings) {
            for (let i = 0, j = r.length - 1; i < r.length; j = i++) {
                const [xa, ya] = r[j], [xb, yb] = r[i];
                if (ya === yb) continue;
                const lo = Math.max(0, Math.ceil(Math.min(ya, yb) - 0.5));
                const hi = Math.min(this.h - 1, Math.floor(Math.max(ya, yb) - 0.5));
                for (let y = lo; y <= hi; ++y) {
                    const yc = y + 0.5;
                    if ((ya > yc) === (yb > yc)) continue;
                    const x = xa + ((yc - ya) * (xb - xa)) / (yb - ya);
                    if (!rows.has(y)) rows.set(y, []);
                    rows.get(y).push(x);
                }
            }
        }
        let count = 0;
        for (const [y, xs] of rows) {
            xs.sort((a, b) => a - b);
            for (let k = 0; k + 1 < xs.length; k += 2) {
                const from = Math.max(0, Math.ceil(xs[k] - 0.5)), to = Math.min(this.w - 1, Math.floor(xs[k + 1] - 0.5));
                for (let x = from; x <= to; ++x) { this.px[y * this.w + x] = value; ++count; }
            }
        }
        return count;
    }
    clearRect(x0, y0, w, h) {
        for (let y = Math.max(0, y0); y < Math.min(this.h, y0 + h); ++y)
            this.px.fill(0, y * this.w + Math.max(0, x0), y * this.w + Math.min(this.w, x0 + w));
    }
    set(x, y, v) {
        x = Math.round(x); y = Math.round(y);
        if (x >= 0 && y >= 0 && x < this.w && y < this.h) this.px[y * this.w + x] = v;
    }
    // The nearest pixel of a value within a radius (spiral search).
    nearest(x, y, value, radius) {
        x = Math.round(x); y = Math.round(y);
        let best = null, bestD = Infinity;
        for (let dy = -radius; dy <= radius; ++dy)
            for (let dx = -radius; dx <= radius; ++dx) {
                const d = dx * dx + dy * dy;
                if (d < bestD && this.at(x + dx, y + dy) === value) { bestD = d; best = [x + dx, y + dy]; }
            }
        return best;
    }
    // The nearest pixel whose value passes a test, within a radius, with its value.
    nearestWhere(x, y, test, radius) {
        x = Math.round(x); y = Math.round(y);
        let best = null, bestD = Infinity;
        for (let dy = -radius; dy <= radius; ++dy)
            for (let dx = -radius; dx <= radius; ++dx) {
                const d = dx * dx + dy * dy, v = this.at(x + dx, y + dy);
                if (d < bestD && v >= 0 && test(v)) { bestD = d; best = { x: x + dx, y: y + dy, value: v }; }
            }
        return best;
    }
    // The pixel of a value farthest from every other value (chamfer distance).
    deepest(value, box) {
        const [x0, y0, x1, y1] = box.map(Math.round);
        const w = x1 - x0 + 3, h = y1 - y0 + 3;
        const d = new Float32Array(w * h).fill(0);
        for (let y = 0; y < h; ++y) for (let x = 0; x < w; ++x)
            d[y * w + x] = this.at(x0 - 1 + x, y0 - 1 + y) === value ? 1e9 : 0;
        const pass = (xs, ys, dirs) => {
            for (const y of ys) for (const x of xs) {
                let v = d[y * w + x];
                for (const [dx, dy, c] of dirs) {
                    const nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < w && ny < h) v = Math.min(v, d[ny * w + nx] + c);
                }
                d[y * w + x] = v;
            }
        };
        const range = (n, rev) => { const a = [...Array(n).keys()]; return rev ? a.reverse() : a; };
        pass(range(w), range(h), [[-1, 0, 1], [0, -1, 1], [-1, -1, 1.414], [1, -1, 1.414]]);
        pass(range(w, true), range(h, true), [[1, 0, 1], [0, 1, 1], [1, 1, 1.414], [-1, 1, 1.414]]);
        let best = null, bestV = 0;
        for (let y = 0; y < h; ++y) for (let x = 0; x < w; ++x)
            if (d[y * w + x] > bestV && d[y * w + x] < 1e8) { bestV = d[y * w + x]; best = [x0 - 1 + x, y0 - 1 + y]; }
        return best ? { x: best[0], y: best[1], r: bestV } : null;
    }
}

// --- colouring -------------------------------------------------------------

// Greedy colouring by saturation (DSatur) of a neighbour graph: Map id -> Set.
export function colourGraph(ids, neighbours, nColours) {
    const colour = new Map();
    const sat = (id) => new Set([...(neighbours.get(id) || [])].filter((n) => colour.has(n)).map((n) => colour.get(n))).size;
    const degree = (id) => (neighbours.get(id) || new Set()).size;
    const left = new Set(ids);
    while (left.size) {
        let pick = null;
        for (const id of left) {
            if (!pick || sat(id) > sat(pick) || (sat(id) === sat(pick) && degree(id) > degree(pick)) ||
                (sat(id) === sat(pick) && degree(id) === degree(pick) && id < pick)) pick = id;
        }
        const used = new Set([...(neighbours.get(pick) || [])].filter((n) => colour.has(n)).map((n) => colour.get(n)));
        // Spread colours: take the least used free colour.
        const counts = new Array(nColours).fill(0);
        for (const c of colour.values()) counts[c]++;
        let best = -1;
        for (let c = 0; c < nColours; ++c) if (!used.has(c) && (best < 0 || counts[c] < counts[best])) best = c;
        colour.set(pick, best < 0 ? 0 : best);
        left.delete(pick);
    }
    return colour;
}

// --- sources ---------------------------------------------------------------

export function readJson(p) { return JSON.parse(fs.readFileSync(p, 'utf8')); }
export { topojson };
