// The learner's history as the browser keeps it: two tabs that play at once keep every answer of both; a
// stored text the app cannot read is kept aside whole and a new history begins; a text of a newer version is
// left as it is; a level that a full store refuses is kept and stored with the next; a clock that makes no
// sense records on the last day kept; the history saved as a file is read by the command and taken in on another
// device. Each stored text is read back from the browser's database and compared
// whole, before and after.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {describe, test} from 'node:test';

import {check} from './layout-checks.mjs';
import {
  PHONE, accessibilityViolations, chooseLives, chooseMode, go, named, numberOf, openApp, pick, repository,
  shiftableClock, titleText, useApp, whenUncovered,
} from './support.mjs';

const app = useApp();

const KEY = 'numerale.history';
const EARLIER_KEY = 'numerale.numerale.history';  // where the build before this one kept it, in local storage
const SENTENCES = {
  unreadable: 'Istoricul tău salvat nu a putut fi citit, așa că l-am păstrat deoparte, neatins, și începi unul nou.',
  updated: 'Aplicația a fost actualizată într-o altă filă, așa că progresul de aici nu se mai salvează până nu ' +
    'reîncarci pagina.',
  full: 'Nivelul nu a putut fi salvat, fiindcă spațiul de stocare al browserului e plin: îl păstrăm cât timp ' +
    'aplicația rămâne deschisă și încercăm din nou după nivelul următor.',
};

// What the page's database holds: the texts by key, and the texts kept aside.
function database(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const opening = globalThis.indexedDB.open('numerale');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const transaction = opening.result.transaction(['texts', 'aside'], 'readonly');
      const keys = transaction.objectStore('texts').getAllKeys();
      const texts = transaction.objectStore('texts').getAll();
      const aside = transaction.objectStore('aside').getAll();
      transaction.oncomplete = () => {
        opening.result.close();
        resolve({texts: Object.fromEntries(keys.result.map((key, at) => [key, texts.result[at]])),
          aside: aside.result.map(({key, text}) => ({key, text}))});
      };
    };
  }));
}
const stored = async (page) => (await database(page)).texts[KEY] ?? null;

// Stores `text` as the history, as another tab would have.
function storeAsAnotherTab(page, text) {
  return page.evaluate(([key, value]) => new Promise((resolve) => {
    const opening = globalThis.indexedDB.open('numerale');
    opening.onsuccess = () => {
      const transaction = opening.result.transaction('texts', 'readwrite');
      transaction.objectStore('texts').put(value, key);
      transaction.oncomplete = () => {
        opening.result.close();
        resolve();
      };
    };
  }), [KEY, text]);
}

// The day as the app counts it, in the page's own calendar and clock.
const today = (page) => page.evaluate(() => {
  const now = new Date();
  return Date.UTC(now.getFullYear(), now.getMonth(), now.getDate()) / 86400000;
});

async function reload(page) {
  await page.reload();
  await page.waitForSelector('#loading', {state: 'detached'});
  await whenUncovered(page);
}

// From the first screen, a level of understanding with one life and the words read: `rights` items
// answered right. Resolves to the wrong pick that ends it, still to make, and the numbers asked. The tab is
// brought to the front first, as a learner does: in a tab left behind another, headless Chromium takes taps
// that come straight after a change of screen late.
async function levelBeforeItsEnd(page, rights) {
  await page.bringToFront();
  await go(page, 'Intelege');
  await chooseMode(page, 'Scris');  // the words read
  await chooseLives(page, 1);
  await go(page, 'Start', 1200);
  const asked = [];
  for (let right = 0; right < rights; ++right) {
    asked.push(String(numberOf(await titleText(page))));
    await pick(page, asked.at(-1), true);
  }
  asked.push(String(numberOf(await titleText(page))));
  return {asked, end: async () => {
    await pick(page, asked.at(-1), false);
    await named(page, 'Menu').waitFor();
    await page.waitForTimeout(600);
  }};
}
// A whole level of `rights` right answers and a wrong one, back on the first screen after it.
async function level(page, rights) {
  const {asked, end} = await levelBeforeItsEnd(page, rights);
  await end();
  await backToTheFirstScreen(page);
  return asked;
}
async function backToTheFirstScreen(page) {
  await go(page, 'Menu');
  await go(page, 'Back');
}

async function noticeSaid(page) {
  const notice = named(page, 'HistoryNoticeText');
  await notice.waitFor();
  await page.waitForTimeout(500);  // grown in
  return (await notice.textContent()).trim();
}

// The lines of a stored history: the day's line of `day`, and the review's items by their written form.
function linesOf(text, day) {
  const lines = text.split('\n');
  return {first: lines[0], dayLine: lines.find((line) => line.startsWith(`day\t${day}\t`)) ?? null,
    items: lines.filter((line) => line.startsWith('item\t')).map((line) => line.split('\t')[4])};
}

