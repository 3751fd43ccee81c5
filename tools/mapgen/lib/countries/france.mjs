// SPDX-License-Identifier: GPL-3.0-or-later
// France: the 13 regions of metropolitan France (merged from the source's
// departments) and the 5 overseas regions in inset boxes.
import * as d3 from 'd3-geo';
import { FRANCE_PHYSICAL } from './physical-countries.mjs';
import { LANGS, territoryName } from '../names.mjs';

const overseas = (cldr) => LANGS.map((l) => territoryName(cldr, l));
const inset = (i, units, fit) => ({
    units, fit, projection: () => d3.geoMercator(), box: () => [12, 12 + i * 122, 130, 112],
});

export const FRANCE = {
    physical: FRANCE_PHYSICAL,
    id: 'France', file: '110_France', iso: 'FR', cityCountries: ['FR', 'GP', 'MQ', 'GF', 'RE', 'YT'], W: 1000,
    names: { en: 'France', ga: 'An Fhrainc', de: 'Frankreich', fr: 'France', es: 'Francia', pt: 'Fran\u00e7a' },
    projection: () => d3.geoConicConformal().rotate([-3, 0]).parallels([44, 49]),
    frame: [[-9.5, 41.3], [9.6, 41.3], [-9.5, 51.1], [9.6, 51.1]],
    region: [-11, 12, 40, 53], gridStep: [2, 2],
    local: () => 'fr',
    cityGa: { Paris: 'P\u00e1ras' },
    notCities: [8533870], // Saint-Quentin-en-Yvelines, a community of towns
    insets: [
        inset(0, ['GUA'], [[-61.85, 15.83], [-60.99, 16.52]]),
        inset(1, ['MTQ'], [[-61.24, 14.38], [-60.8, 14.89]]),
        inset(2, ['GUF'], [[-54.62, 2.1], [-51.6, 5.78]]),
        inset(3, ['LRE'], [[55.2, -21.4], [55.85, -20.86]]),
        inset(4, ['MAY'], [[44.98, -13.02], [45.32, -12.63]]),
    ],
    unitCategory: { id: 'REGIONS', names: { en: 'Regions', ga: 'R\u00e9igi\u00fain', de: 'Regionen', fr: 'R\u00e9gions',
        es: 'Regiones', pt: 'Regi\u00f5es' } },
    capitalCategory: { id: 'REGIONCAPITALS', names: { en: 'Regional capitals', ga: 'Pr\u00edomhchathracha r\u00e9igi\u00fain',
        de: 'Regionalhauptst\u00e4dte', fr: 'Chefs-lieux de r\u00e9gion', es: 'Capitales regionales', pt: 'Capitais regionais' } },
    units: {
        ARA: { src: ['Ain', 'Allier', 'Ard\u00e8che', 'Cantal', 'Dr\u00f4me', 'Is\u00e8re', 'Loire', 'Haute-Loire', 'Puy-de-D\u00f4me', 'Rh\u00f4ne', 'Savoie', 'Haute-Savoie'],
            names: ['Auvergne-Rh\u00f4ne-Alpes', 'Auvergne-Rh\u00f4ne-Alpes', 'Auvergne-Rh\u00f4ne-Alpes', 'Auvergne-Rh\u00f4ne-Alpes', 'Auvernia-R\u00f3dano-Alpes', 'Auv\u00e9rnia-R\u00f3dano-Alpes'], capital: 'Lyon' },
        BFC: { src: ["C\u00f4te-d'Or", 'Doubs', 'Jura', 'Ni\u00e8vre', 'Haute-Sa\u00f4ne', 'Sa\u00f4ne-et-Loire', 'Yonne', 'Territoire de Belfort'],
            names: ['Bourgogne-Franche-Comt\u00e9', 'Bourgogne-Franche-Comt\u00e9', 'Bourgogne-Franche-Comt\u00e9', 'Bourgogne-Franche-Comt\u00e9', 'Borgo\u00f1a-Franco Condado', 'Borgonha-Franco-Condado'], capital: 'Dijon' },
        BRE: { src: ["C\u00f4tes-d'Armor", 'Finist\u00e8re', 'Ille-et-Vilaine', 'Morbihan'],
            names: ['Brittany', 'An Bhriot\u00e1in', 'Bretagne', 'Bretagne', 'Breta\u00f1a', 'Bretanha'], capital: 'Rennes' },
        CVL: { src: ['Cher', 'Eure-et-Loir', 'Indre', 'Indre-et-Loire', 'Loir-et-Cher', 'Loiret'],
            names: ['Centre-Val de Loire', 'Centre-Val de Loire', 'Centre-Val de Loire', 'Centre-Val de Loire', 'Centro-Valle de Loira', 'Centro-Vale do Loire'], capital: 'Orl\u00e9ans' },
        COR: { src: ['Haute-Corse', 'Corse-du-Sud'], names: ['Corsica', 'An Chorsaic', 'Korsika', 'Corse', 'C\u00f3rcega', 'C\u00f3rsega'], capital: 'Ajaccio' },
        GES: { src: ['Ardennes', 'Aube', 'Marne', 'Haute-Marne', 'Meurthe-et-Moselle', 'Meuse', 'Moselle', 'Bas-Rhin', 'Haute-Rhin', 'Vosges'],
            names: ['Grand Est', 'Grand Est', 'Grand Est', 'Grand Est', 'Gran Este', 'Grande Leste'], capital: 'Strasbourg' },
        HDF: { src: ['Aisne', 'Nord', 'Oise', 'Pas-de-Calais', 'Somme'],
            names: ['Hauts-de-France', 'Hauts-de-France', 'Hauts-de-France', 'Hauts-de-France', 'Altos de Francia', 'Altos de Fran\u00e7a'], capital: 'Lille' },
        IDF: { src: ['Paris', 'Seien-et-Marne', 'Yvelines', 'Essonne', 'Hauts-de-Seine', 'Seine-Saint-Denis', 'Val-de-Marne', "Val-d'Oise"],
            names: ['\u00cele-de-France', '\u00cele-de-France', '\u00cele-de-France', '\u00cele-de-France', 'Isla de Francia', 'Ilha de Fran\u00e7a'], capital: 'Paris' },
        NOR: { src: ['Calvados', 'Eure', 'Manche', 'Orne', 'Seine-Maritime'], names: ['Normandy', 'An Normainn', 'Normandie', 'Normandie', 'Normand\u00eda', 'Normandia'], capital: 'Rouen' },
        NAQ: { src: ['Charente', 'Charente-Maritime', 'Corr\u00e8ze', 'Creuse', 'Dordogne', 'Gironde', 'Landes', 'Lot-et-Garonne', 'Pyr\u00e9n\u00e9es-Atlantiques', 'Deux-S\u00e8vres', 'Vienne', 'Haute-Vienne'],
            names: ['Nouvelle-Aquitaine', 'Nouvelle-Aquitaine', 'Nouvelle-Aquitaine', 'Nouvelle-Aquitaine', 'Nueva Aquitania', 'Nova Aquit\u00e2nia'], capital: 'Bordeaux' },
        OCC: { src: ['Ari\u00e8ge', 'Aude', 'Aveyron', 'Gard', 'Haute-Garonne', 'Gers', 'H\u00e9rault', 'Lot', 'Loz\u00e8re', 'Hautes-Pyr\u00e9n\u00e9es', 'Pyr\u00e9n\u00e9es-Orientales', 'Tarn', 'Tarn-et-Garonne'],
            names: ['Occitania', 'Occitanie', 'Okzitanien', 'Occitanie', 'Occitania', 'Occit\u00e2nia'], capital: 'Toulouse' },
        PDL: { src: ['Loire-Atlantique', 'Maine-et-Loire', 'Mayenne', 'Sarthe', 'Vend\u00e9e'],
            names: ['Pays de la Loire', 'Pays de la Loire', 'Pays de la Loire', 'Pays de la Loire', 'Pa\u00eds del Loira', 'Pa\u00eds do Loire'], capital: 'Nantes' },
        PAC: { src: ['Alpes-de-Haute-Provence', 'Hautes-Alpes', 'Alpes-Maritimes', 'Bouches-du-Rh\u00f4ne', 'Var', 'Vaucluse'],
            names: ["Provence-Alpes-C\u00f4te d'Azur", "Provence-Alpes-C\u00f4te d'Azur", "Provence-Alpes-C\u00f4te d'Azur", "Provence-Alpes-C\u00f4te d'Azur", 'Provenza-Alpes-Costa Azul', 'Proven\u00e7a-Alpes-Costa Azul'],
            abbr: { en: 'Provence', ga: 'Provence', de: 'Provence', fr: 'Provence', es: 'Provenza', pt: 'Proven\u00e7a' }, capital: 'Marseille' },
        GUA: { src: ['Guadeloupe'], names: overseas('GP'), capital: 'Basse-Terre' },
        MTQ: { src: ['Martinique'], names: overseas('MQ'), capital: 'Fort-de-France' },
        GUF: { src: ['Guyane fran\u00e7aise'], names: overseas('GF'), capital: 'Cayenne' },
        LRE: { src: ['La R\u00e9union'], names: overseas('RE'), capital: 'Saint-Denis' },
        MAY: { src: ['Mayotte'], names: overseas('YT'), capital: 'Mamoudzou' },
    },
};
