'use strict';

// The keys of the keyboard as the app's controls name them, in one place for the host (which taps the
// control a key names) and the renderer (which tells screen readers the keys of each control), so that the
// two agree. A control names one key, and some stand for several: "Backspace" erases, and so does Delete.
// The back arrow names the browser's own Back, which the page follows through the tab's history (the browser
// takes that key itself), never as a key pressed on the page; a panel's close names Escape, which the Back
// taps before any way back. A key of one character that names no control shown, while a keypad is shown (a
// control names such a key), is typed to the writing activity (TYPED_TO), whose other layout may have it.
(() => {
  const BROWSER_BACK = 'BrowserBack';
  const CLOSE = 'Escape';  // a panel's close, which the browser's Back taps first
  const TYPED_TO = {object: 'WritingActivity', method: 'Type'};
  const KEYS_OF = {Backspace: ['Backspace', 'Delete']};
  const NAMED_BY = new Map(Object.entries(KEYS_OF).flatMap(([named, keys]) => keys.map((key) => [key, named])));

  globalThis.NumeraleKeys = {
    BROWSER_BACK,
    CLOSE,
    TYPED_TO,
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
