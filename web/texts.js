'use strict';

// The page's own texts in each language of the interface: the build adds each catalog of
// src/platform/text/catalogs/ here (its "page." texts and the language's name), so that they come with the
// page's script and not as a download of their own. The page speaks the language the device chose in the
// app's settings ("numerale.language"), which an address with "?lang=en" chooses too (a link a teacher
// shares: the address then drops it, so that a later choice in the settings holds), else Romanian for a
// browser that reads any Romanian, else English; the app tells it of each change (`show`).
globalThis.NumeraleTexts = (() => {
  const CHOICE_KEY = 'numerale.language';
  const catalogs = new Map();
  let current = 'ro';

  const languageOf = (code) => String(code || '').split('-')[0].toLowerCase();

  function chosenLanguage() {
    const address = new URL(globalThis.location.href);
    const asked = languageOf(address.searchParams.get('lang'));
    if (catalogs.has(asked)) {
      try {
        globalThis.localStorage.setItem(CHOICE_KEY, asked);
      } catch (refused) {
        // Storage refused: the address speaks for this visit only.
      }
      address.searchParams.delete('lang');
      globalThis.history.replaceState(globalThis.history.state, '', address.href);
      return asked;
    }
    let stored = null;
    try {
      stored = languageOf(globalThis.localStorage.getItem(CHOICE_KEY));
    } catch (refused) {
      stored = null;
    }
    if (catalogs.has(stored)) return stored;
    const read = (navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language]);
    if (read.some((code) => languageOf(code) === 'ro')) return 'ro';
    return catalogs.has('en') ? 'en' : 'ro';
  }

  function text(key) {
    const own = catalogs.get(current);
    return (own && own[key]) ?? catalogs.get('ro')?.[key] ?? key;
  }

  // The page's texts in `code`'s language: its language, title and description, the manifest of that
  // language, and every element that names its text's key (data-text).
  function show(code) {
    if (!catalogs.has(code)) return;
    current = code;
    document.documentElement.lang = code;
    document.title = text('page.title');
    document.querySelector('meta[name="description"]')?.setAttribute('content', text('page.description'));
    document.querySelector('link[rel="manifest"]')?.setAttribute('href',
      code === 'ro' ? 'manifest.webmanifest' : `manifest.${code}.webmanifest`);
    for (const element of document.querySelectorAll('[data-text]')) element.textContent = text(element.dataset.text);
  }

  return {
    add(code, texts) {
      catalogs.set(code, texts);
    },
    get language() {
      return current;
    },
    text,
    show,
    // At the start, before the program: the page in the language it will speak.
    begin() {
      show(chosenLanguage());
    },
    // The browser's languages, for the program to choose from when the device chose none.
    preferred() {
      return [...(navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language])]
        .filter(Boolean);
    },
  };
})();
