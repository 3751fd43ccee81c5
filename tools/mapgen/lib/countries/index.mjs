// SPDX-License-Identifier: GPL-3.0-or-later
// The country maps of admin-1 units, in reading order.
import { GERMANY } from './germany.mjs';
import { FRANCE } from './france.mjs';
import { SPAIN } from './spain.mjs';
import { PORTUGAL } from './portugal.mjs';
import { BRAZIL } from './brazil.mjs';
import { CANADA } from './canada.mjs';
import { AUSTRALIA } from './australia.mjs';

export const COUNTRY_MAPS = [GERMANY, FRANCE, SPAIN, PORTUGAL, BRAZIL, CANADA, AUSTRALIA];
