// The app's own voice, on a browser whose speech synthesis has no voice: each category's item is said as its
// words' clips, one after another; the voice settings offer it; it speaks offline after a reload; and a
// browser with a Romanian voice never fetches its file.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';

import {
  appFolder, categories, chooseMode, copyOfApp, go, goToScreen, leaveLevel, named, newVersion, openApp, repository, serveApp,
  showCategory, tap, useApp,
} from './support.mjs';

const app = useApp();
const NO_VOICES = {voices: []};
const VOICE_FILE = 'voice.bin';

// The file's index: where each word lies in its stream, in samples at `rate`.
const index = (() => {
  const bytes = readFileSync(path.join(appFolder, VOICE_FILE));
  return JSON.parse(bytes.subarray(0, bytes.indexOf(10)).toString('utf8'));
})();

// The words of the app's own voice that the page has started, in order, from what it asked of its audio. A
// clip names its word by its length, exactly, and by where it starts, a few tens of milliseconds at most
// later than the index says (where the decoder moved the stream to); every clip of the file moves alike.
async function wordsStarted(page, {from = 0} = {}) {
  const clips = (await page.evaluate(() => globalThis.__clips)).filter((clip) => clip.duration !== undefined);
  const leads = [];
  const words = clips.slice(from).map((clip) => {
    const [word, [start]] = Object.entries(index.words).find(([, [at, length]]) =>
      Math.abs(length / index.rate - clip.duration) < 1e-6 && clip.offset - at / index.rate >= 0 &&
      clip.offset - at / index.rate < 0.2) ?? ['?', [NaN]];
    leads.push(clip.offset - start / index.rate);
    return word;
  });
  assert.ok(leads.every((lead) => Math.abs(lead - leads[0]) < 1e-6), `the clips move alike: ${leads}`);
  return {words, clips: clips.slice(from)};
}

// Waits until `count` clips of the voice have been started.
async function whenStarted(page, count) {
  await page.waitForFunction((wanted) => globalThis.__clips.filter((clip) => clip.duration !== undefined).length >= wanted, count);
}

// The words a title says: its letters in lower case, its digits in the number's words (the command's).
function wordsOf(title) {
  return title.toLowerCase().split(/[^\p{L}\d]+/u).filter(Boolean).flatMap((word) => /^\d+$/.test(word)
    ? execFileSync(process.execPath, [path.join(repository, 'build/web/numerale.js'), 'words', word]).toString().trim().split(' ')
    : [word]);
}

// The categories of the set-up screen, with the words of their titles that are not said.
const CATEGORIES = categories().map(({key, titleSuffix}) => ({key, unsaid: wordsOf(titleSuffix)}));

test('with no voice, an item of each category is said as its words\' clips, one after another, evenly joined',
  async () => {
    const {page, errors} = await openApp(app.browser, app.url, NO_VOICES);
    await go(page, 'Intelege');
    for (const {key, unsaid = []} of CATEGORIES) {
      // The set-up screen starts with Numere alone; the mode heard and read, so that the title shows what is said.
      if (key !== 'Numere') {
        await showCategory(page, key);
        await tap(page, named(page, key));
        await showCategory(page, 'Numere');
        await tap(page, named(page, 'Numere'));
      }
      await chooseMode(page, 'Amândouă');
      const before = (await wordsStarted(page)).clips.length;
      await goToScreen(page, 'Start');
      await whenStarted(page, before + 1);
      await page.waitForFunction(() => document.querySelector('[data-name="Title"]:not(.hidden)')?.textContent.trim());
      const title = (await named(page, 'Title').textContent()).trim();
      const expected = wordsOf(title).filter((word) => !unsaid.includes(word));
      await whenStarted(page, before + expected.length);
      const {words, clips} = await wordsStarted(page, {from: before});
      assert.deepEqual(words, expected, `${key}: "${title}"`);
      const pauses = clips.slice(1).map((clip, i) => clip.when - clips[i].when - clips[i].duration / clips[i].rate);
      assert.ok(pauses.every((pause) => Math.abs(pause - pauses[0]) < 1e-6 && pause > 0 && pause < 0.1), `${key}: ${pauses}`);
      await leaveLevel(page);
    }
    assert.deepEqual(errors, []);
  });

// Whether a clip was stopped before it had played to its end.
const cutShort = (clip) => clip.stoppedAt !== null && clip.stoppedAt < clip.when + clip.duration / clip.rate;

