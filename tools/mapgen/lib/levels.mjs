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
        CAPITALS: { GB: 0, FR: 0, DE: 0, IT: 0, ES: 0, JP: 0, IE: 0, EG: 0, US: 0, CN: 0, RU: 0, IN: 0, MX: 0, AR: 0 },
    },
    Europe: {
        COUNTRIES: { IE: 0, PT: 0, GR: 0, GB: 0, FR: 0, DE: 0, IT: 0, ES: 0, PL: 0, UA: 0, IS: 1, CH: 1, NL: 1, BE: 1,
            AT: 1, CZ: 1, DK: 1 },
        CAPITALS: { IE: 0, PT: 0, GR: 0, GB: 0, FR: 0, DE: 0, IT: 0, ES: 0, PL: 0, RU: 0, NL: 1, BE: 1, AT: 1, CH: 1 },
        // GeoNames ids: the great capitals and cities first, then the other
        // capitals and the best-known cities of the west; the large
        // provincial cities of Russia and Ukraine last.
        CITIES: {
            G2643743: 0, G2988507: 0, G2950159: 0, G3117735: 0, G3169070: 0, G524901: 0, G745044: 0, G3128760: 0,
            G264371: 0, G2759794: 0, G2267057: 0, G2761369: 0,
            G625144: 1, G683506: 1, G703448: 1, G3173435: 1, G2867714: 1, G2911298: 1, G3143244: 1, G658225: 1,
            G2995469: 1, G2925533: 1,
            G3186886: 2, G792680: 2, G727011: 2, G3172394: 2, G2886242: 2, G2509954: 2, G2655603: 2, G2510911: 2,
            G3094802: 2, G3165524: 2, G2747891: 2, G2648579: 2, G2996944: 2, G2643123: 2,
            G3191281: 3, G456172: 3, G3060972: 3, G785842: 3, G593116: 3, G2644210: 3, G706483: 3, G551487: 3,
            G2523920: 3, G3104324: 3, G2825297: 3,
            G786714: 4, G618426: 4, G520555: 4, G709717: 4, G501175: 4, G472757: 4, G499099: 4, G479561: 4, G709930: 4,
        },
    },
    Africa: { COUNTRIES: { EG: 0, ZA: 0, MA: 0, KE: 0, NG: 0 }, CAPITALS: { EG: 0, ZA: 0, KE: 0, NG: 1 } },
    Asia: { COUNTRIES: { JP: 0, TR: 0, SA: 0, KR: 1, IL: 1 }, CAPITALS: { JP: 0, CN: 0, IN: 0, TR: 1 } },
    NorthAmerica: { COUNTRIES: { US: 0, CA: 0, MX: 0, CU: 0, GL: 1, JM: 1, BS: 2 }, CAPITALS: { US: 0, CA: 0, MX: 0, CU: 0, JM: 1 } },
    Oceania: { COUNTRIES: { AU: 0, NZ: 0, PG: 0, FJ: 0 }, CAPITALS: { AU: 0, NZ: 0, PG: 0, FJ: 0 } },
    USA: {
        STATES: { CA: 0, TX: 0, FL: 0, NY: 0, AK: 0, HI: 0, WA: 1, DC: 2 },
        // The capitals a beginner knows (most of them large cities) first.
        STATECAPITALS: { CA: 0, TX: 0, MA: 0, GA: 0, AZ: 0, CO: 0, HI: 0, TN: 0, UT: 0, NY: 1, FL: 1, IL: 1, MN: 1,
            OH: 1, IN: 1, AK: 1 },
        // New York to Miami, the capital and the famous cities early.
        CITIES: { G5128581: 0, G5368361: 0, G4887398: 0, G4699066: 0, G5391959: 0, G4140963: 0, G4930956: 0,
            G4164138: 0, G5809844: 0, G5506956: 0, G4560349: 1, G5308655: 1, G4726206: 1, G5391811: 1, G4684888: 1,
            G4180439: 1, G4335045: 1, G4990729: 1, G5419384: 1, G5856195: 1, G5392171: 1, G5037649: 2, G4644585: 2 },
    },
    Ireland: {
        // County towns: the old cities a beginner knows are Easy; the others
        // by their population from level 1 on (county ids).
        TOWNS: { Dublin: 0, Cork: 0, Limerick: 0, Galway: 0, Waterford: 0, Kilkenny: 0, Wexford: 0, Sligo: 0 },
        // Cities by the name a pupil knows; the commuter towns of Belfast later.
        CITIES: { G2964574: 0, G2655984: 0, G2965140: 0, G2962943: 0, G2964180: 0, G2643736: 0, G2960992: 0,
            G2963398: 0, G2644411: 1, G2656396: 2, G2653680: 3, G2965529: 4 },
    },
    Germany: {
        STATES: { BY: 0, BW: 0, NW: 0, NI: 0, BE: 0, HH: 0, SN: 0, HE: 0, RP: 1, BB: 1, SH: 1, MV: 1, TH: 2, ST: 2,
            HB: 2, SL: 3 },
        STATECAPITALS: { BE: 0, HH: 0, BY: 0, BW: 0, SN: 0, NW: 0, NI: 0, HB: 0, HE: 2 },
    },
    France: {
        // Metropolitan regions that every pupil meets first (Corsica and
        // the old provinces), the overseas regions later.
        REGIONS: { IDF: 0, BRE: 0, NOR: 0, PAC: 0, COR: 0, ARA: 0, NAQ: 0, OCC: 0, HDF: 1, GES: 1, PDL: 1, BFC: 1,
            CVL: 1, LRE: 2, GUF: 2, GUA: 3, MTQ: 3, MAY: 4 },
        REGIONCAPITALS: { IDF: 0, ARA: 0, PAC: 0, NAQ: 0, OCC: 0, HDF: 0, GES: 0, BRE: 0, PDL: 1, COR: 1, LRE: 3 },
    },
    Spain: {
        COMMUNITIES: { AN: 0, CT: 0, MD: 0, VC: 0, GA: 0, CN: 0, IB: 0, PV: 0, CL: 1, CM: 1, AR: 1, EX: 1, AS: 1,
            MC: 2, NC: 2, CB: 2, RI: 3, CE: 3, ML: 3 },
        COMMUNITYCAPITALS: { MD: 0, CT: 0, AN: 0, VC: 0, AR: 0, GA: 0, IB: 0, CN: 0, MC: 1, PV: 1, CL: 1, EX: 2,
            CM: 2 },
    },
    Portugal: {
        DISTRICTS: { 11: 0, 13: 0, 30: 0, 20: 0, '08': 0, '06': 0, '03': 0, 15: 0, '01': 1, 14: 1, '07': 1, 10: 1,
            '02': 2, 18: 2 },
        DISTRICTCAPITALS: { 11: 0, 13: 0, 30: 0, 20: 0, '08': 0, '06': 0, '03': 0, 15: 0, '01': 1, '07': 1, 10: 1,
            14: 2, '02': 2, 18: 2 },
    },
    Brazil: {
        STATES: { DF: 1 },
        STATECAPITALS: { DF: 0 },
    },
    Canada: {
        PROVINCECAPITALS: { BC: 0, AB: 0, SK: 0, MB: 0, ON: 0, QC: 0, NS: 0, NL: 0, NT: 1, NU: 2, YT: 2, NB: 2, PE: 2 },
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
