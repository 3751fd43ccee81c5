// SPDX-License-Identifier: GPL-3.0-or-later
// The part of the Europe map's countries that lies in Europe: west of the
// Ural Mountains and the Ural River, north of the crest of the Greater
// Caucasus, west of the Bosporus and the Dardanelles, Cyprus and the
// Canaries left out. Cities on the Europe map are taken from it.
import { pointInRing } from './geo.mjs';

const EUROPE = [
    [-35, 85], [60, 85], [64, 70], [66, 69], [60, 64], [59.5, 60], [59.5, 56], [59, 52], [58.6, 51.2], [55, 51.7],
    [51.4, 51.2], [51.9, 47.1], [49.6, 46.5], [49.2, 41.4], [48.0, 41.7], [46.5, 42.0], [44.5, 42.7], [43.0, 43.1],
    [41.5, 43.4], [39.9, 43.4], [31, 42.5], [29.12, 41.23], [29.05, 41.08], [29.0, 41.0], [28.98, 40.95],
    [27.6, 40.65], [26.75, 40.42], [26.35, 40.13], [26.1, 39.9], [26.0, 38.0], [28.5, 36.0], [30, 33], [30, 30],
    [-35, 30],
];

export function inEurope([lon, lat]) {
    return pointInRing([lon, lat], EUROPE);
}
