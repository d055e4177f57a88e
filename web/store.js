'use strict';

// The app's store, as the page's host gives it to the program (numeraleHost.preferences). A setting is a text
// that each tab sets whole: it is kept in local storage, which reads at once. The learner's history is a text
// that each tab adds to, and it is kept in the browser's database (IndexedDB), whose read-write transactions on
// one object store run one after another across every tab of the site, each whole or not at all: inside one,
// the program is given the text stored at that moment and answers the text to store in its place (`update`),
// so that no other tab's level comes between the two. Local storage has no such step in any browser (two tabs'
// reads and writes may interleave), and a lock (Web Locks) around it would not make one tab's write seen by
// another in time; the database's transactions are atomic in Chromium, Firefox and Safari alike. Once a tab has
// stored a text, the others are told on a BroadcastChannel and read it anew, for their next screen. The history
// that the build before this one kept in local storage moves into the database with its first update. Without
// the database (a browser that refuses it) an update reads and writes local storage, within one task.
(() => {
  const PREFERENCE_PREFIX = 'numerale.';
  const DATABASE = {name: 'numerale', version: 1, texts: 'texts', aside: 'aside'};
  const OUTCOME = {done: 0, full: 1, refused: 2, superseded: 3};
  let database = null;
  let superseded = false;  // a newer version of the app holds the database
  let program = null;
  const inDatabase = new Map();  // key -> text, as this tab last saw the database
  const channel = globalThis.BroadcastChannel ? new BroadcastChannel('numerale.store') : null;
  const decoder = new TextDecoder();
  let siteDataKept = false;

  function localRead(key) {
    try {
      return globalThis.localStorage.getItem(PREFERENCE_PREFIX + key);
    } catch (refused) {
      return null;
    }
  }
  const outcomeOf = (error) => (error && error.name === 'QuotaExceededError' ? OUTCOME.full : OUTCOME.refused);

  // The program's answer to the text stored now (null for none): {replacement (null for none), keepAside}.
  function changeOf(id, stored) {
    let text = 0;
    let length = 0;
    if (stored !== null) {
      const size = program.lengthBytesUTF8(stored) + 1;
      text = program._malloc(size);
      length = program.stringToUTF8(stored, text, size);
    }
    const at = program._numerale_store_change(id, text, length, stored === null ? 0 : 1) / 4;
    if (text !== 0) program._free(text);
    const words = program.HEAPU32;
    const replacement = words[at] === 0 ? null :
      decoder.decode(program.HEAPU8.subarray(words[at + 2], words[at + 2] + words[at + 3]));
    return {replacement, keepAside: words[at + 1] !== 0};
  }
  const finish = (id, outcome) => program._numerale_store_finished(id, outcome);

  // Asked once the learner has stored something: that the browser keep the site's data when it runs short.
  function keepSiteData() {
    if (siteDataKept || !navigator.storage || !navigator.storage.persist) return;
    siteDataKept = true;
    navigator.storage.persist().catch(() => {});
  }

  // A text the program does not read, kept where nothing reads or overwrites it.
  function keepAside(transaction, key, text) {
    transaction.objectStore(DATABASE.aside).add({key, text, keptAt: Date.now()});
  }

  function updateInDatabase(key, id) {
    let transaction;
    try {
      transaction = database.transaction([DATABASE.texts, DATABASE.aside], 'readwrite');
    } catch (closed) {
      finish(id, superseded ? OUTCOME.superseded : OUTCOME.refused);
      return;
    }
    const earlier = localRead(key);  // as a build before this one kept it
    let stored = null;
    let replacement = null;
    const request = transaction.objectStore(DATABASE.texts).get(key);
    request.onsuccess = () => {
      const held = request.result;
      // Local storage written after the move, by a tab of the build before: kept aside.
      if (held !== undefined && earlier !== null) keepAside(transaction, key, earlier);
      stored = held === undefined ? earlier : held;
      const answer = changeOf(id, stored);
      if (answer.keepAside && stored !== null) keepAside(transaction, key, stored);
      if (answer.replacement !== null) {
        replacement = answer.replacement;
        transaction.objectStore(DATABASE.texts).put(replacement, key);
      }
    };
    transaction.oncomplete = () => {
      if (replacement !== null) inDatabase.set(key, replacement);
      if (earlier !== null && inDatabase.has(key)) globalThis.localStorage.removeItem(PREFERENCE_PREFIX + key);
      finish(id, OUTCOME.done);
      if (replacement === null) return;
      if (channel) channel.postMessage(key);
      keepSiteData();
    };
    transaction.onabort = () => finish(id, outcomeOf(transaction.error));
  }

  // Within one task of this tab, after the program's call has returned.
  function updateLocally(key, id) {
    queueMicrotask(() => {
      const stored = localRead(key);
      const answer = changeOf(id, stored);
      try {
        if (answer.keepAside && stored !== null) {
          globalThis.localStorage.setItem(`${PREFERENCE_PREFIX}${key}.aside.${Date.now()}`, stored);
        }
        if (answer.replacement !== null) globalThis.localStorage.setItem(PREFERENCE_PREFIX + key, answer.replacement);
        finish(id, OUTCOME.done);
      } catch (refused) {
        finish(id, outcomeOf(refused));
      }
    });
  }

  // What another tab stored, read anew.
  function readStored(key) {
    if (!database) return;
    try {
      const request = database.transaction(DATABASE.texts, 'readonly').objectStore(DATABASE.texts).get(key);
      request.onsuccess = () => {
        if (request.result !== undefined) inDatabase.set(key, request.result);
      };
    } catch (closed) {
      // Closed for a newer version: nothing more is read.
    }
  }
  if (channel) channel.onmessage = (message) => readStored(String(message.data));

  // The database opened and its texts read; without it, local storage alone (resolves either way).
  function openDatabase() {
    return new Promise((resolve) => {
      let opening;
      try {
        opening = globalThis.indexedDB.open(DATABASE.name, DATABASE.version);
      } catch (refused) {
        resolve();
        return;
      }
      opening.onupgradeneeded = () => {
        const made = opening.result;
        if (!made.objectStoreNames.contains(DATABASE.texts)) made.createObjectStore(DATABASE.texts);
        if (!made.objectStoreNames.contains(DATABASE.aside)) made.createObjectStore(DATABASE.aside, {autoIncrement: true});
      };
      opening.onerror = () => resolve();
      opening.onblocked = () => resolve();
      opening.onsuccess = () => {
        const opened = opening.result;
        // A newer version of the app asks for the database: it is let go, and this tab stores nothing more.
        opened.onversionchange = () => {
          superseded = true;
          opened.close();
        };
        const texts = opened.transaction(DATABASE.texts, 'readonly').objectStore(DATABASE.texts);
        const keys = texts.getAllKeys();
        const values = texts.getAll();
        values.onsuccess = () => {
          keys.result.forEach((key, at) => inDatabase.set(key, values.result[at]));
          database = opened;
          resolve();
        };
        values.onerror = () => resolve();
      };
    });
  }

  globalThis.NumeraleStore = {
    // The browser loads the site's storage on its first use.
    open() {
      try {
        globalThis.localStorage.getItem(PREFERENCE_PREFIX);
      } catch (refused) {
        // Storage refused: settings last for this visit only.
      }
      return openDatabase();
    },
    connect(loaded) {
      program = loaded;
    },
    read(key) {
      return inDatabase.has(key) ? inDatabase.get(key) : localRead(key);
    },
    write(key, value) {
      try {
        globalThis.localStorage.setItem(PREFERENCE_PREFIX + key, value);
      } catch (refused) {
        // Storage refused: the setting lasts for this visit only.
      }
    },
    update(key, id) {
      if (superseded) finish(id, OUTCOME.superseded);
      else if (database) updateInDatabase(key, id);
      else updateLocally(key, id);
    },
  };
})();
