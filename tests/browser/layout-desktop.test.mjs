// Every screen at the size of a desktop window, as layout-screens.mjs checks it.
import {screenTests} from './layout-screens.mjs';
import {DESKTOP} from './support.mjs';

screenTests(DESKTOP);
