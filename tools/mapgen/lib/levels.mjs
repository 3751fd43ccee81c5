// SPDX-License-Identifier: GPL-3.0-or-later
// Levels by prominence to a learner: population and area together, so that
// big and well-known places come early, with a reviewed table of
// overrides per map and category. Every Easy level holds at least
// MIN_EASY items (or all of them).
import * as d3 from 'd3-geo';

export const MIN_EASY = 8;
const EARTH_RADIUS_KM = 6371.0088;

export function areaKm2(geo) {
    return d3.geoArea(geo) * EARTH_RADIUS_KM * EARTH_RADIUS_KM;
}

// log10 of the population plus 0.8 times log10 of the area: Canada and
// Australia rank with Nigeria and Egypt, Iceland with Cyprus.
export function prominence(population, area) {
    return Math.log10(Math.max(1, population)) + 0.8 * Math.log10(Math.max(1, area));
}

// Cities: the population, a capital counting three times.
export function cityProminence(population, isCapital) {
    return Math.log10(Math.max(1, population)) + (isCapital ? Math.log10(3) : 0);
}

// Reviewed overrides: map id -> category id -> item id -> level. Places
// that every learner meets first, and the few that the formula ranks too
// late or too early.
export const LEVEL_OVERRIDES = {
    World: {
        COUNTRIES: { GB: 0, FR: 0, DE: 0, IT: 0, ES: 0, JP: 0, IE: 0, EG: 0, ZA: 0, GL: 1, IS: 1, MN: 1, NZ: 1,
            KR: 1, GR: 1, PT: 1, SE: 1, NO: 1, CU: 1, TR: 1 },
        CAPITALS: { GB: 0, FR: 0, DE: 0, IT: 0, ES: 0, JP: 0, IE: 0, EG: 0, US: 0, CN: 0, RU: 0 },
    },
    Europe: {
        COUNTRIES: { IE: 0, PT: 0, GR: 0, GB: 0, FR: 0, DE: 0, IT: 0, ES: 0, PL: 0, UA: 0, IS: 1, CH: 1, NL: 1, BE: 1,
            AT: 1, CZ: 1, DK: 1 },
        CAPITALS: { IE: 0, PT: 0, GR: 0, GB: 0, FR: 0, DE: 0, IT: 0, ES: 0, PL: 0, RU: 0, NL: 1, BE: 1, AT: 1, CH: 1 },
    },
    Africa: { COUNTRIES: { EG: 0, ZA: 0, MA: 0, KE: 0, NG: 0 }, CAPITALS: { EG: 0, ZA: 0, KE: 0, NG: 1 } },
    Asia: { COUNTRIES: { JP: 0, TR: 0, SA: 0, KR: 1, IL: 1 }, CAPITALS: { JP: 0, CN: 0, IN: 0, TR: 1 } },
    NorthAmerica: { COUNTRIES: { US: 0, CA: 0, MX: 0, CU: 0, GL: 1 }, CAPITALS: { US: 0, CA: 0, MX: 0, CU: 0 } },
    Oceania: { COUNTRIES: { AU: 0, NZ: 0, PG: 0, FJ: 0 }, CAPITALS: { AU: 0, NZ: 0, PG: 0, FJ: 0 } },
    USA: {
        STATES: { CA: 0, TX: 0, FL: 0, NY: 0, AK: 0, HI: 0, WA: 1, DC: 2 },
        STATECAPITALS: { CA: 0, TX: 0, NY: 0, FL: 0, MA: 0, GA: 0, AK: 1, HI: 1 },
    },
};

// Levels 0-4 from a ranking (items sorted best first): cuts are the
// cumulative counts of levels 0-3; then the overrides; then Easy is filled
// up to MIN_EASY from the best ranked of the harder levels.
export function levelsByProminence(items, cuts, overrides = {}) {
    items.forEach((it, i) => {
        let level = 4;
        for (let k = 0; k < cuts.length; ++k) if (i < cuts[k]) { level = k; break; }
        it.level = overrides[it.id] !== undefined ? overrides[it.id] : level;
    });
    ensureEasy(items);
}

// Easy holds at least MIN_EASY items (all of a smaller category): the best
// ranked of the others (items sorted best first) move up.
export function ensureEasy(items) {
    const want = Math.min(MIN_EASY, items.length);
    let easy = items.filter((it) => it.level === 0).length;
    let moved = false;
    for (const it of items) {
        if (easy >= want) break;
        if (it.level !== 0) { it.level = 0; ++easy; moved = true; }
    }
    // No level between Easy and the hardest one is left empty: the others
    // are spread again over levels 1-4 in their order.
    const rest = items.filter((it) => it.level > 0);
    const used = new Set(rest.map((it) => it.level));
    if (moved && rest.length && [1, 2, 3].some((l) => !used.has(l) && [...used].some((u) => u > l)))
        rest.forEach((it, i) => { it.level = 1 + Math.floor((i * Math.min(4, rest.length)) / rest.length); });
}

export function overridesFor(mapId, categoryId) {
    return (LEVEL_OVERRIDES[mapId] && LEVEL_OVERRIDES[mapId][categoryId]) || {};
}
