// Placement of click squares, markers, pointer lines and labels.
// Squares are laid out at the largest square size (18 px) plus a gap.
export const SQUARE = 18;
const GAP = 2;
const CELL = 40;
const MIN_POINTER = 26;

export class Layout {
    constructor(w, h, mask) {
        this.w = w; this.h = h; this.mask = mask;
        this.squares = new Map(); // grid cell -> [[x, y]]
        this.anchors = new Map();
        this.labels = [];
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
        return this.near(this.squares, x, y).every(([a, b]) => Math.abs(a - x) >= s || Math.abs(b - y) >= s);
    }
    // Other places' anchors that a square here would cover.
    coversAnchor(x, y, own) {
        return this.near(this.anchors, x, y).some(([a, b, id]) => id !== own && Math.abs(a - x) <= SQUARE / 2 + 4 && Math.abs(b - y) <= SQUARE / 2 + 4);
    }
    addSquare(x, y) {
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
                if (this.mask.at(px, py) === own && this.free(px, py)) best = [px, py];
            }
        return best;
    }
    // A free square for a call-out: the nearest good spot, sea first.
    calloutSpot(x, y, own, preferSea) {
        const cands = [];
        const R = 260;
        for (let dy = -R; dy <= R; dy += 3)
            for (let dx = -R; dx <= R; dx += 3) {
                const d = Math.hypot(dx, dy);
                if (d < MIN_POINTER || d > R) continue;
                const px = Math.round(x + dx), py = Math.round(y + dy);
                const v = this.mask.at(px, py);
                let cost = d;
                if (preferSea && v !== 0) cost += v === 1 ? 25 : 70;
                cands.push([cost, px, py]);
            }
        cands.sort((a, b) => a[0] - b[0]);
        for (const [, px, py] of cands)
            if (this.free(px, py) && !this.coversAnchor(px, py, own)) return [px, py];
        for (const [, px, py] of cands) if (this.free(px, py)) return [px, py];
        return null;
    }
    // Label boxes: right of the square by default, else the side that
    // covers the least of the squares and earlier labels.
    placeLabel(bx, by, width, allSquares) {
        const h = 14, off = SQUARE / 2 + 3;
        const cands = [
            [bx + off, by - h / 2], [bx - off - width, by - h / 2], [bx - width / 2, by - off - h],
            [bx - width / 2, by + off], [bx + off, by - off - h + 4], [bx + off, by + off - 4],
            [bx - off - width, by - off - h + 4], [bx - off - width, by + off - 4],
        ];
        let best = null, bestCost = Infinity;
        cands.forEach(([lx, ly], i) => {
            let cost = i * 0.5;
            if (lx < 1 || ly < 1 || lx + width > this.w - 1 || ly + h > this.h - 1) cost += 1e6;
            for (const [sx, sy] of allSquares) cost += 5 * overlap(lx, ly, width, h, sx - SQUARE / 2, sy - SQUARE / 2, SQUARE, SQUARE);
            for (const [ax, ay, aw, ah] of this.labels) cost += overlap(lx, ly, width, h, ax, ay, aw, ah);
            if (cost < bestCost) { bestCost = cost; best = [lx, ly]; }
        });
        const [lx, ly] = best.map(Math.round);
        this.labels.push([lx, ly, width, h]);
        return [Math.max(0, lx), Math.max(0, ly)];
    }
}

function overlap(ax, ay, aw, ah, bx, by, bw, bh) {
    const w = Math.min(ax + aw, bx + bw) - Math.max(ax, bx);
    const h = Math.min(ay + ah, by + bh) - Math.max(ay, by);
    return w > 0 && h > 0 ? w * h : 0;
}

// Width of a label in the default font (bold), estimated per character.
export function labelWidth(text) {
    let w = 0;
    for (const ch of text) w += /[MWmw]/.test(ch) ? 11 : /[A-Z]/.test(ch) ? 8.5 : /[il.,' ]/.test(ch) ? 4 : 7;
    return Math.ceil(w) + 2;
}

// Lays out one category. items: {id, anchor: [x, y], own (mask value of
// its area or -1), lp: {x, y, r} for areas, kind: 'area'|'point', level,
// label: longest label text}. Sets btn, mkr, ptr and textPosn.
export function layoutCategory(items, w, h, mask, opts = {}) {
    const lay = new Layout(w, h, mask);
    const order = [...items].sort((a, b) => a.level - b.level || (b.weight || 0) - (a.weight || 0));
    for (const it of items) lay.addAnchor(it.anchor[0], it.anchor[1], it.own === -1 ? it.id : it.own);
    const pending = [];
    for (const it of order) {
        const [ax, ay] = it.anchor.map(Math.round);
        if (it.kind === 'area') {
            if (it.lp && it.lp.r >= (opts.minRadius || 9) && lay.free(ax, ay)) {
                it.btn = [ax, ay];
            } else if (it.lp && it.lp.r >= (opts.minRadius || 9)) {
                const spot = lay.insideSpot(ax, ay, it.own, Math.floor(it.lp.r * 1.5));
                if (spot) it.btn = spot;
            }
        } else if (lay.free(ax, ay)) {
            it.btn = [ax, ay];
        }
        if (it.btn) lay.addSquare(it.btn[0], it.btn[1]);
        else pending.push(it);
        if (it.kind === 'point' || !it.btn) it.mkr = [ax, ay];
    }
    // Call-outs, nearest to free space first.
    for (const it of pending) {
        const [ax, ay] = it.mkr;
        const spot = lay.calloutSpot(ax, ay, it.own === -1 ? it.id : it.own, opts.preferSea !== false);
        if (!spot) throw new Error(`no free spot for ${it.id}`);
        it.btn = spot;
        it.ptr = [spot[0], spot[1], ax, ay];
        lay.addSquare(spot[0], spot[1]);
    }
    const all = items.map((it) => it.btn);
    for (const it of order) it.textPosn = lay.placeLabel(it.btn[0], it.btn[1], labelWidth(it.label), all);
    return items;
}
