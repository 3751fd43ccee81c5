// SPDX-License-Identifier: GPL-3.0-or-later
// Portugal: the 18 districts of the mainland and the autonomous regions of
// the Azores and Madeira (inset boxes).
import * as d3 from 'd3-geo';
import { PORTUGAL_PHYSICAL } from './physical-countries.mjs';

const same = (name) => [name, name, name, name, name, name];

export const PORTUGAL = {
    physical: PORTUGAL_PHYSICAL, riverLevels: [1, 2, 3, 4],
    id: 'Portugal', file: '130_Portugal', iso: 'PT', W: 800,
    names: { en: 'Portugal', ga: 'An Phortaing\u00e9il', de: 'Portugal', fr: 'Portugal', es: 'Portugal', pt: 'Portugal' },
    projection: () => d3.geoTransverseMercator().rotate([8.1, -39.6]),
    frame: [[-13.8, 36.8], [-6.0, 36.8], [-13.8, 42.2], [-6.0, 42.2]],
    region: [-15, -4, 35.5, 43.5], gridStep: [1, 1],
    // Major cities: the seats of districts and municipalities (GeoNames
    // lists the parishes of Lisbon and Porto as places of their own).
    local: () => 'pt', cityMin: 20000, cities: 25, cityCodes: /^PPL(C|A|A2)$/,
    // Municipalities that GeoNames counts as one town (Felgueiras, Ponte de
    // Lima, Esposende, Marinha Grande) and suburbs of Lisbon and Porto
    // (Oeiras, Espinho).
    notCities: [2739693, 2736041, 2739848, 2265464, 2739868, 2266703],
    cityGa: { Lisbon: 'Liosp\u00f3in' },
    insets: [
        { units: ['20'], fit: [[-31.3, 36.9], [-24.9, 39.8]], projection: () => d3.geoMercator(), box: () => [12, 12, 320, 160] },
        { units: ['30'], fit: [[-17.3, 32.6], [-16.2, 33.15]], projection: () => d3.geoMercator(), box: () => [12, 184, 220, 130] },
    ],
    unitCategory: { id: 'DISTRICTS', names: { en: 'Districts and autonomous regions', ga: 'Ceantair agus r\u00e9igi\u00fain uathrialacha',
        de: 'Distrikte und autonome Regionen', fr: 'Districts et r\u00e9gions autonomes', es: 'Distritos y regiones aut\u00f3nomas',
        pt: 'Distritos e regi\u00f5es aut\u00f3nomas' } },
    capitalCategory: { id: 'DISTRICTCAPITALS', names: { en: 'District and regional capitals', ga: 'Pr\u00edomhbhailte ceantair agus r\u00e9igi\u00fain',
        de: 'Distrikt- und Regionalhauptst\u00e4dte', fr: 'Chefs-lieux de district et de r\u00e9gion', es: 'Capitales de distrito y de regi\u00f3n',
        pt: 'Capitais de distrito e de regi\u00e3o' } },
    units: {
        '01': { src: ['Aveiro'], names: same('Aveiro'), capital: 'Aveiro' },
        '02': { src: ['Beja'], names: same('Beja'), capital: 'Beja' },
        '03': { src: ['Braga'], names: same('Braga'), capital: 'Braga' },
        '04': { src: ['Bragan\u00e7a'], names: same('Bragan\u00e7a'), capital: 'Bragan\u00e7a' },
        '05': { src: ['Castelo Branco'], names: same('Castelo Branco'), capital: 'Castelo Branco' },
        '06': { src: ['Coimbra'], names: same('Coimbra'), capital: 'Coimbra' },
        '07': { src: ['\u00c9vora'], names: same('\u00c9vora'), capital: '\u00c9vora' },
        '08': { src: ['Faro'], names: same('Faro'), capital: 'Faro' },
        '09': { src: ['Guarda'], names: same('Guarda'), capital: 'Guarda' },
        '10': { src: ['Leiria'], names: same('Leiria'), capital: 'Leiria' },
        '11': { src: ['Lisboa'], names: ['Lisbon', 'Liosp\u00f3in', 'Lissabon', 'Lisbonne', 'Lisboa', 'Lisboa'], capital: 'Lisbon', match: ['Lisboa'] },
        '12': { src: ['Portalegre'], names: same('Portalegre'), capital: 'Portalegre' },
        '13': { src: ['Porto'], names: ['Porto', 'Porto', 'Porto', 'Porto', 'Oporto', 'Porto'], capital: 'Porto' },
        '14': { src: ['Santar\u00e9m'], names: same('Santar\u00e9m'), capital: 'Santar\u00e9m' },
        '15': { src: ['Set\u00fabal'], names: same('Set\u00fabal'), capital: 'Set\u00fabal' },
        '16': { src: ['Viana do Castelo'], names: same('Viana do Castelo'), capital: 'Viana do Castelo' },
        '17': { src: ['Vila Real'], names: same('Vila Real'), capital: 'Vila Real' },
        '18': { src: ['Viseu'], names: same('Viseu'), capital: 'Viseu' },
        '20': { src: ['Azores'], names: ['Azores', 'Na hAs\u00f3ir', 'Azoren', 'A\u00e7ores', 'Azores', 'A\u00e7ores'], capital: 'Ponta Delgada' },
        '30': { src: ['Madeira'], names: ['Madeira', 'Maid\u00e9ara', 'Madeira', 'Mad\u00e8re', 'Madeira', 'Madeira'], capital: 'Funchal' },
    },
};
