// Every screen at the size of a desktop window, as layout-screens.mjs checks it, in each language.
import {screenTests} from './layout-screens.mjs';
import {DESKTOP, LANGUAGES} from './support.mjs';

for (const language of Object.keys(LANGUAGES)) screenTests(DESKTOP, language);
