'use strict';

// The keys of the keyboard as the app's controls name them, in one place for the host (which taps the
// control a key names) and the renderer (which tells screen readers the keys of each control), so that the
// two agree. A control names one key, and some stand for several: "Escape" erases, and so do Delete and
// Backspace. The back arrow names the browser's own Back, which the page follows through the tab's history
// (the browser takes that key itself), never as a key pressed on the page.
(() => {
  const BROWSER_BACK = 'BrowserBack';
  const KEYS_OF = {Escape: ['Escape', 'Delete', 'Backspace']};
  const NAMED_BY = new Map(Object.entries(KEYS_OF).flatMap(([named, keys]) => keys.map((key) => [key, named])));

  globalThis.NumeraleKeys = {
    BROWSER_BACK,
    // The key a control names for `key` of a keyboard event (a letter in capitals); null for the Back.
    named(key) {
      if (key === BROWSER_BACK) return null;
      return NAMED_BY.get(key) ?? (key.length === 1 ? key.toUpperCase() : key);
    },
    // The keys of the keyboard that tap a control naming `named`, as aria-keyshortcuts lists them.
    shortcuts(named) {
      return (KEYS_OF[named] || [named]).join(' ');
    },
  };
})();
