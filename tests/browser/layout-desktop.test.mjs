// Every screen at the size of a desktop window, as layout-screens.mjs checks it, in each language.
import {describe} from 'node:test';

import {screenTests} from './layout-screens.mjs';
import {DESKTOP, LANGUAGES} from './support.mjs';

// The languages' walks wait for the page's animations far more than they compute: they run side by side.
describe('the layout', {concurrency: true}, () => {
  for (const language of Object.keys(LANGUAGES)) screenTests(DESKTOP, language);
});
