// SPDX-License-Identifier: GPL-3.0-or-later
// Rivers and lakes from the GSHHG/WDBII data set, extracted with GMT's
// coast dump (binned pieces, stitched back into lines and lake rings).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

function dump(args, cacheFile) {
    if (fs.existsSync(cacheFile)) return fs.readFileSync(cacheFile, 'utf8');
    fs.mkdirSync(path.dirname(cacheFile), { recursive: true });
    const out = execFileSync('gmt', ['coast', ...args, '-M'], { maxBuffer: 1 << 28, encoding: 'utf8', cwd: path.dirname(cacheFile) });
    fs.mkdirSync(path.dirname(cacheFile), { recursive: true });
    fs.writeFileSync(cacheFile, out);
    return out;
}

function segments(text) {
    const segs = [];
    let cur = null;
    for (const line of text.split('\n')) {
        if (line.startsWith('>')) { cur = []; segs.push(cur); continue; }
        const p = line.trim().split(/\s+/).map(Number);
        if (cur && p.length >= 2 && Number.isFinite(p[0]) && Number.isFinite(p[1])) cur.push([p[0], p[1]]);
    }
    return segs.filter((s) => s.length >= 2);
}

// Joins pieces whose ends meet (the bins cut every line at their edges).
function stitch(segs) {
    const key = (p) => `${Math.round(p[0] * 2000)},${Math.round(p[1] * 2000)}`;
    const byEnd = new Map();
    const alive = new Set(segs.map((_, i) => i));
    const add = (i) => {
        for (const p of [segs[i][0], segs[i][segs[i].length - 1]]) {
            const k = key(p);
            if (!byEnd.has(k)) byEnd.set(k, new Set());
            byEnd.get(k).add(i);
        }
    };
    const drop = (i) => { for (const s of byEnd.values()) s.delete(i); };
    segs.forEach((_, i) => add(i));
    let merged = true;
    while (merged) {
        merged = false;
        for (const i of [...alive]) {
            if (!alive.has(i)) continue;
            const s = segs[i];
            const tail = key(s[s.length - 1]);
            if (key(s[0]) === tail) continue;
            const other = [...(byEnd.get(tail) || [])].find((j) => j !== i && alive.has(j));
            if (other === undefined) continue;
            let t = segs[other];
            if (key(t[0]) !== tail) t = [...t].reverse();
            drop(i); drop(other); alive.delete(other);
            segs[i] = s.concat(t.slice(1));
            add(i);
            merged = true;
        }
    }
    return [...alive].map((i) => segs[i]);
}

// region [lon0, lon1, lat0, lat1]; levels: river levels (1 = major rivers).
export function rivers(region, levels, resolution, cacheDir) {
    const r = `-R${region.join('/')}`;
    const args = [r, `-D${resolution}`, ...levels.map((l) => `-I${l}`)];
    const text = dump(args, path.join(cacheDir, `rivers_${resolution}_${levels.join('')}_${region.join('_')}.txt`));
    return stitch(segments(text));
}

// Lake rings (shoreline level 2) with at least minArea km2.
export function lakes(region, minArea, resolution, cacheDir) {
    const r = `-R${region.join('/')}`;
    const args = [r, `-D${resolution}`, `-A${minArea}/2/2`, '-W'];
    const text = dump(args, path.join(cacheDir, `lakes_${resolution}_${minArea}_${region.join('_')}.txt`));
    const key = (p) => `${Math.round(p[0] * 2000)},${Math.round(p[1] * 2000)}`;
    return stitch(segments(text)).filter((s) => s.length >= 4 && key(s[0]) === key(s[s.length - 1]));
}

// Shoreline rings of land (shoreline level 1) with at least minArea km2;
// rings cut by the region's edge are left out.
export function shores(region, minArea, resolution, cacheDir) {
    const r = `-R${region.join('/')}`;
    const args = [r, `-D${resolution}`, `-A${minArea}/1/1`, '-W'];
    const text = dump(args, path.join(cacheDir, `shores_${resolution}_${minArea}_${region.join('_')}.txt`));
    const key = (p) => `${Math.round(p[0] * 2000)},${Math.round(p[1] * 2000)}`;
    return stitch(segments(text)).filter((s) => s.length >= 4 && key(s[0]) === key(s[s.length - 1]));
}

// The drawn course of one river that a map's river levels leave out: the
// stretches of the finer data's rivers (levels 1-3) that follow a course
// given by a few places on it (lon, lat, source to mouth), within `within`
// degrees; the places only pick the data's line, they are not drawn.
export function riverAlong(course, resolution, cacheDir, within = 0.15) {
    const lons = course.map((p) => p[0]), lats = course.map((p) => p[1]);
    const region = [Math.floor(Math.min(...lons)) - 1, Math.ceil(Math.max(...lons)) + 1,
        Math.floor(Math.min(...lats)) - 1, Math.ceil(Math.max(...lats)) + 1];
    const near = (p) => {
        const k = Math.cos((p[1] * Math.PI) / 180);
        let best = Infinity;
        for (let i = 1; i < course.length; ++i) {
            const a = course[i - 1], b = course[i];
            const ax = (a[0] - p[0]) * k, ay = a[1] - p[1], bx = (b[0] - p[0]) * k, by = b[1] - p[1];
            const dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
            const t = l2 ? Math.max(0, Math.min(1, -(ax * dx + ay * dy) / l2)) : 0;
            best = Math.min(best, Math.hypot(ax + t * dx, ay + t * dy));
        }
        return best <= within;
    };
    const out = [];
    for (const line of rivers(region, [1, 2, 3], resolution, cacheDir)) {
        let run = [];
        for (const p of line) {
            if (near(p)) run.push(p);
            else { if (run.length >= 2) out.push(run); run = []; }
        }
        if (run.length >= 2) out.push(run);
    }
    return out;
}
