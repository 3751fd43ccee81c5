// SPDX-License-Identifier: GPL-3.0-or-later
// Spain: the 17 autonomous communities (merged from the source's
// provinces) and the autonomous cities of Ceuta and Melilla; the Canary
// Islands in an inset box.
import * as d3 from 'd3-geo';
import { SPAIN_PHYSICAL } from './physical-countries.mjs';
import { LANGS, territoryName } from '../names.mjs';

export const SPAIN = {
    physical: SPAIN_PHYSICAL,
    id: 'Spain', file: '120_Spain', iso: 'ES', W: 1000,
    names: { en: 'Spain', ga: 'An Sp\u00e1inn', de: 'Spanien', fr: 'Espagne', es: 'Espa\u00f1a', pt: 'Espanha' },
    projection: () => d3.geoConicConformal().rotate([3.5, 0]).parallels([37, 42]),
    frame: [[-9.4, 35.1], [4.4, 35.1], [-9.4, 43.9], [4.4, 43.9]],
    region: [-11, 6, 34, 45.5], gridStep: [2, 2],
    local: () => 'es', cities: 36, // the seats of its provinces as well as its largest cities
    cityGa: { Madrid: 'Maidrid' },
    notCities: [3116025], // Mostoles, a suburb of Madrid
    cityRenames: { 3110044: { en: 'San Sebasti\u00e1n', de: 'San Sebasti\u00e1n' }, 2519752: { en: 'Castell\u00f3n de la Plana' } },
    insets: [{ units: ['CN'], fit: [[-18.2, 27.6], [-13.4, 29.45]], projection: () => d3.geoMercator(),
        box: (W, H) => [12, H - 132, 240, 120] }],
    unitCategory: { id: 'COMMUNITIES', names: { en: 'Autonomous communities and cities', ga: 'Comhphobail agus cathracha uathrialacha',
        de: 'Autonome Gemeinschaften und St\u00e4dte', fr: 'Communaut\u00e9s et villes autonomes', es: 'Comunidades y ciudades aut\u00f3nomas',
        pt: 'Comunidades e cidades aut\u00f3nomas' } },
    capitalCategory: { id: 'COMMUNITYCAPITALS', names: { en: 'Regional capitals', ga: 'Pr\u00edomhchathracha r\u00e9igi\u00fain',
        de: 'Regionalhauptst\u00e4dte', fr: 'Capitales r\u00e9gionales', es: 'Capitales auton\u00f3micas', pt: 'Capitais regionais' } },
    units: {
        AN: { src: ['Almer\u00eda', 'C\u00e1diz', 'C\u00f3rdoba', 'Granada', 'Huelva', 'Ja\u00e9n', 'M\u00e1laga', 'Sevilla'],
            names: ['Andalusia', 'An Andal\u00fais', 'Andalusien', 'Andalousie', 'Andaluc\u00eda', 'Andaluzia'], capital: 'Seville', match: ['Sevilla'] },
        AR: { src: ['Huesca', 'Teruel', 'Zaragoza'], names: ['Aragon', 'An Arag\u00f3in', 'Aragonien', 'Aragon', 'Arag\u00f3n', 'Arag\u00e3o'], capital: 'Zaragoza' },
        AS: { src: ['Asturias'], names: ['Asturias', 'Asturias', 'Asturien', 'Asturies', 'Asturias', 'Ast\u00farias'], capital: 'Oviedo' },
        IB: { src: ['Baleares'], names: ['Balearic Islands', 'Na hOile\u00e1in Bhail\u00e9aracha', 'Balearen', '\u00celes Bal\u00e9ares', 'Islas Baleares', 'Ilhas Baleares'],
            capital: 'Palma', match: ['Palma de Mallorca'] },
        CN: { src: ['Las Palmas', 'Santa Cruz de Tenerife'], names: LANGS.map((l) => territoryName('IC', l)), capital: 'Santa Cruz de Tenerife' },
        CB: { src: ['Cantabria'], names: ['Cantabria', 'Cantabria', 'Kantabrien', 'Cantabrie', 'Cantabria', 'Cant\u00e1bria'], capital: 'Santander' },
        CL: { src: ['\u00c1vila', 'Burgos', 'Le\u00f3n', 'Palencia', 'Salamanca', 'Segovia', 'Soria', 'Valladolid', 'Zamora'],
            names: ['Castile and Le\u00f3n', 'Castilla y Le\u00f3n', 'Kastilien und Le\u00f3n', 'Castille-et-Le\u00f3n', 'Castilla y Le\u00f3n', 'Castela e Le\u00e3o'], capital: 'Valladolid' },
        CM: { src: ['Albacete', 'Ciudad Real', 'Cuenca', 'Guadalajara', 'Toledo'],
            names: ['Castilla-La Mancha', 'Castilla-La Mancha', 'Kastilien-La Mancha', 'Castille-La Manche', 'Castilla-La Mancha', 'Castela-Mancha'], capital: 'Toledo' },
        CT: { src: ['Barcelona', 'Gerona', 'L\u00e9rida', 'Tarragona'], names: ['Catalonia', 'An Chatal\u00f3in', 'Katalonien', 'Catalogne', 'Catalu\u00f1a', 'Catalunha'], capital: 'Barcelona' },
        EX: { src: ['Badajoz', 'C\u00e1ceres'], names: ['Extremadura', 'Extremadura', 'Extremadura', 'Estr\u00e9madure', 'Extremadura', 'Estremadura'], capital: 'M\u00e9rida' },
        GA: { src: ['La Coru\u00f1a', 'Lugo', 'Orense', 'Pontevedra'], names: ['Galicia', 'An Ghail\u00eds', 'Galicien', 'Galice', 'Galicia', 'Galiza'], capital: 'Santiago de Compostela' },
        RI: { src: ['La Rioja'], names: ['La Rioja', 'La Rioja', 'La Rioja', 'La Rioja', 'La Rioja', 'La Rioja'], capital: 'Logro\u00f1o' },
        MD: { src: ['Madrid'], names: ['Community of Madrid', 'Comhphobal Mhaidrid', 'Autonome Gemeinschaft Madrid', 'Communaut\u00e9 de Madrid', 'Comunidad de Madrid', 'Comunidade de Madrid'],
            abbr: { en: 'Madrid', ga: 'Maidrid', de: 'Madrid', fr: 'Madrid', es: 'Madrid', pt: 'Madrid' }, capital: 'Madrid' },
        MC: { src: ['Murcia'], names: ['Region of Murcia', 'Regi\u00f3n de Murcia', 'Region Murcia', 'R\u00e9gion de Murcie', 'Regi\u00f3n de Murcia', 'Regi\u00e3o de M\u00farcia'],
            abbr: { en: 'Murcia', ga: 'Murcia', de: 'Murcia', fr: 'Murcie', es: 'Murcia', pt: 'M\u00farcia' }, capital: 'Murcia' },
        NC: { src: ['Navarra'], names: ['Navarre', 'Navarra', 'Navarra', 'Navarre', 'Navarra', 'Navarra'], capital: 'Pamplona' },
        PV: { src: ['\u00c1lava', 'Bizkaia', 'Gipuzkoa'], names: ['Basque Country', 'T\u00edr na mBascach', 'Baskenland', 'Pays basque', 'Pa\u00eds Vasco', 'Pa\u00eds Basco'],
            capital: 'Vitoria-Gasteiz', match: ['Gasteiz / Vitoria'] },
        VC: { src: ['Alicante', 'Castell\u00f3n', 'Valencia'], names: ['Valencian Community', 'Comhphobal Valencia', 'Valencianische Gemeinschaft', 'Communaut\u00e9 valencienne',
            'Comunidad Valenciana', 'Comunidade Valenciana'], abbr: { en: 'Valencia', ga: 'Valencia', de: 'Valencia', fr: 'Valence', es: 'Valencia', pt: 'Val\u00eancia' }, capital: 'Valencia' },
        CE: { src: ['Ceuta'], names: ['Ceuta', 'Ceuta', 'Ceuta', 'Ceuta', 'Ceuta', 'Ceuta'], capital: 'Ceuta' },
        ML: { src: ['Melilla'], names: ['Melilla', 'Melilla', 'Melilla', 'Melilla', 'Melilla', 'Melilla'], capital: 'Melilla' },
    },
};