test('a new text stops the one still being said, and so does leaving the screen', async () => {
  const {page, errors} = await openApp(app.browser, app.url, NO_VOICES);
  await go(page, 'Intelege');
  const numbers = page.locator('[data-name="NumereRow"] [data-name="Raise"]');
  await tap(page, numbers);
  await tap(page, numbers);  // at Hard: numbers of many words, said over seconds
  await go(page, 'Start', 0);
  await whenStarted(page, 1);
  const first = (await wordsStarted(page)).clips.length;
  await tap(page, named(page, 'Repeat'));
  await whenStarted(page, 2 * first);
  const {clips} = await wordsStarted(page);
  assert.ok(first >= 4 && clips.length === 2 * first, `clips: ${first} then ${clips.length}`);
  assert.ok(cutShort(clips[first - 1]), 'the first saying is cut short');
  assert.ok(clips.slice(first).every((clip) => clip.stoppedAt === null), 'the second goes on');
  await leaveLevel(page);
  assert.ok(cutShort((await wordsStarted(page)).clips.at(-1)), 'leaving the screen cuts it short');
  assert.deepEqual(errors, []);
});

test('the voice settings offer the app\'s own voice, first where the device has no Romanian one', async () => {
  const {page, errors} = await openApp(app.browser, app.url, NO_VOICES);
  await go(page, 'Settings', 600);
  await go(page, 'Voice', 300);
  assert.deepEqual(await page.locator('#voice-choice option').allTextContents(), ['Vocea aplicației']);
  assert.equal(await page.locator('#voice-choice').inputValue(), 'app-voice');
  await page.locator('#voice-test').click();
  await whenStarted(page, 5);
  assert.deepEqual((await wordsStarted(page)).words, ['bună', 'ziua', 'douăzeci', 'și', 'unu']);

  const {page: withVoice, errors: withVoiceErrors} = await openApp(app.browser, app.url);
  await go(withVoice, 'Settings', 600);
  await go(withVoice, 'Voice', 300);
  assert.deepEqual(await withVoice.locator('#voice-choice option').allTextContents(), ['Română (ro-RO)', 'Vocea aplicației']);
  await withVoice.locator('#voice-choice').selectOption('app-voice');
  await withVoice.locator('#voice-rate').fill('1.5');
  await withVoice.locator('#voice-rate').dispatchEvent('change');
  await withVoice.locator('#voice-test').click();
  await whenStarted(withVoice, 5);
  const {words, clips} = await wordsStarted(withVoice);
  assert.deepEqual(words, ['bună', 'ziua', 'douăzeci', 'și', 'unu']);
  assert.ok(clips.every((clip) => clip.rate === 1.5));
  assert.deepEqual(await withVoice.evaluate(() => globalThis.__spoken), [], 'the browser\'s voice says nothing');
  assert.deepEqual([...errors, ...withVoiceErrors], []);
});

const kept = (page) => page.evaluate((file) => caches.match(file).then(Boolean), VOICE_FILE);

test('once used, the app\'s own voice is kept, by a new version too, and speaks after a reload offline',
  async () => {
  const folder = copyOfApp();
  const server = await serveApp({root: folder});
  const {context, page, errors} = await openApp(app.browser, server.url, NO_VOICES);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await go(page, 'Intelege');
  await go(page, 'Start', 1500);
  await whenStarted(page, 1);
  await page.waitForFunction((file) => caches.match(file).then(Boolean), VOICE_FILE);
  assert.equal((await newVersion(page, folder)).length, 1);
  assert.equal(await kept(page), true, 'the new version keeps it');
  server.stop();

  // The level left in the middle comes back, and its item is said again.
  await page.reload();
  await page.waitForSelector('#loading', {state: 'detached'});
  await whenStarted(page, 1);
  assert.notEqual((await wordsStarted(page)).words[0], '?');
  await context.close();
  assert.deepEqual(errors, []);
});

test('with a Romanian voice, the app\'s own voice is never fetched', async () => {
  const {context, page, errors} = await openApp(app.browser, app.url);
  const asked = [];
  context.on('request', (request) => asked.push(new URL(request.url()).pathname));
  await page.evaluate(() => navigator.serviceWorker.ready);
  await go(page, 'Intelege');
  await go(page, 'Start', 1500);
  assert.equal((await page.evaluate(() => globalThis.__spoken)).length, 1);
  await leaveLevel(page);
  await goToScreen(page, 'Back');
  await go(page, 'Settings', 600);
  await go(page, 'Voice', 300);
  await page.locator('#voice-test').click();
  assert.equal((await page.evaluate(() => globalThis.__spoken)).length, 2);
  assert.equal(await kept(page), false);
  assert.ok(!asked.some((pathname) => pathname.endsWith(VOICE_FILE)), `asked for: ${asked}`);
  const installed = /FILES=(\[[^\]]*\])/.exec(readFileSync(path.join(appFolder, 'sw.js'), 'utf8'))[1];
  assert.ok(!installed.includes(VOICE_FILE), `kept on install: ${installed}`);
  assert.deepEqual(errors, []);
});
