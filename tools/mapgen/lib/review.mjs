// SPDX-License-Identifier: GPL-3.0-or-later
// The reviewed names of the data set, applied over what the sources give:
// current and corrected names, exonyms the sources lack, and the places
// whose name in a language is their local spelling (the stored name), so
// that every missing name is either reviewed or listed as a fallback.
import { LANGS } from './names.mjs';

// By English name (as the sources give it): the names to use; en renames
// the place in every document.
const RENAMED = {
    'Nur-Sultan': { en: 'Astana', ga: 'Astana', de: 'Astana', fr: 'Astana', es: 'Astaná', pt: 'Astana' },
    'Abu Dhabi Island and Internal Islands City': { en: 'Abu Dhabi', ga: 'Abu Dhabi', de: 'Abu Dhabi', fr: 'Abou Dabi',
        es: 'Abu Dabi', pt: 'Abu Dhabi' },
    "Kazan'": { en: 'Kazan', ga: 'Kazan' },
    'Washington D.C.': { en: 'Washington, D.C.', ga: 'Washington', pt: 'Washington' },
    "St. George's": { en: "St. George's", pt: "Saint George's", ga: "St. George's" },
    'Yaren District': { en: 'Yaren', ga: 'Yaren', de: 'Yaren', fr: 'Yaren', es: 'Yaren', pt: 'Yaren' },
    'Vatican City': { ga: 'Cathair na Vatac\u00e1ine', de: 'Vatikanstadt', fr: 'Cit\u00e9 du Vatican', es: 'Ciudad del Vaticano',
        pt: 'Cidade do Vaticano' },
    'Nay Pyi Taw': { ga: 'Naypyidaw', de: 'Naypyidaw', fr: 'Naypyidaw', es: 'Naipyid\u00f3' },
    'New Delhi': { ga: 'Nua-Deil\u00ed' },
    Funafuti: { es: 'Funafuti' },
    'Guatemala City': { ga: 'Cathair Ghuatamala' },
    // Derry: the city's common name in Ireland, in every language.
    Londonderry: { en: 'Derry', ga: 'Doire', de: 'Derry', fr: 'Derry', es: 'Derry', pt: 'Derry' },
    Derry: { ga: 'Doire', de: 'Derry', fr: 'Derry', es: 'Derry', pt: 'Derry' },
    Lisburn: { ga: 'Lios na gCearrbhach' },
    Sandyford: { ga: '\u00c1th an Ghainimh' },
    // Irish: the local spelling where English has an exonym of its own.
    Cologne: { ga: 'K\u00f6ln' }, Munich: { ga: 'M\u00fcnchen' }, Naples: { ga: 'Napoli' }, Turin: { ga: 'Torino' },
    Krakow: { ga: 'Krak\u00f3w' }, Lodz: { ga: '\u0141\u00f3d\u017a' }, Odessa: { ga: 'Odesa' },
    'Saint Petersburg': { ga: 'Sankt-Peterburg' }, Zaporizhzhya: { en: 'Zaporizhzhia', ga: 'Zaporizhzhia' },
    'Nizhny Novgorod': { ga: 'Nizhny Novgorod' }, Izmir: { ga: '\u0130zmir' },
    // Mountains: Irish "Sliabh" as in Sliabh Everest.
    'Mount Etna': { ga: 'Sliabh Etna' }, 'Mount Olympus': { ga: 'Sliabh Olympus' },
    'Mount Vesuvius': { ga: 'Sliabh Vesuvius' }, 'Mount Elbrus': { ga: 'Sliabh Elbrus' },
    'Ural Mountains': { ga: 'Sl\u00e9ibhte Ural' }, 'Mont Blanc': { ga: 'Mont Blanc' },
};

// By map/category/item: corrections of the hand tables.
const ITEM_NAMES = {
    'World/SEAS/hudson': { de: 'Hudsonbucht' },
};

