// SPDX-License-Identifier: GPL-3.0-or-later
// Canada: the 10 provinces and the 3 territories.
import * as d3 from 'd3-geo';
import { CANADA_PHYSICAL } from './physical-countries.mjs';

export const CANADA = {
    physical: CANADA_PHYSICAL,
    id: 'Canada', file: '150_Canada', iso: 'CA', W: 1200,
    names: { en: 'Canada', ga: 'Ceanada', de: 'Kanada', fr: 'Canada', es: 'Canad\u00e1', pt: 'Canad\u00e1' },
    projection: () => d3.geoConicConformal().rotate([96, 0]).parallels([49, 77]),
    frame: [[-82.5, 40.6], [-67, 44.4], [-52.6, 46.6], [-55, 52], [-64, 60.3], [-123.3, 48.2], [-133, 54], [-141, 60], [-141, 69.6],
        [-120, 77], [-75, 83.1], [-62, 82]],
    region: [-145, -50, 40, 84], gridStep: [10, 10], lakeMin: 400,
    local: (code) => (code === 'QC' ? 'fr' : 'en'),
    cityRenames: { 6325494: { en: 'Quebec City' } },
    unitCategory: { id: 'PROVINCES', names: { en: 'Provinces and territories', ga: 'C\u00faig\u00ed agus cr\u00edocha',
        de: 'Provinzen und Territorien', fr: 'Provinces et territoires', es: 'Provincias y territorios', pt: 'Prov\u00edncias e territ\u00f3rios' } },
    capitalCategory: { id: 'PROVINCECAPITALS', names: { en: 'Provincial and territorial capitals', ga: 'Pr\u00edomhchathracha c\u00faige agus cr\u00edche',
        de: 'Hauptst\u00e4dte der Provinzen und Territorien', fr: 'Capitales provinciales et territoriales',
        es: 'Capitales provinciales y territoriales', pt: 'Capitais provinciais e territoriais' } },
    units: {
        AB: { src: ['Alberta'], names: ['Alberta', 'Alberta', 'Alberta', 'Alberta', 'Alberta', 'Alberta'], capital: 'Edmonton' },
        BC: { src: ['British Columbia'], names: ['British Columbia', 'An Chol\u00f3im Bhriotanach', 'Britisch-Kolumbien', 'Colombie-Britannique', 'Columbia Brit\u00e1nica', 'Col\u00fambia Brit\u00e2nica'], capital: 'Victoria' },
        MB: { src: ['Manitoba'], names: ['Manitoba', 'Manitoba', 'Manitoba', 'Manitoba', 'Manitoba', 'Manitoba'], capital: 'Winnipeg' },
        NB: { src: ['New Brunswick'], names: ['New Brunswick', 'New Brunswick', 'New Brunswick', 'Nouveau-Brunswick', 'Nuevo Brunswick', 'Novo Brunswick'], capital: 'Fredericton' },
        NL: { src: ['Newfoundland and Labrador'], names: ['Newfoundland and Labrador', 'Talamh an \u00c9isc agus Labradar', 'Neufundland und Labrador',
            'Terre-Neuve-et-Labrador', 'Terranova y Labrador', 'Terra Nova e Labrador'], capital: "St. John's" },
        NS: { src: ['Nova Scotia'], names: ['Nova Scotia', 'Albain Nua', 'Nova Scotia', 'Nouvelle-\u00c9cosse', 'Nueva Escocia', 'Nova Esc\u00f3cia'], capital: 'Halifax' },
        ON: { src: ['Ontario'], names: ['Ontario', 'Ontario', 'Ontario', 'Ontario', 'Ontario', 'Ont\u00e1rio'], capital: 'Toronto' },
        PE: { src: ['Prince Edward Island'], names: ['Prince Edward Island', 'Oile\u00e1n Phrionsa \u00c9adbhard', 'Prinz-Edward-Insel', '\u00cele-du-Prince-\u00c9douard',
            'Isla del Pr\u00edncipe Eduardo', 'Ilha do Pr\u00edncipe Eduardo'], abbr: { en: 'PEI', ga: 'PEI', de: 'PEI', fr: '\u00cePE', es: 'IPE', pt: 'IPE' }, capital: 'Charlottetown' },
        QC: { src: ['Qu\u00e9bec'], names: ['Quebec', 'Qu\u00e9bec', 'Qu\u00e9bec', 'Qu\u00e9bec', 'Quebec', 'Quebeque'], capital: 'Quebec City', match: ['Qu\u00e9bec', 'Quebec'] },
        SK: { src: ['Saskatchewan'], names: ['Saskatchewan', 'Saskatchewan', 'Saskatchewan', 'Saskatchewan', 'Saskatchewan', 'Saskatchewan'], capital: 'Regina' },
        NT: { src: ['Northwest Territories'], names: ['Northwest Territories', 'Cr\u00edocha an Iarthuaiscirt', 'Nordwest-Territorien', 'Territoires du Nord-Ouest',
            'Territorios del Noroeste', 'Territ\u00f3rios do Noroeste'], capital: 'Yellowknife' },
        NU: { src: ['Nunavut'], names: ['Nunavut', 'Nunavut', 'Nunavut', 'Nunavut', 'Nunavut', 'Nunavut'], capital: 'Iqaluit' },
        YT: { src: ['Yukon'], names: ['Yukon', 'Yukon', 'Yukon', 'Yukon', 'Yuk\u00f3n', 'Yukon'], capital: 'Whitehorse' },
    },
};
