// SPDX-License-Identifier: GPL-3.0-or-later
// A finer coast for the island of Ireland: the admin-1 units of the source
// are generalised (coastal towns such as Galway fall into the sea), so each
// unit is cut to the GSHHG high-resolution land, and the land between the
// two coasts is handed to the nearest unit in small cells.
import polygonClipping from 'polygon-clipping';
import * as gshhg from './gshhg.mjs';

const CELL = 0.03; // degrees: the pieces of coastal land handed out one by one

const closeRing = (r) => {
    const a = r[0], b = r[r.length - 1];
    return a[0] === b[0] && a[1] === b[1] ? r : [...r, a];
};

function centroid(multi) {
    let x = 0, y = 0, n = 0;
    for (const poly of multi) for (const [px, py] of poly[0]) { x += px; y += py; ++n; }
    return n ? [x / n, y / n] : null;
}

// units: Map code -> list of polygons (lon/lat rings); the codes for which
// keep(code) holds are refined, the others (Great Britain) stay as they are.
export function refineCoast(units, keep, cacheDir) {
    const codes = [...units.keys()].filter(keep);
    const coarse = new Map(codes.map((c) => [c, units.get(c).map((poly) => poly.map(closeRing))]));
    const vertices = codes.map((c) => [c, coarse.get(c).flatMap((poly) => poly[0])]);
    const km = (a, b) => Math.hypot((a[0] - b[0]) * Math.cos((b[1] * Math.PI) / 180), a[1] - b[1]) * 111.2;
    const nearestUnit = (p, limit = Infinity) => {
        let best = null, bestD = limit;
        for (const [c, vs] of vertices) for (const v of vs) {
            const d = km(p, v);
            if (d < bestD) { bestD = d; best = c; }
        }
        return best;
    };
    // The island's land: shoreline rings near the units (not Scotland's isles).
    const land = gshhg.shores([-11.5, -5, 51, 56], 0, 'h', cacheDir)
        .filter((r) => nearestUnit(r[0], 8) !== null)
        .map((r) => [closeRing(r)]);
    const all = polygonClipping.union(...[...coarse.values()]);
    const between = polygonClipping.difference(land, all);
    const pieces = new Map(codes.map((c) => [c, []]));
    for (const poly of between) {
        let [x0, y0, x1, y1] = [Infinity, Infinity, -Infinity, -Infinity];
        for (const [x, y] of poly[0]) { x0 = Math.min(x0, x); y0 = Math.min(y0, y); x1 = Math.max(x1, x); y1 = Math.max(y1, y); }
        for (let cx = Math.floor(x0 / CELL); cx * CELL < x1; ++cx)
            for (let cy = Math.floor(y0 / CELL); cy * CELL < y1; ++cy) {
                const [a, b, c, d] = [cx * CELL, cy * CELL, (cx + 1) * CELL, (cy + 1) * CELL];
                const part = polygonClipping.intersection([poly], [[[a, b], [c, b], [c, d], [a, d], [a, b]]]);
                const at = part.length && centroid(part);
                if (at) pieces.get(nearestUnit(at)).push(part);
            }
    }
    const out = new Map(units);
    for (const c of codes) {
        const own = polygonClipping.intersection(coarse.get(c), land);
        out.set(c, polygonClipping.union(own, ...pieces.get(c)));
    }
    return out;
}
