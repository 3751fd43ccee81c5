// Place names in the six languages of the game, from CLDR (countries,
// regions, subdivisions), the GeoNames catalogues (cities) and the hand
// tables of this generator. Portuguese is European Portuguese (pt_PT laid
// over pt); Irish names are capitalised as at the start of a sentence.
import fs from 'node:fs';
import path from 'node:path';

export const LANGS = ['en', 'ga', 'de', 'fr', 'es', 'pt'];
const CLDR = process.env.CLDR_DIR || '/usr/share/unicode/cldr/common';
const LOCALE_DIR = process.env.GEONAMES_LOCALE_DIR || '/usr/share/locale';

function unescapeXml(s) {
    return s.replace(/&(amp|lt|gt|quot|apos|#x[0-9a-fA-F]+|#[0-9]+);/g, (m, e) => {
        if (e === 'amp') return '&';
        if (e === 'lt') return '<';
        if (e === 'gt') return '>';
        if (e === 'quot') return '"';
        if (e === 'apos') return "'";
        if (e[1] === 'x') return String.fromCodePoint(parseInt(e.slice(2), 16));
        return String.fromCodePoint(parseInt(e.slice(1), 10));
    });
}

// Irish labels start with a capital letter ("an Ghearmáin" -> "An Ghearmáin").
export function capitaliseFirst(s) {
    return s ? s[0].toLocaleUpperCase('ga') + s.slice(1) : s;
}

function readCldrFile(file) {
    const p = path.join(CLDR, file);
    return fs.existsSync(p) ? fs.readFileSync(p, 'utf8') : '';
}

// Elements <TAG type="X" [alt="A"]>text</TAG> of one CLDR file, keyed X or X|A.
function cldrEntries(text, tag) {
    const out = new Map();
    const re = new RegExp(`<${tag} type="([^"]+)"((?: [a-z]+="[^"]*")*)>([^<]*)</${tag}>`, 'g');
    for (const m of text.matchAll(re)) {
        const alt = /alt="([^"]+)"/.exec(m[2]);
        out.set(alt ? `${m[1]}|${alt[1]}` : m[1], unescapeXml(m[3]));
    }
    return out;
}

function localeChain(lang) {
    return lang === 'pt' ? ['pt', 'pt_PT'] : [lang];
}

const territoryCache = new Map();
function territories(lang) {
    if (!territoryCache.has(lang)) {
        const merged = new Map();
        for (const loc of localeChain(lang))
            for (const [k, v] of cldrEntries(readCldrFile(`main/${loc}.xml`), 'territory'))
                merged.set(k, v);
        territoryCache.set(lang, merged);
    }
    return territoryCache.get(lang);
}

const subdivisionCache = new Map();
function subdivisions(lang) {
    if (!subdivisionCache.has(lang)) {
        const merged = new Map();
        for (const loc of localeChain(lang))
            for (const [k, v] of cldrEntries(readCldrFile(`subdivisions/${loc}.xml`), 'subdivision'))
                merged.set(k, v);
        subdivisionCache.set(lang, merged);
    }
    return subdivisionCache.get(lang);
}

function tidy(lang, s) {
    if (s === undefined || s === null || s === '') return undefined;
    s = s.replace(/\u2019/g, "'");
    if (lang === 'en') s = s.replace(/ & /g, ' and ');
    if (lang === 'ga') s = capitaliseFirst(s);
    return s;
}

// A territory (ISO 3166-1 alpha-2 or a UN M49 region code) in one language.
export function territoryName(code, lang, alt) {
    const t = territories(lang);
    return tidy(lang, (alt && t.get(`${code}|${alt}`)) || t.get(code));
}

export function subdivisionName(code, lang) {
    return tidy(lang, subdivisions(lang).get(code));
}

// Population and M49 containment from the supplemental data.
let supplemental;
function supplementalData() {
    if (!supplemental) {
        const text = readCldrFile('supplemental/supplementalData.xml');
        const population = new Map();
        for (const m of text.matchAll(/<territory type="([A-Z]{2})"[^>]*? population="([0-9]+)"/g))
            population.set(m[1], Number(m[2]));
        const groups = new Map();
        for (const m of text.matchAll(/<group type="([0-9A-Z]+)" contains="([^"]+)"(?: status="([a-z]+)")?/g)) {
            if (m[3] === 'deprecated' || m[3] === 'grouping') continue;
            const list = groups.get(m[1]) || [];
            list.push(...m[2].split(' '));
            groups.set(m[1], list);
        }
        supplemental = { population, groups };
    }
    return supplemental;
}

export function territoryPopulation(code) {
    return supplementalData().population.get(code) || 0;
}

// Every ISO code contained in an M49 region, recursively.
export function regionMembers(region) {
    const { groups } = supplementalData();
    const out = new Set();
    const walk = (g) => {
        for (const c of groups.get(g) || []) {
            if (/^[0-9]{3}$/.test(c)) walk(c);
            else if (/^[A-Z]{2}$/.test(c)) out.add(c);
        }
    };
    walk(region);
    return out;
}

// GNU gettext catalogue (.mo) as a Map msgid -> msgstr.
function readMo(file) {
    const out = new Map();
    if (!fs.existsSync(file)) return out;
    const b = fs.readFileSync(file);
    const le = b.readUInt32LE(0) === 0x950412de;
    const u32 = (o) => (le ? b.readUInt32LE(o) : b.readUInt32BE(o));
    const n = u32(8), origTab = u32(12), transTab = u32(16);
    for (let i = 0; i < n; ++i) {
        const ol = u32(origTab + i * 8), oo = u32(origTab + i * 8 + 4);
        const tl = u32(transTab + i * 8), to = u32(transTab + i * 8 + 4);
        const id = b.toString('utf8', oo, oo + ol);
        if (id) out.set(id, b.toString('utf8', to, to + tl));
    }
    return out;
}

const geonamesCache = new Map();
function geonames(lang) {
    if (!geonamesCache.has(lang)) {
        // pt: the catalogue of European Portuguese where there is one.
        const dirs = lang === 'pt' ? ['pt_PT', 'pt'] : [lang];
        const merged = new Map();
        for (const d of dirs.reverse())
            for (const [k, v] of readMo(path.join(LOCALE_DIR, d, 'LC_MESSAGES', 'geonames.mo'))) merged.set(k, v);
        geonamesCache.set(lang, merged);
    }
    return geonamesCache.get(lang);
}

// A GeoNames place by its id in one language, or undefined.
export function geonamesName(id, lang) {
    return tidy(lang, geonames(lang).get(String(id)));
}

// Names of every language from a hand table {en, ga, de, ...}; missing
// entries stay undefined (the caller records them as fallbacks).
export function fromTable(table) {
    const out = {};
    for (const l of LANGS) out[l] = table[l] === undefined ? undefined : tidy(l, table[l]);
    return out;
}

// The CLDR time-zone exemplar city whose zone is named after this English
// city name ("Europe/Vienna" for "Vienna"), in one language.
const exemplarCache = new Map();
export function exemplarCity(english, lang) {
    if (!exemplarCache.has(lang)) {
        const merged = new Map();
        for (const loc of localeChain(lang)) {
            const text = readCldrFile(`main/${loc}.xml`);
            for (const m of text.matchAll(/<zone type="([^"]+)">\s*<exemplarCity>([^<]+)<\/exemplarCity>/g))
                merged.set(m[1].split('/').pop().replace(/_/g, ' '), unescapeXml(m[2]));
        }
        exemplarCache.set(lang, merged);
    }
    return tidy(lang, exemplarCache.get(lang).get(english));
}