// Reviewed: these places keep their stored (English or local) name in the
// language; no other form is in use there.
const SAME = {
    ga: [
        // capitals without an Irish exonym
        'Abuja', 'Andorra la Vella', 'Ankara', 'Asmara', 'Bandar Seri Begawan', 'Basseterre', 'Belmopan', 'Canberra',
        'Castries', 'Dodoma', 'Doha', 'Georgetown', 'Gitega', 'Honiara', 'Islamabad', 'Kathmandu', 'Kingston', 'Kingstown',
        'Kuwait City', 'Lilongwe', 'Lobamba', 'Mal\u00e9', 'Manama', 'Moroni', 'Ngerulmud', "Nuku'alofa", 'Nuuk', 'Ottawa',
        'Palikir', 'Port Louis', 'Port Vila', 'Praia', 'Pretoria', 'Pristina', 'Quito', 'Rabat', 'Ramallah', 'Roseau',
        'San Jos\u00e9', 'San Salvador', 'Sanaa', 'Sri Jayewardenepura Kotte', 'Sucre', 'Suva', 'Victoria', 'Wellington',
        'Yamoussoukro', 'Yaound\u00e9', 'Tarawa', 'Funafuti', 'Majuro', 'Apia', 'Nouakchott', 'Monrovia', 'Bissau',
        'Banjul', 'Freetown', 'Malabo', 'Libreville', 'Mbabane', 'Maseru', 'Djibouti', 'Thimphu', 'Dili', 'Singapore',
        'Vaduz', 'San Marino', 'Monaco', 'Luxembourg', 'Valletta', 'Nicosia', 'Podgorica', 'Skopje', 'Tirana',
        'Ljubljana', 'Zagreb', 'Bratislava', 'Chi\u0219in\u0103u', 'Tbilisi', 'Yerevan', 'Baku', 'Beirut', 'Amman', 'Muscat',
        'Port of Spain', 'Bridgetown', 'Nassau', 'Port-au-Prince', 'Santo Domingo', 'Panama City', 'Managua',
        'Tegucigalpa', 'Paramaribo', 'Asunci\u00f3n', 'Montevideo', 'Caracas', 'Lima', 'Bogot\u00e1',
        // cities and other places, local spelling
        'Adana', 'Antalya', 'Bursa', 'Gaziantep', 'Konya', 'Chelyabinsk', 'Dnipro', 'Donetsk', 'Kharkiv', 'Marseille',
        'Perm', 'Ufa', 'Voronezh', 'Yekaterinburg', 'Novosibirsk', 'Samara', 'Omsk', 'Rostov-on-Don', 'Krasnoyarsk',
        'Albany', 'Albuquerque', 'Annapolis', 'Augusta', 'Austin', 'Baltimore', 'Baton Rouge', 'Bismarck', 'Carson City',
        'Charleston', 'Charlotte', 'Cheyenne', 'Colorado Springs', 'Columbia', 'Columbus', 'Concord', 'Dallas',
        'Des Moines', 'Dover', 'El Paso', 'Fort Worth', 'Frankfort', 'Fresno', 'Helena', 'Houston', 'Jackson',
        'Jacksonville', 'Jefferson City', 'Kansas City', 'Lansing', 'Lincoln', 'Little Rock', 'Madison', 'Memphis',
        'Miami', 'Milwaukee', 'Montpelier', 'Nashville', 'Olympia', 'Omaha', 'Philadelphia', 'Pierre', 'Portland',
        'Providence', 'Raleigh', 'Richmond', 'Sacramento', 'Salem', 'San Antonio', 'San Diego', 'Santa Fe', 'Seattle',
        'Springfield', 'Topeka', 'Trenton', 'Tucson', 'Virginia Beach',
        // rivers, mountains and seas known by their international name
        'Apennines', 'Balkan Mountains', 'Carpathians', 'Dinaric Alps', 'Dnieper', 'Dniester', 'Don', 'Douro', 'Ebro',
        'Elbe', 'Garonne', 'Guadalquivir', 'Loire', 'Massif Central', 'Oder', 'Po', 'Scandinavian Mountains',
        'Sierra Nevada', 'Tagus', 'Ural', 'Vistula', 'Volga', 'Coral Sea', 'Philippine Sea',
    ],
    de: ['Houston', 'Lobamba', 'Montpelier', 'Ngerulmud', 'Pierre', 'Richmond'],
    fr: ['Gitega', 'Lobamba', 'Montpelier', 'Ngerulmud', 'Pierre', 'Richmond', 'Sri Jayewardenepura Kotte'],
    es: ['Bursa', 'Donetsk', 'Houston', 'Kingston', 'Miami', 'Montpelier', 'Ngerulmud', 'Nizhny Novgorod', 'Perm',
        'Pierre', 'Rabat', 'Richmond', 'Sri Jayewardenepura Kotte', 'Voronezh'],
    pt: ['Donetsk', 'Gitega', 'Kingston', 'Montpelier', 'Ngerulmud', 'Nizhny Novgorod', 'Perm', 'Pierre', 'Pristina',
        'Ramallah', 'Richmond'],
};
const SAME_SETS = Object.fromEntries(Object.entries(SAME).map(([l, list]) => [l, new Set(list)]));

// Applies the reviewed names to every item of a map; marks the languages
// reviewed to keep the stored name (it.reviewedSame). A name equal to the
// stored one counts as reviewed the same as well.
export function reviewNames(m) {
    for (const cat of m.categoryList) {
        for (const it of cat.items) {
            const en = it.names.en;
            const fix = { ...(RENAMED[en] || {}), ...(ITEM_NAMES[`${m.id}/${cat.id}/${it.id}`] || {}) };
            for (const [l, v] of Object.entries(fix)) it.names[l] = v;
            it.reviewedSame = LANGS.filter((l) => l !== 'en' && it.names[l] === undefined &&
                (SAME_SETS[l] && (SAME_SETS[l].has(en) || SAME_SETS[l].has(it.names.en))));
        }
    }
}
