// SPDX-License-Identifier: GPL-3.0-or-later
// Germany: the 16 Länder with their capitals.
import * as d3 from 'd3-geo';
import { GERMANY_PHYSICAL } from './physical-countries.mjs';

export const GERMANY = {
    physical: GERMANY_PHYSICAL, lakeMin: 40,
    id: 'Germany', file: '100_Germany', iso: 'DE', W: 1000,
    names: { en: 'Germany', ga: 'An Ghearm\u00e1in', de: 'Deutschland', fr: 'Allemagne', es: 'Alemania', pt: 'Alemanha' },
    projection: () => d3.geoConicConformal().rotate([-10.5, 0]).parallels([48.5, 53.5]),
    frame: [[5.6, 47.2], [15.2, 47.2], [5.6, 55.1], [15.2, 55.1]],
    region: [3, 18, 45, 57], gridStep: [2, 2],
    local: () => 'de',
    cityGa: { Berlin: 'Beirl\u00edn' },
    unitCategory: { id: 'STATES', names: { en: 'States', ga: 'St\u00e1it', de: 'L\u00e4nder', fr: 'L\u00e4nder',
        es: 'Estados federados', pt: 'Estados federados' } },
    capitalCategory: { id: 'STATECAPITALS', names: { en: 'State capitals', ga: 'Pr\u00edomhchathracha st\u00e1it',
        de: 'Landeshauptst\u00e4dte', fr: 'Capitales des L\u00e4nder', es: 'Capitales de los estados',
        pt: 'Capitais dos estados' } },
    units: {
        BW: { src: ['Baden-W\u00fcrttemberg'], names: ['Baden-W\u00fcrttemberg', 'Baden-W\u00fcrttemberg', 'Baden-W\u00fcrttemberg', 'Bade-Wurtemberg', 'Baden-Wurtemberg', 'Baden-W\u00fcrttemberg'], capital: 'Stuttgart' },
        BY: { src: ['Bayern'], names: ['Bavaria', 'An Bhav\u00e1ir', 'Bayern', 'Bavi\u00e8re', 'Baviera', 'Baviera'], capital: 'Munich', match: ['M\u00fcnchen'] },
        BE: { src: ['Berlin'], names: ['Berlin', 'Beirl\u00edn', 'Berlin', 'Berlin', 'Berl\u00edn', 'Berlim'], capital: 'Berlin' },
        BB: { src: ['Brandenburg'], names: ['Brandenburg', 'Brandenburg', 'Brandenburg', 'Brandebourg', 'Brandeburgo', 'Brandemburgo'], capital: 'Potsdam' },
        HB: { src: ['Bremen'], names: ['Bremen', 'Bremen', 'Bremen', 'Br\u00eame', 'Bremen', 'Bremen'], capital: 'Bremen' },
        HH: { src: ['Hamburg'], names: ['Hamburg', 'Hamburg', 'Hamburg', 'Hambourg', 'Hamburgo', 'Hamburgo'], capital: 'Hamburg' },
        HE: { src: ['Hessen'], names: ['Hesse', 'Hessen', 'Hessen', 'Hesse', 'Hesse', 'Hesse'], capital: 'Wiesbaden' },
        MV: { src: ['Mecklenburg-Vorpommern'], names: ['Mecklenburg-Western Pomerania', 'Mecklenburg-Vorpommern', 'Mecklenburg-Vorpommern',
            'Mecklembourg-Pom\u00e9ranie-Occidentale', 'Mecklemburgo-Pomerania Occidental', 'Meclemburgo-Pomer\u00e2nia Ocidental'], capital: 'Schwerin' },
        NI: { src: ['Niedersachsen'], names: ['Lower Saxony', 'An tSacsain \u00cdochtarach', 'Niedersachsen', 'Basse-Saxe', 'Baja Sajonia', 'Baixa Sax\u00f3nia'], capital: 'Hanover', match: ['Hannover'] },
        NW: { src: ['Nordrhein-Westfalen'], names: ['North Rhine-Westphalia', 'Tuaisceart na R\u00e9ine agus an Viostf\u00e1il', 'Nordrhein-Westfalen', 'Rh\u00e9nanie-du-Nord-Westphalie',
            'Renania del Norte-Westfalia', 'Ren\u00e2nia do Norte-Vestef\u00e1lia'], capital: 'D\u00fcsseldorf' },
        RP: { src: ['Rheinland-Pfalz'], names: ['Rhineland-Palatinate', 'T\u00edr na R\u00e9ine agus an Phalait\u00edneacht', 'Rheinland-Pfalz', 'Rh\u00e9nanie-Palatinat', 'Renania-Palatinado', 'Ren\u00e2nia-Palatinado'], capital: 'Mainz' },
        SL: { src: ['Saarland'], names: ['Saarland', 'An tS\u00e1rlainn', 'Saarland', 'Sarre', 'Sarre', 'Sarre'], capital: 'Saarbr\u00fccken' },
        SN: { src: ['Sachsen'], names: ['Saxony', 'An tSacsain', 'Sachsen', 'Saxe', 'Sajonia', 'Sax\u00f3nia'], capital: 'Dresden' },
        ST: { src: ['Sachsen-Anhalt'], names: ['Saxony-Anhalt', 'An tSacsain-Anhalt', 'Sachsen-Anhalt', 'Saxe-Anhalt', 'Sajonia-Anhalt', 'Sax\u00f3nia-Anhalt'], capital: 'Magdeburg' },
        SH: { src: ['Schleswig-Holstein'], names: ['Schleswig-Holstein', 'Schleswig-Holstein', 'Schleswig-Holstein', 'Schleswig-Holstein', 'Schleswig-Holstein', 'Schleswig-Holstein'], capital: 'Kiel' },
        TH: { src: ['Th\u00fcringen'], names: ['Thuringia', 'Th\u00fcringen', 'Th\u00fcringen', 'Thuringe', 'Turingia', 'Tur\u00edngia'], capital: 'Erfurt' },
    },
};
