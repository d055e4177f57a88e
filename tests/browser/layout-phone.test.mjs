// Every screen at the size of a phone held upright, as layout-screens.mjs checks it, in each language.
import {screenTests} from './layout-screens.mjs';
import {LANGUAGES, PHONE} from './support.mjs';

for (const language of Object.keys(LANGUAGES)) screenTests(PHONE, language);
