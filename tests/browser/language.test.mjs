// The interface's language as a learner chooses it: in the settings, where the page's own texts follow; in
// the middle of a level, which goes on with its item, lives and score; by an address a teacher shares.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {LANGUAGES, chooseMode, go, goToScreen, named, openApp, useApp, whenUncovered} from './support.mjs';

const app = useApp();
const {en, ro} = LANGUAGES;

const textOf = async (page, name) => (await named(page, name).textContent()).trim();

test('the settings turn the app and the page to English and back, the settings still open', async () => {
  const {page, errors} = await openApp(app.browser, app.url);
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'ro');
  await go(page, 'Settings', 600);
  await go(page, 'Language', 900);
  assert.equal(await textOf(page, 'SettingsTitle'), en.text('settings.title'));
  assert.equal(await textOf(page, 'Subtitle'), en.text('choose.subtitle'));
  assert.equal(await named(page, 'Language').getAttribute('aria-label'), 'Limba / Language: English');
  assert.deepEqual(await page.evaluate(() => [document.documentElement.lang, document.title,
    document.querySelector('link[rel="manifest"]').getAttribute('href'),
    document.getElementById('voice-settings-title').textContent,
    localStorage.getItem('numerale.language')]),
  ['en', en.text('page.title'), 'manifest.en.webmanifest', en.text('page.voiceSettings'), 'en']);
  await go(page, 'Language', 900);
  assert.equal(await textOf(page, 'SettingsTitle'), ro.text('settings.title'));
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'ro');
  assert.deepEqual(errors, []);
});

// The item's words read, and a wrong answer first, so that the level has a life lost and an item that no longer scores.
test('a level in the middle goes on in English with the same item, lives and score', async () => {
  const {page, errors} = await openApp(app.browser, app.url);
  await goToScreen(page, 'Scrie');
  await chooseMode(page, 'Scris');  // the item's words shown
  await goToScreen(page, 'Start');
  await page.waitForFunction(() => document.querySelector('[data-name="Title"]')?.textContent.trim());
  await go(page, 'Key 9', 100);
  await go(page, 'Key 9', 100);
  await go(page, 'Key 9', 100);
  await go(page, 'Check', 1200);
  const item = await textOf(page, 'Title');
  const lives = await named(page, 'Lives').getAttribute('aria-label');
  assert.equal(lives, ro.text('lives.left', 4, 5));
  await go(page, 'Language', 1200);
  await whenUncovered(page);
  assert.equal(await textOf(page, 'ScreenTitle'), en.text('writing.title'));
  assert.equal(await textOf(page, 'Title'), item);
  assert.equal(await named(page, 'Title').locator('span').getAttribute('lang'), 'ro', 'the item stays Romanian');
  assert.equal(await named(page, 'Lives').getAttribute('aria-label'), en.text('lives.left', 4, 5));
  await go(page, 'Finish', 1200);
  assert.equal(await textOf(page, 'NrItemi'), `${en.text('summary.items')} 1`, 'the item asked again is the same');
  assert.deepEqual(errors, []);
});

test('an address with "?lang=en" opens the app in English and keeps the choice, the address without it', async () => {
  const {page, errors} = await openApp(app.browser, app.url, {query: '?seed=7&lang=en'});
  assert.equal(await textOf(page, 'Subtitle'), en.text('choose.subtitle'));
  assert.equal(new URL(page.url()).searchParams.get('lang'), null);
  await page.reload();
  await page.waitForSelector('#loading', {state: 'detached'});
  await whenUncovered(page);
  assert.equal(await textOf(page, 'Subtitle'), en.text('choose.subtitle'), 'a Romanian browser, English chosen');
  assert.deepEqual(errors, []);
});
