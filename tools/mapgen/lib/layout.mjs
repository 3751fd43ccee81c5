// SPDX-License-Identifier: GPL-3.0-or-later
// Placement of click squares, markers, pointer lines and labels.
// Squares are laid out at the largest square size (18 px) plus a gap.
export const SQUARE = 18;
// The default square size: a square on the map covers no other area at it.
export const AREA_SQUARE = 14;
const GAP = 2;
const CELL = 40;
const MIN_POINTER = 26;

export class Layout {
    constructor(w, h, mask) {
        this.w = w; this.h = h; this.mask = mask;
        this.squares = new Map(); // grid cell -> [[x, y]]
        this.anchors = new Map();
        this.labels = [];
        this.pointers = []; // [x0, y0, x1, y1, own] of the call-out lines laid so far
        this.placed = [];   // [x, y, own] of the squares laid so far
    }
    static key(x, y) { return `${Math.floor(x / CELL)},${Math.floor(y / CELL)}`; }
    near(grid, x, y) {
        const out = [];
        const cx = Math.floor(x / CELL), cy = Math.floor(y / CELL);
        for (let dx = -1; dx <= 1; ++dx) for (let dy = -1; dy <= 1; ++dy) out.push(...(grid.get(`${cx + dx},${cy + dy}`) || []));
        return out;
    }
    inBounds(x, y) {
        const m = SQUARE / 2 + 2;
        return x >= m && y >= m && x <= this.w - 1 - m && y <= this.h - 1 - m;
    }
    free(x, y) {
        if (!this.inBounds(x, y)) return false;
        const s = SQUARE + GAP;
        if (!this.near(this.squares, x, y).every(([a, b]) => Math.abs(a - x) >= s || Math.abs(b - y) >= s)) return false;
        // No square on another item's pointer line.
        return this.pointers.every(([x0, y0, x1, y1]) => !segmentHitsSquare(x0, y0, x1, y1, x, y, SQUARE / 2 + 1));
    }
    // The square at its largest size covers no other area than its own
    // (sea, lakes and land outside the map are fine).
    clearOf(x, y, own) {
        const h = AREA_SQUARE / 2;
        for (let py = y - h; py < y + h; ++py)
            for (let px = x - h; px < x + h; ++px) {
                const v = this.mask.at(px, py);
                if (v > 1 && v !== 255 && v !== own) return false;
            }
        return true;
    }
    // A pointer line from a square to its place crosses no other square.
    lineClear(x0, y0, x1, y1) {
        return this.placed.every(([x, y]) => (x === x0 && y === y0) || !segmentHitsSquare(x0, y0, x1, y1, x, y, SQUARE / 2 + 1));
    }
    // Other places' anchors that a square here would cover.
    coversAnchor(x, y, own) {
        return this.near(this.anchors, x, y).some(([a, b, id]) => id !== own && Math.abs(a - x) <= SQUARE / 2 + 4 && Math.abs(b - y) <= SQUARE / 2 + 4);
    }
    addSquare(x, y) {
        this.placed.push([x, y]);
        const k = Layout.key(x, y);
        if (!this.squares.has(k)) this.squares.set(k, []);
        this.squares.get(k).push([x, y]);
    }
    addAnchor(x, y, id) {
        const k = Layout.key(x, y);
        if (!this.anchors.has(k)) this.anchors.set(k, []);
        this.anchors.get(k).push([x, y, id]);
    }
    // A free square near (x, y) inside the area of mask value `own`.
    insideSpot(x, y, own, radius) {
        let best = null;
        for (let r = 0; r <= radius && !best; r += 2)
            for (let a = 0; a < 16 && !best; ++a) {
                const px = Math.round(x + r * Math.cos((a * Math.PI) / 8)), py = Math.round(y + r * Math.sin((a * Math.PI) / 8));
                if (this.mask.at(px, py) === own && this.free(px, py) && (!this.areas || this.clearOf(px, py, own)) &&
                    !this.coversAnchor(px, py, own)) best = [px, py];
            }
        return best;
    }
    // A free square for a call-out: the nearest good spot, sea first.
    calloutSpot(x, y, own, preferSea, allowed = () => true) {
        const cands = [];
        const R = 300;
        for (let dy = -R; dy <= R; dy += 3)
            for (let dx = -R; dx <= R; dx += 3) {
                const d = Math.hypot(dx, dy);
                if (d < MIN_POINTER || d > R) continue;
                const px = Math.round(x + dx), py = Math.round(y + dy);
                if (!allowed(px, py)) continue;
                const v = this.mask.at(px, py);
                let cost = d;
                if (preferSea && v !== 0) cost += v === 1 ? 25 : 70;
                cands.push([cost, px, py]);
            }
        cands.sort((a, b) => a[0] - b[0]);
        const ok = (px, py) => this.free(px, py) && (!this.areas || this.clearOf(px, py, own)) && this.lineClear(px, py, x, y);
        for (const [, px, py] of cands)
            if (ok(px, py) && !this.coversAnchor(px, py, own)) return [px, py];
        return null;
    }
    // Label boxes (LABEL_H high, top-left corner returned): beside the
    // square where a spot covers no square, marker, arrow head or earlier
    // label, the nearest such spot further out otherwise; the least
    // covering spot when none is free.
    placeLabel(bx, by, width, obstacles, allowed = () => true) {
        const h = LABEL_H, off = SQUARE / 2 + 2;
        const cands = [
            [bx + off, by - h / 2], [bx - off - width, by - h / 2], [bx - width / 2, by - off - h],
            [bx - width / 2, by + off], [bx + off, by - off - h + 4], [bx + off, by + off - 4],
            [bx - off - width, by - off - h + 4], [bx - off - width, by + off - 4],
        ];
        for (let r = 4; r <= 240; r += 4)
            for (let a = 0; a < 24; ++a) {
                const dx = Math.round(r * Math.cos((a * Math.PI) / 12)), dy = Math.round(r * Math.sin((a * Math.PI) / 12));
                cands.push([bx + off + dx, by - h / 2 + dy], [bx - off - width + dx, by - h / 2 + dy]);
            }
        let best = null, bestCost = Infinity;
        cands.forEach(([lx, ly], i) => {
            if (bestCost === 0) return;
            lx = Math.round(lx); ly = Math.round(ly);
            let cost = 0;
            if (lx < 1 || ly < 1 || lx + width > this.w - 1 || ly + h > this.h - 1 || !allowed(lx, ly, width, h)) cost += 1e6;
            for (const [ox, oy, ow, oh] of obstacles) cost += overlap(lx, ly, width, h, ox, oy, ow, oh);
            for (const [ax, ay, aw, ah] of this.labels) cost += overlap(lx, ly, width, h, ax, ay, aw, ah);
            if (cost < bestCost) { bestCost = cost; best = [lx, ly]; }
        });
        const [lx, ly] = best;
        this.labels.push([lx, ly, width, h]);
        // A label away from its square gets a line to it.
        const nx = Math.max(lx, Math.min(bx, lx + width)), ny = Math.max(ly, Math.min(by, ly + h));
        const far = Math.hypot(nx - bx, ny - by) > SQUARE / 2 + 14;
        return { at: [Math.max(0, lx), Math.max(0, ly)], line: far ? [Math.round(nx), Math.round(ny), bx, by] : null };
    }
}