// Counts the page's requests that the browser keep the site's data.
function countPersistRequests() {
  globalThis.__persistRequests = 0;
  const storage = globalThis.navigator.storage;
  const persist = storage.persist.bind(storage);
  storage.persist = () => {
    globalThis.__persistRequests += 1;
    return persist();
  };
}

// All at once, each in a context of its own.
describe('the history kept in the browser', {concurrency: true}, () => {
  test('two tabs that play at once keep every answer of both', async () => {
    const first = await openApp(app.browser, app.url);
    const second = await openApp(app.browser, app.url, {tabOf: first.page, query: '?seed=8'});
    const day = await today(first.page);
    const missed = [];
    missed.push((await level(first.page, 1)).at(-1));
    missed.push((await level(second.page, 2)).at(-1));
    const afterBoth = await stored(first.page);
    assert.equal(linesOf(afterBoth, day).dayLine, `day\t${day}\tNumere\t5\t3`);
    await reload(first.page);
    assert.equal(await stored(first.page), afterBoth, 'a tab reloaded writes no copy of its own');

    // Two levels ending at the same moment.
    const ending = [await levelBeforeItsEnd(first.page, 1), await levelBeforeItsEnd(second.page, 1)];
    missed.push(...ending.map(({asked}) => asked.at(-1)));
    await Promise.all(ending.map(({end}) => end()));
    const afterFour = await stored(first.page);
    const {dayLine, items} = linesOf(afterFour, day);
    assert.equal(dayLine, `day\t${day}\tNumere\t9\t5`);
    assert.deepEqual(new Set(items), new Set(missed), afterFour);

    // The other tab's answers shown on the progress screen that follows.
    await backToTheFirstScreen(second.page);
    await go(second.page, 'Progres');
    const answered = named(second.page, 'Days').locator('[data-name="Answered"]').first();
    assert.equal((await answered.textContent()).trim(), '9');
    assert.deepEqual([...first.errors, ...second.errors], []);
  });

  test('a text not read is kept aside whole and told of; one of a newer version is left as it is', async () => {
    const {page, errors} = await openApp(app.browser, app.url);
    // Stored as the build before this one stored a history, in local storage, but cut and with a NUL in it.
    const unreadable = 'numerale-history 1\nday\t20811\tNumere\t4\u0000\nday\t20812\tNu\ud800';
    await page.evaluate(([key, text]) => localStorage.setItem(key, text), [EARLIER_KEY, unreadable]);
    await reload(page);
    assert.equal(await noticeSaid(page), SENTENCES.unreadable);
    assert.equal(await named(page, 'HistoryNoticeReload').count(), 0);
    await check(page, PHONE, 'istoric-necitit');
    assert.deepEqual(await accessibilityViolations(page, 'the notice of a history not read'), []);
    assert.deepEqual(await database(page),
      {texts: {[KEY]: 'numerale-history 1\n'}, aside: [{key: KEY, text: unreadable}]});
    assert.equal(await page.evaluate((key) => localStorage.getItem(key), EARLIER_KEY), null, 'moved');
    await go(page, 'HistoryNoticeClose');
    await reload(page);
    assert.equal(await named(page, 'HistoryNoticeText').count(), 0, 'told once');

    const newer = 'numerale-history 2\nsăptămâna\t2\tNumere\t7\n';
    await storeAsAnotherTab(page, newer);
    await reload(page);
    assert.equal(await noticeSaid(page), SENTENCES.updated);
    await go(page, 'HistoryNoticeClose');
    const {end} = await levelBeforeItsEnd(page, 1);
    await end();
    assert.equal(await noticeSaid(page), SENTENCES.updated, 'the level is not stored: the summary says so');
    assert.equal(await stored(page), newer);
    assert.equal((await database(page)).aside.length, 1);
    await go(page, 'HistoryNoticeReload', 0);
    await page.waitForSelector('#loading', {state: 'detached'});
    assert.equal(await noticeSaid(page), SENTENCES.updated, 'reloaded');
    assert.deepEqual(errors, []);
  });

  test('a level a full store refuses goes with the next; an absurd clock records on the last day kept', async () => {
    const {context, page, errors} = await openApp(app.browser, app.url);
    await context.addInitScript(shiftableClock);
    await context.addInitScript(countPersistRequests);
    const day = await today(page);
    const earlier = `numerale-history 1\nday\t${day - 1}\tNumere\t4\t3\n`;
    await page.evaluate(([key, text]) => localStorage.setItem(key, text), [EARLIER_KEY, earlier]);
    await reload(page);

    // Filled to the brim: the browser's quota for the site is what it holds already.
    const devTools = await context.newCDPSession(page);
    const origin = new URL(app.url).origin;
    const {usage} = await page.evaluate(() => navigator.storage.estimate());
    await devTools.send('Storage.overrideQuotaForOrigin', {origin, quotaSize: usage});
    const {end} = await levelBeforeItsEnd(page, 1);
    await end();
    assert.equal(await noticeSaid(page), SENTENCES.full);
    assert.deepEqual(await database(page), {texts: {}, aside: []});
    assert.equal(await page.evaluate((key) => localStorage.getItem(key), EARLIER_KEY), earlier, 'left as it was');
    await go(page, 'HistoryNoticeClose');
    await backToTheFirstScreen(page);
    await devTools.send('Storage.overrideQuotaForOrigin', {origin});
    await level(page, 0);
    const bothLevels = await stored(page);
    assert.ok(bothLevels.startsWith(`${earlier}day\t${day}\tNumere\t3\t1\n`), bothLevels);
    assert.equal(await page.evaluate(() => globalThis.__persistRequests), 1, 'the site\'s data asked to be kept');

    for (const shift of [300 * 365, 'never']) {
      await page.evaluate((days) => localStorage.setItem('test.dayShift', String(days)), shift);
      await reload(page);
      await level(page, 1);
    }
    const {dayLine} = linesOf(await stored(page), day);
    assert.equal(dayLine, `day\t${day}\tNumere\t7\t3`, 'recorded on the last day kept');
    const dueDays = (await stored(page)).split('\n').filter((line) => line.startsWith('item\t'))
      .map((line) => Number(line.split('\t')[3]));
    assert.ok(dueDays.every((due) => due === day + 1), `due the day after: ${dueDays}`);
    assert.deepEqual(errors, []);
  });

  // Saved as a file on one device (the text the app stores), read by the command as a teacher would, and
  // taken in on another, where it joins what that one practised.
  test('the history saved as a file is read by the command and taken in on another device', async () => {
    const first = await openApp(app.browser, app.url);
    const day = await today(first.page);
    const practised = `numerale-history 1\nday\t${day - 1}\tOre\t4\t3\n`;
    await first.page.evaluate(([key, text]) => localStorage.setItem(key, text), [EARLIER_KEY, practised]);
    await reload(first.page);
    await go(first.page, 'Progres');
    await go(first.page, 'OpenHistoryFiles', 500);
    const [download] = await Promise.all([first.page.waitForEvent('download'), go(first.page, 'SaveHistory')]);
    assert.match(download.suggestedFilename(), /^numerale-istoric-\d{4}-\d{2}-\d{2}\.txt$/);
    const file = path.join(mkdtempSync(path.join(tmpdir(), 'numerale-')), download.suggestedFilename());
    await download.saveAs(file);
    assert.equal(readFileSync(file, 'utf8'), practised);
    const report = execFileSync(process.execPath, ['--no-experimental-fetch', path.join(repository, 'build/web/numerale.js'),
      'progress', file], {encoding: 'utf8'});
    assert.match(report, /^Ore\n {2}\d+ \S+ \d{4}: 4 răspunsuri, 75% corecte din prima încercare\n/);

    const second = await openApp(app.browser, app.url);
    const here = `numerale-history 1\nday\t${day}\tNumere\t2\t2\n`;
    await second.page.evaluate(([key, text]) => localStorage.setItem(key, text), [EARLIER_KEY, here]);
    await reload(second.page);
    await go(second.page, 'Progres');
    await go(second.page, 'OpenHistoryFiles', 500);
    const [chooser] = await Promise.all([second.page.waitForEvent('filechooser'), go(second.page, 'LoadHistory')]);
    await chooser.setFiles(file);
    await second.page.waitForFunction(() => document.querySelector('[data-name="HistoryFilesStatus"]')?.textContent.trim());
    assert.equal((await named(second.page, 'HistoryFilesStatus').textContent()).trim(),
      'Am adăugat istoricul din fișier la cel de pe acest dispozitiv.');
    await second.page.waitForFunction((key) => new Promise((resolve) => {
      const opening = globalThis.indexedDB.open('numerale');
      opening.onsuccess = () => {
        const request = opening.result.transaction('texts').objectStore('texts').get(key);
        request.onsuccess = () => resolve(request.result !== undefined);
      };
    }), KEY);
    assert.equal(await stored(second.page), `numerale-history 1\nday\t${day - 1}\tOre\t4\t3\nday\t${day}\tNumere\t2\t2\n`);
    await go(second.page, 'HistoryFilesClose');
    assert.equal((await named(second.page, 'CategoryName').textContent()).trim(), 'Numere', 'both shown');
    assert.equal(await named(second.page, 'NextCategory').isVisible(), true);
    assert.deepEqual([...first.errors, ...second.errors], []);
  });
});
