// SPDX-License-Identifier: GPL-3.0-or-later
// Hand tables of the generator: which places are items, name overrides,
// short forms, and the names of maps, categories and pictures. A renamed
// place or a new short form is a one-line edit here.

// UN member states, the Holy See, and the places the data set treats as
// items of their own (Kosovo, Palestine, Taiwan, Western Sahara; Greenland
// for its size). Other dependencies are drawn as grey land.
export const SOVEREIGN = new Set((
    // Africa
    'DZ AO BJ BW BF BI CV CM CF TD KM CG CD CI DJ EG GQ ER SZ ET GA GM GH GN GW KE LS LR LY MG ' +
    'MW ML MR MU MA MZ NA NE NG RW ST SN SC SL SO ZA SS SD TZ TG TN UG ZM ZW EH ' +
    // Europe
    'AL AD AT BY BE BA BG HR CZ DK EE FI FR DE GR HU IS IE IT LV LI LT LU MT MD MC ME NL MK NO ' +
    'PL PT RO RU SM RS SK SI ES SE CH UA GB VA XK ' +
    // Asia
    'AF AM AZ BH BD BT BN KH CN CY GE IN ID IR IQ IL JP JO KZ KW KG LA LB MY MV MN MM NP KP OM ' +
    'PK PH QA SA SG KR LK SY TJ TH TL TR TM AE UZ VN YE PS TW ' +
    // North and Central America, the Caribbean
    'AG BS BB BZ CA CR CU DM DO SV GD GT HT HN JM MX NI PA KN LC VC TT US GL ' +
    // South America
    'AR BO BR CL CO EC GY PY PE SR UY VE ' +
    // Oceania
    'AU FJ KI MH FM NR NZ PW PG WS SB TO TV VU').split(/\s+/).filter(Boolean));

// Natural Earth units without an ISO code; by the border policy Northern
// Cyprus is drawn as part of Cyprus, Somaliland as part of Somalia.
export const UNNAMED_UNITS = {
    'Kosovo': 'XK',
    'N. Cyprus': 'CY',
    'Somaliland': 'SO',
    'Siachen Glacier': 'IN',
    'Indian Ocean Ter.': 'AU-IOT',
};

// Major cities of a continent map that a school atlas names whatever the
// population ranks them (the great regional cities of the west) and those it
// leaves out (provincial cities that the population alone would take), by
// GeoNames id.
export const CITY_CHOICES = {
    Europe: {
        add: [2747891, 2648579, 2825297, 2996944, 2643123], // Rotterdam, Glasgow, Stuttgart, Lyon, Manchester
        drop: [482283, 479123, 703845, 498677, 2641170], // Tolyatti, Ulyanovsk, Kryvyi Rih, Saratov, Nottingham
    },
};

// Country names that differ from CLDR's standard form (per language). English
// writes the short names the United Nations uses today (Czechia, Myanmar,
// Türkiye, Cabo Verde, Timor-Leste); another language follows that rule only
// where its own atlases do (German, Spanish and Portuguese Cabo Verde and
// Timor-Leste, as CLDR gives them) and keeps its own exonym elsewhere
// (Türkei, Turquie, Cap-Vert, Timor oriental, An Tuirc).
export const COUNTRY_NAME_OVERRIDES = {
    CD: { en: 'Democratic Republic of the Congo', fr: 'R\u00e9publique d\u00e9mocratique du Congo',
        de: 'Demokratische Republik Kongo', pt: 'Rep\u00fablica Democr\u00e1tica do Congo' },
    CG: { en: 'Republic of the Congo', fr: 'R\u00e9publique du Congo', de: 'Republik Kongo',
        pt: 'Rep\u00fablica do Congo', ga: 'Poblacht an Chong\u00f3', es: 'Rep\u00fablica del Congo' },
    PS: { en: 'Palestine', ga: 'An Phalaist\u00edn', de: 'Pal\u00e4stina', fr: 'Palestine', es: 'Palestina',
        pt: 'Palestina' },
    CI: { pt: 'Costa do Marfim', ga: 'An C\u00f3sta Eabhair', es: 'Costa de Marfil' },
    BN: { de: 'Brunei' },
    MM: { en: 'Myanmar' },
    VA: { en: 'Vatican City' },
    FM: { en: 'Micronesia' },
    TL: { en: 'Timor-Leste' },
    TR: { en: 'T\u00fcrkiye' },
    CV: { en: 'Cabo Verde' },
    CZ: { en: 'Czechia' },
    VC: { en: 'Saint Vincent and the Grenadines' },
    KN: { en: 'Saint Kitts and Nevis' },
    LC: { en: 'Saint Lucia', ga: 'San L\u00faisia' },
};