// Whether the segment (x0, y0)-(x1, y1) passes through the square of
// half-side h centred on (cx, cy) (Liang-Barsky clipping).
export function segmentHitsSquare(x0, y0, x1, y1, cx, cy, h) {
    let t0 = 0, t1 = 1;
    const dx = x1 - x0, dy = y1 - y0;
    for (const [p, q] of [[-dx, x0 - (cx - h)], [dx, cx + h - x0], [-dy, y0 - (cy - h)], [dy, cy + h - y0]]) {
        if (p === 0) { if (q < 0) return false; continue; }
        const t = q / p;
        if (p < 0) { if (t > t1) return false; if (t > t0) t0 = t; }
        else { if (t < t0) return false; if (t < t1) t1 = t; }
    }
    return t0 <= t1;
}

function overlap(ax, ay, aw, ah, bx, by, bw, bh) {
    const w = Math.min(ax + aw, bx + bw) - Math.max(ax, bx);
    const h = Math.min(ay + ah, by + bh) - Math.max(ay, by);
    return w > 0 && h > 0 ? w * h : 0;
}

// Width of a label in the default font (bold), estimated per character
// on the generous side, and its height with a pixel to spare.
export const LABEL_H = 16;
export function labelWidth(text) {
    let w = 0;
    for (const ch of text) w += /[MWmw]/.test(ch) ? 12 : /[A-Z]/.test(ch) ? 9.5 : /[il.,' ]/.test(ch) ? 4.5 : 8;
    return Math.ceil(w) + 3;
}

// Lays out one category. items: {id, anchor: [x, y], own (mask value of
// its area or -1), lp: {x, y, r} for areas, kind: 'area'|'point', level,
// label: longest label text}. Sets btn, mkr, ptr and textPosn.
export function layoutCategory(items, w, h, mask, opts = {}) {
    const order = [...items].sort((a, b) => a.level - b.level || (b.weight || 0) - (a.weight || 0));
    const boxes = opts.boxes || [];
    const boxOf = (x, y) => boxes.findIndex(([bx, by, bw, bh]) => x >= bx && y >= by && x < bx + bw && y < by + bh);
    // Squares on their places first, then the call-outs; call-outs that
    // find no spot are laid first in the next round.
    let first = [];
    for (let round = 0; ; ++round) {
        const lay = new Layout(w, h, mask);
        lay.areas = items.some((it) => it.kind === 'area');
        for (const it of items) lay.addAnchor(it.anchor[0], it.anchor[1], it.own === -1 ? it.id : it.own);
        const pending = [];
        for (const it of order) {
            delete it.btn; delete it.mkr; delete it.ptr; delete it.textPtr;
            const [ax, ay] = it.anchor.map(Math.round);
            if (it.kind === 'area') {
                if (it.lp && it.lp.r >= (opts.minRadius || 9) && lay.free(ax, ay) && lay.clearOf(ax, ay, it.own) &&
                    !lay.coversAnchor(ax, ay, it.own)) {
                    it.btn = [ax, ay];
                } else if (it.lp && it.lp.r >= (opts.minRadius || 9)) {
                    const spot = lay.insideSpot(ax, ay, it.own, Math.floor(it.lp.r * 1.5));
                    if (spot) it.btn = spot;
                }
            } else if (lay.free(ax, ay) && !lay.coversAnchor(ax, ay, it.id)) {
                it.btn = [ax, ay];
            }
            if (it.btn) lay.addSquare(it.btn[0], it.btn[1]);
            else pending.push(it);
            if (it.kind === 'point' || !it.btn) it.mkr = [ax, ay];
        }
        pending.sort((a, b) => (first.includes(b) ? 1 : 0) - (first.includes(a) ? 1 : 0));
        const failed = [];
        for (const it of pending) {
            const [ax, ay] = it.mkr;
            // A call-out stays in its own inset box, or out of every box.
            const box = boxOf(ax, ay);
            const spot = lay.calloutSpot(ax, ay, it.own === -1 ? it.id : it.own, opts.preferSea !== false,
                (x, y) => boxOf(x - SQUARE / 2 - 2, y - SQUARE / 2 - 2) === box && boxOf(x + SQUARE / 2 + 2, y + SQUARE / 2 + 2) === box);
            if (!spot) { failed.push(it); it.btn = [ax, ay]; continue; }
            it.btn = spot;
            it.ptr = [spot[0], spot[1], ax, ay];
            lay.addSquare(spot[0], spot[1]);
            lay.pointers.push([spot[0], spot[1], ax, ay]);
        }
        if (failed.length && round < 12) {
            first = [...failed, ...first.filter((it) => !failed.includes(it))];
            continue;
        }
        if (failed.length) throw new Error(`no free spot for ${failed.map((it) => it.id).join(', ')}`);
        // Obstacles of the labels: squares at the largest size, markers and arrow heads.
        const obstacles = [];
        for (const it of items) {
            obstacles.push([it.btn[0] - SQUARE / 2 - 1, it.btn[1] - SQUARE / 2 - 1, SQUARE + 2, SQUARE + 2]);
            if (it.mkr) obstacles.push([it.mkr[0] - 6, it.mkr[1] - 6, 12, 12]);
            if (it.ptr) {
                const [x0, y0, x1, y1] = it.ptr, d = Math.hypot(x0 - x1, y0 - y1) || 1;
                const bx = x1 + ((x0 - x1) * 12) / d, by = y1 + ((y0 - y1) * 12) / d;
                obstacles.push([Math.min(x1, bx) - 4, Math.min(y1, by) - 4, Math.abs(bx - x1) + 8, Math.abs(by - y1) + 8]);
            }
        }
        for (const it of order) {
            // A label stays in its square's inset box, or out of every box.
            const box = boxOf(it.btn[0], it.btn[1]);
            const outside = (x, y, bw, bh) => boxes.every(([x0, y0, w0, h0]) => x + bw < x0 || x > x0 + w0 || y + bh < y0 || y > y0 + h0);
            const inBox = (x, y, bw, bh) => (box >= 0 && boxes[box][4] && outside(x, y, bw, bh)) ||
                ([[x, y], [x + bw, y], [x, y + bh], [x + bw, y + bh]].every(([px, py]) => boxOf(px, py) === box) &&
                (box >= 0 || outside(x, y, bw, bh)));
            const label = lay.placeLabel(it.btn[0], it.btn[1], Math.max(...(it.labels || [it.label]).map(labelWidth)), obstacles, inBox);
            it.textPosn = label.at;
            if (label.line) it.textPtr = label.line;
        }
        return items;
    }
}
