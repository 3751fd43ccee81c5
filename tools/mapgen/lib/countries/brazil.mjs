// SPDX-License-Identifier: GPL-3.0-or-later
// Brazil: the 26 states and the Federal District.
import * as d3 from 'd3-geo';
import { BRAZIL_PHYSICAL } from './physical-countries.mjs';

// Portuguese names, used in every language but where one has its own.
const pt = (name, own = {}) => ['en', 'ga', 'de', 'fr', 'es', 'pt'].map((l) => own[l] || name);

export const BRAZIL = {
    physical: BRAZIL_PHYSICAL,
    id: 'Brazil', file: '140_Brazil', iso: 'BR', W: 1000,
    names: { en: 'Brazil', ga: 'An Bhrasa\u00edl', de: 'Brasilien', fr: 'Br\u00e9sil', es: 'Brasil', pt: 'Brasil' },
    projection: () => d3.geoConicEqualArea().rotate([54, 0]).parallels([-2, -22]),
    frame: [[-74, -34], [-34.7, -34], [-74, 5.3], [-34.7, 5.3]],
    region: [-80, -30, -36, 8], gridStep: [5, 5],
    local: () => 'pt', cityMin: 150000,
    // The Federal District, too small for its square, magnified in the sea.
    insets: [{ units: ['DF'], magnified: true, fit: [[-48.5, -16.2], [-47.1, -15.35]], projection: () => d3.geoMercator(),
        box: (W, H) => [W - 124, Math.round(H * 0.482), 112, 92] }],
    unitCategory: { id: 'STATES', names: { en: 'States', ga: 'St\u00e1it', de: 'Bundesstaaten', fr: '\u00c9tats', es: 'Estados', pt: 'Estados' } },
    capitalCategory: { id: 'STATECAPITALS', names: { en: 'State capitals', ga: 'Pr\u00edomhchathracha st\u00e1it',
        de: 'Hauptst\u00e4dte der Bundesstaaten', fr: 'Capitales des \u00c9tats', es: 'Capitales de los estados', pt: 'Capitais dos estados' } },
    units: {
        AC: { src: ['Acre'], names: pt('Acre'), capital: 'Rio Branco' },
        AL: { src: ['Alagoas'], names: pt('Alagoas'), capital: 'Macei\u00f3' },
        AP: { src: ['Amap\u00e1'], names: pt('Amap\u00e1'), capital: 'Macap\u00e1' },
        AM: { src: ['Amazonas'], names: pt('Amazonas'), capital: 'Manaus' },
        BA: { src: ['Bahia'], names: pt('Bahia', { es: 'Bah\u00eda' }), capital: 'Salvador' },
        CE: { src: ['Cear\u00e1'], names: pt('Cear\u00e1'), capital: 'Fortaleza' },
        DF: { src: ['Distrito Federal'], names: pt('Distrito Federal', { en: 'Federal District', de: 'Bundesdistrikt', fr: 'District f\u00e9d\u00e9ral' }),
            abbr: { en: 'DF', ga: 'DF', de: 'DF', fr: 'DF', es: 'DF', pt: 'DF' }, capital: 'Bras\u00edlia' },
        ES: { src: ['Esp\u00edrito Santo'], names: pt('Esp\u00edrito Santo'), capital: 'Vit\u00f3ria' },
        GO: { src: ['Goi\u00e1s'], names: pt('Goi\u00e1s'), capital: 'Goi\u00e2nia' },
        MA: { src: ['Maranh\u00e3o'], names: pt('Maranh\u00e3o'), capital: 'S\u00e3o Lu\u00eds' },
        MT: { src: ['Mato Grosso'], names: pt('Mato Grosso'), capital: 'Cuiab\u00e1' },
        MS: { src: ['Mato Grosso do Sul'], names: pt('Mato Grosso do Sul', { es: 'Mato Grosso del Sur' }), capital: 'Campo Grande' },
        MG: { src: ['Minas Gerais'], names: pt('Minas Gerais'), capital: 'Belo Horizonte' },
        PA: { src: ['Par\u00e1'], names: pt('Par\u00e1'), capital: 'Bel\u00e9m' },
        PB: { src: ['Para\u00edba'], names: pt('Para\u00edba'), capital: 'Jo\u00e3o Pessoa' },
        PR: { src: ['Paran\u00e1'], names: pt('Paran\u00e1'), capital: 'Curitiba' },
        PE: { src: ['Pernambuco'], names: pt('Pernambuco'), capital: 'Recife' },
        PI: { src: ['Piau\u00ed'], names: pt('Piau\u00ed'), capital: 'Teresina' },
        RJ: { src: ['Rio de Janeiro'], names: pt('Rio de Janeiro', { es: 'R\u00edo de Janeiro' }), capital: 'Rio de Janeiro' },
        RN: { src: ['Rio Grande do Norte'], names: pt('Rio Grande do Norte', { es: 'R\u00edo Grande del Norte' }), capital: 'Natal' },
        RS: { src: ['Rio Grande do Sul'], names: pt('Rio Grande do Sul', { es: 'R\u00edo Grande del Sur' }), capital: 'Porto Alegre' },
        RO: { src: ['Rond\u00f4nia'], names: pt('Rond\u00f4nia'), capital: 'Porto Velho' },
        RR: { src: ['Roraima'], names: pt('Roraima'), capital: 'Boa Vista' },
        SC: { src: ['Santa Catarina'], names: pt('Santa Catarina'), capital: 'Florian\u00f3polis' },
        SP: { src: ['S\u00e3o Paulo'], names: pt('S\u00e3o Paulo'), capital: 'S\u00e3o Paulo' },
        SE: { src: ['Sergipe'], names: pt('Sergipe'), capital: 'Aracaju' },
        TO: { src: ['Tocantins'], names: pt('Tocantins'), capital: 'Palmas' },
    },
};