// Short forms for labels, where the full name is long.
export const COUNTRY_SHORT = {
    CD: { en: 'DR Congo', ga: 'PD an Chong\u00f3', de: 'DR Kongo', fr: 'RD Congo', es: 'RD del Congo', pt: 'RD Congo' },
    CG: { en: 'Congo', ga: 'An Cong\u00f3', de: 'Kongo', fr: 'Congo', es: 'Congo', pt: 'Congo' },
    CF: { en: 'C. African Rep.', ga: 'Poblacht na hAfraice L\u00e1ir', de: 'Zentralafr. Rep.', fr: 'Centrafrique',
        es: 'Rep. Centroafricana', pt: 'Rep. Centro-Africana' },
    BA: { en: 'Bosnia', ga: 'An Bhoisnia', de: 'Bosnien', fr: 'Bosnie', es: 'Bosnia', pt: 'B\u00f3snia' },
    GB: { en: 'UK', de: 'UK', fr: 'R.-U.', es: 'R. Unido', pt: 'R. Unido', ga: 'An R\u00edocht Aontaithe' },
    US: { en: 'USA', de: 'USA', fr: '\u00c9tats-Unis', es: 'EE. UU.', pt: 'EUA', ga: 'SAM' },
    AE: { en: 'UAE', de: 'VAE', fr: 'EAU', es: 'EAU', pt: 'EAU', ga: 'A\u00c9A' },
    DO: { en: 'Dominican Rep.', de: 'Dominik. Rep.', fr: 'R\u00e9p. dominicaine', es: 'Rep. Dominicana', pt: 'Rep. Dominicana',
        ga: 'An Phoblacht Dhoiminiceach' },
    VC: { en: 'St Vincent', ga: 'San Uinseann', de: 'St. Vincent', fr: 'Saint-Vincent', es: 'San Vicente', pt: 'S\u00e3o Vicente' },
    KN: { en: 'St Kitts and Nevis', ga: 'San Cr\u00edost\u00f3ir', de: 'St. Kitts und Nevis', fr: 'Saint-Christophe', es: 'San Crist\u00f3bal', pt: 'S\u00e3o Crist\u00f3v\u00e3o' },
    AG: { en: 'Antigua', ga: 'Antigua', de: 'Antigua', fr: 'Antigua', es: 'Antigua', pt: 'Ant\u00edgua' },
    TT: { en: 'Trinidad', ga: 'Oile\u00e1n na Tr\u00edon\u00f3ide', de: 'Trinidad', fr: 'Trinit\u00e9', es: 'Trinidad', pt: 'Trindade' },
    ST: { en: 'S\u00e3o Tom\u00e9', ga: 'S\u00e3o Tom\u00e9', de: 'S\u00e3o Tom\u00e9', fr: 'Sao Tom\u00e9', es: 'Santo Tom\u00e9', pt: 'S\u00e3o Tom\u00e9' },
    PG: { en: 'Papua New Guinea', de: 'Papua-Neuguinea', fr: 'Papouasie', es: 'Pap\u00faa', pt: 'Papua', ga: 'Nua-Ghuine Phapua' },
    MH: { en: 'Marshall Is.', de: 'Marshallinseln', fr: '\u00celes Marshall', es: 'Islas Marshall', pt: 'Ilhas Marshall', ga: 'Oile\u00e1in Marshall' },
    SB: { en: 'Solomon Is.', de: 'Salomonen', fr: '\u00celes Salomon', es: 'Islas Salom\u00f3n', pt: 'Ilhas Salom\u00e3o', ga: 'Oile\u00e1in Sholaimh' },
    PS: { pt: 'Palestina' },
    EH: { en: 'W. Sahara', de: 'Westsahara', fr: 'Sahara occ.', es: 'S\u00e1hara Occ.', pt: 'Sara Ocidental', ga: 'An Sah\u00e1ra Thiar' },
    GQ: { en: 'Eq. Guinea', de: '\u00c4quatorialguinea', fr: 'Guin\u00e9e \u00e9q.', es: 'Guinea Ecuat.', pt: 'Guin\u00e9 Equatorial', ga: 'An Ghuine Mhe\u00e1nchiorclach' },
    BN: { pt: 'Brunei' },
    KP: { en: 'North Korea', ga: 'An Ch\u00f3ir\u00e9 Thuaidh', de: 'Nordkorea', fr: 'Cor\u00e9e du Nord', es: 'Corea del Norte', pt: 'Coreia do Norte' },
    KR: { en: 'South Korea', ga: 'An Ch\u00f3ir\u00e9 Theas', de: 'S\u00fcdkorea', fr: 'Cor\u00e9e du Sud', es: 'Corea del Sur', pt: 'Coreia do Sul' },
};

