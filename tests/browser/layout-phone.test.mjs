// Every screen at the size of a phone held upright, as layout-screens.mjs checks it.
import {screenTests} from './layout-screens.mjs';
import {PHONE} from './support.mjs';

screenTests(PHONE);
