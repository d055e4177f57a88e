'use strict';

// The page's own texts in each language of the interface: the build adds each catalog of
// src/platform/text/catalogs/ here (its "page." texts and the language's name), so that they come with the
// page's script and not as a download of their own. The page starts in the language its inline script chose
// for the first screen (index.html, by the app's rule); the app tells it of each change (`show`).
globalThis.NumeraleTexts = (() => {
  const catalogs = new Map();
  let current = 'ro';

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
    // At the start, before the program: the page in the language it will speak, its first screen's.
    begin() {
      show(numeralePage.language);
    },
    // The browser's languages, for the program to choose from when the device chose none.
    preferred() {
      return [...(navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language])]
        .filter(Boolean);
    },
  };
})();
