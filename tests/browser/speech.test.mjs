// The browser's speech, as the speaking screen and the settings use it: what a listening hears reaches the
// app only until it is stopped, a browser without recognition says so, the voice settings list the voices.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {go, named, openApp, tap, useApp} from './support.mjs';

const app = useApp();


async function holdSpeechButton(page) {
  const box = await named(page, 'SpeechButton').boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.waitForTimeout(200);
}

test('what a listening hears after it was stopped never reaches the app', async () => {
  const {page, errors} = await openApp(app.browser, app.url, {permissions: ['microphone']});
  await go(page, 'Vorbeste');
  await go(page, 'Start', 1500);
  await holdSpeechButton(page);
  const recogniser = await page.evaluate(() => {
    const heard = globalThis.__recognisers.at(-1);
    return {listening: heard.listening, lang: heard.lang, interim: heard.interimResults, alternatives: heard.maxAlternatives};
  });
  assert.deepEqual(recogniser, {listening: true, lang: 'ro-RO', interim: true, alternatives: 5});
  await page.mouse.up();
  await page.waitForTimeout(200);
  await page.evaluate(() => {
    const segment = [{transcript: 'ceva~târziu'}];
    segment.isFinal = true;
    globalThis.__recognisers.at(-1).onresult({resultIndex: 0, results: [segment]});
  });
  await page.waitForTimeout(300);
  assert.equal((await named(page, 'Results').textContent()).trim(), '');
  assert.equal(await page.evaluate(() => globalThis.__recognisers.at(-1).listening), false);
  assert.deepEqual(errors, []);
});

test('a result in segments is joined, and a "~" inside an alternative does not split it', async () => {
  const {page, errors} = await openApp(app.browser, app.url, {permissions: ['microphone']});
  await go(page, 'Vorbeste');
  await go(page, 'Start', 1500);
  await holdSpeechButton(page);
  await page.evaluate(() => {
    const first = [{transcript: 'două'}, {transcript: 'doi'}];
    const second = [{transcript: 'sute~trei'}];
    first.isFinal = second.isFinal = false;
    globalThis.__recognisers.at(-1).onresult({resultIndex: 0, results: [first, second]});
  });
  await page.waitForTimeout(300);
  assert.equal((await named(page, 'Results').textContent()).trim(), 'două sute trei\ndoi sute trei');
  await page.mouse.up();
  assert.deepEqual(errors, []);
});

test('a browser without speech recognition tells the learner plainly', async () => {
  const {page, errors} = await openApp(app.browser, app.url, {permissions: ['microphone'], recognition: false});
  await go(page, 'Vorbeste');
  await go(page, 'Start', 1500);
  await holdSpeechButton(page);
  await page.mouse.up();
  assert.match(await page.locator('#recognition-notice').textContent(), /nu recunoaște vorbirea/);
  assert.deepEqual(errors, []);
});

test('the voice settings list the voices and keep the learner\'s choice', async () => {
  const {page, errors} = await openApp(app.browser, app.url);
  await go(page, 'Settings', 600);
  await go(page, 'Voice', 300);
  const dialog = page.locator('#voice-settings');
  assert.equal(await dialog.isVisible(), true);
  assert.deepEqual(await page.locator('#voice-choice option').allTextContents(), ['Română (ro-RO)']);
  assert.equal(await page.locator('#voice-missing').isHidden(), true);
  await page.locator('#voice-rate').fill('1.2');
  await page.locator('#voice-rate').dispatchEvent('change');
  await page.locator('#voice-test').click();
  const said = await page.evaluate(() => globalThis.__spoken.at(-1));
  assert.equal(said.lang, 'ro-RO');
  await page.locator('#voice-close').click();
  assert.equal(await dialog.isVisible(), false);
  assert.equal(await page.evaluate(() => localStorage.getItem('numerale.host.rate')), '1.2');
  assert.deepEqual(errors, []);
});