export const MAP_NAMES = {
    World: { en: 'World', ga: 'An Domhan', de: 'Welt', fr: 'Monde', es: 'Mundo', pt: 'Mundo' },
    Europe: { en: 'Europe', ga: 'An Eoraip', de: 'Europa', fr: 'Europe', es: 'Europa', pt: 'Europa' },
    Africa: { en: 'Africa', ga: 'An Afraic', de: 'Afrika', fr: 'Afrique', es: '\u00c1frica', pt: '\u00c1frica' },
    Asia: { en: 'Asia', ga: 'An \u00c1ise', de: 'Asien', fr: 'Asie', es: 'Asia', pt: '\u00c1sia' },
    NorthAmerica: { en: 'North and Central America', ga: 'Meirice\u00e1 Thuaidh agus L\u00e1ir', de: 'Nord- und Mittelamerika',
        fr: 'Am\u00e9rique du Nord et centrale', es: 'Am\u00e9rica del Norte y Central', pt: 'Am\u00e9rica do Norte e Central' },
    SouthAmerica: { en: 'South America', ga: 'Meirice\u00e1 Theas', de: 'S\u00fcdamerika', fr: 'Am\u00e9rique du Sud',
        es: 'Am\u00e9rica del Sur', pt: 'Am\u00e9rica do Sul' },
    Oceania: { en: 'Oceania', ga: 'An Aig\u00e9ine', de: 'Ozeanien', fr: 'Oc\u00e9anie', es: 'Ocean\u00eda', pt: 'Oce\u00e2nia' },
    USA: { en: 'United States', ga: 'St\u00e1it Aontaithe Mheirice\u00e1', de: 'Vereinigte Staaten', fr: '\u00c9tats-Unis',
        es: 'Estados Unidos', pt: 'Estados Unidos' },
    Ireland: { en: 'Ireland', ga: '\u00c9ire', de: 'Irland', fr: 'Irlande', es: 'Irlanda', pt: 'Irlanda' },
};

// Category names (the names of their pictures).
export const CATEGORY_NAMES = {
    COUNTRIES: { en: 'Countries', ga: 'T\u00edortha', de: 'L\u00e4nder', fr: 'Pays', es: 'Pa\u00edses', pt: 'Pa\u00edses' },
    CAPITALS: { en: 'Capitals', ga: 'Pr\u00edomhchathracha', de: 'Hauptst\u00e4dte', fr: 'Capitales', es: 'Capitales', pt: 'Capitais' },
    CITIES: { en: 'Major cities', ga: 'M\u00f3rchathracha', de: 'Gro\u00dfst\u00e4dte', fr: 'Grandes villes', es: 'Grandes ciudades',
        pt: 'Grandes cidades' },
    RIVERS: { en: 'Rivers', ga: 'Aibhneacha', de: 'Fl\u00fcsse', fr: 'Fleuves et rivi\u00e8res', es: 'R\u00edos', pt: 'Rios' },
    MOUNTAINS: { en: 'Mountains', ga: 'Sl\u00e9ibhte', de: 'Gebirge und Berge', fr: 'Montagnes', es: 'Monta\u00f1as', pt: 'Montanhas' },
    SEAS: { en: 'Oceans and seas', ga: 'Aig\u00e9in agus farraig\u00ed', de: 'Ozeane und Meere', fr: 'Oc\u00e9ans et mers',
        es: 'Oc\u00e9anos y mares', pt: 'Oceanos e mares' },
    LAKES: { en: 'Lakes', ga: 'Lochanna', de: 'Seen', fr: 'Lacs', es: 'Lagos', pt: 'Lagos' },
    STATES: { en: 'States', ga: 'St\u00e1it', de: 'Bundesstaaten', fr: '\u00c9tats', es: 'Estados', pt: 'Estados' },
    STATECAPITALS: { en: 'State capitals', ga: 'Pr\u00edomhchathracha st\u00e1it', de: 'Hauptst\u00e4dte der Bundesstaaten',
        fr: 'Capitales des \u00c9tats', es: 'Capitales de los estados', pt: 'Capitais dos estados' },
    COUNTIES: { en: 'Counties', ga: 'Contaetha', de: 'Grafschaften', fr: 'Comt\u00e9s', es: 'Condados', pt: 'Condados' },
    TOWNS: { en: 'County towns', ga: 'Bailte contae', de: 'Grafschaftsst\u00e4dte', fr: 'Chefs-lieux de comt\u00e9',
        es: 'Capitales de condado', pt: 'Sedes de condado' },
};

// The three pictures of every map: their file-name part, and the suffix of a
// category's picture name.
export const PICTURES = {
    POL: { file: 'Political', suffix: { en: '', ga: '', de: '', fr: '', es: '', pt: '' } },
    PHY: { file: 'Physical', suffix: { en: '', ga: '', de: '', fr: '', es: '', pt: '' } },
    OUT: { file: 'Outline', suffix: { en: ' (outline)', ga: ' (iml\u00edne)', de: ' (Umriss)', fr: ' (contours)',
        es: ' (contorno)', pt: ' (contorno)' } },
};
