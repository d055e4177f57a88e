// The browser's speech, as the speaking screen and the settings use it: what a listening hears reaches the
// app until it ends, even after its stop, unless a newer listening took its place; a browser without
// recognition says so, as does a listening that heard nothing; leaving the screen ends its listenings; the
// voice settings list the voices.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {WORDS, chooseMode, go, hear, holdSpeechButton, named, openApp, useApp} from './support.mjs';

const app = useApp();

async function speakingLevel(options = {}) {
  const opened = await openApp(app.browser, app.url, {permissions: ['microphone'], ...options});
  await go(opened.page, 'Vorbeste');
  await chooseMode(opened.page, 'Amândouă');  // the item shown and said
  await go(opened.page, 'Start', 1500);
  return opened;
}
async function heardText(page) {
  return (await named(page, 'Results').textContent()).trim();
}

test('a real recogniser\'s final result, which comes after the release, is judged', async () => {
  const {page, errors} = await speakingLevel();
  const number = Number((await named(page, 'Title').textContent()).trim());
  await holdSpeechButton(page);
  await page.evaluate((spoken) => {
    const recogniser = globalThis.__recognisers.at(-1);
    recogniser.hear(['hm'], false);
    recogniser.finalAfterStop = {alternatives: [spoken], delay: 300};
  }, WORDS[number]);
  await page.mouse.up();
  await page.waitForTimeout(500);  // the final result
  assert.equal(await heardText(page), WORDS[number], 'the latest result alone');
  await page.waitForTimeout(2000);  // the success clip and the next item
  assert.equal(await heardText(page), '', 'cleared with the next item');
  await go(page, 'Finish');
  assert.deepEqual(await page.locator('[data-name="RowTitle"]:not(.hidden)').allTextContents(), ['Numere: 1/2']);
  assert.deepEqual(errors, []);
});

test('what a listening hears once it has ended, or once a newer one took its place, never reaches the app',
  async () => {
    const {page, errors} = await speakingLevel();
    await holdSpeechButton(page);
    const recogniser = await page.evaluate(() => {
      const heard = globalThis.__recognisers.at(-1);
      return {listening: heard.listening, lang: heard.lang, interim: heard.interimResults, alternatives: heard.maxAlternatives};
    });
    assert.deepEqual(recogniser, {listening: true, lang: 'ro-RO', interim: true, alternatives: 5});
    await page.mouse.up();
    await page.waitForTimeout(200);
    assert.equal(await page.evaluate(() => globalThis.__recognisers.at(-1).ended), true);
    await hear(page, ['ceva~târziu']);

    // A listening stopped but not ended yet, which the learner's next press replaces.
    await holdSpeechButton(page);
    await page.evaluate(() => {
      globalThis.__recognisers.at(-1).finalAfterStop = {alternatives: ['înlocuit'], delay: 60000};
    });
    await page.mouse.up();
    await holdSpeechButton(page);
    await page.evaluate(() => globalThis.__recognisers.at(-2).hear(['prea', 'târziu']));
    await page.mouse.up();
    await page.waitForTimeout(300);
    assert.equal(await heardText(page), '');
    assert.equal(await page.evaluate(() => globalThis.__recognisers.length), 3);
    assert.equal(await page.evaluate(() => globalThis.__recognisers[1].ended), true, 'the replaced one is let go');
    assert.deepEqual(errors, []);
  });

test('a listening that hears nothing tells the learner how to speak', async () => {
  const {page, errors} = await speakingLevel();
  await holdSpeechButton(page);
  await page.evaluate(() => globalThis.__recognisers.at(-1).fail('no-speech'));
  await page.mouse.up();
  assert.equal(await page.locator('#recognition-notice').textContent(),
    'Nu am auzit nimic. Ține apăsat butonul cât timp spui numărul.');
  await holdSpeechButton(page);  // a new listening takes the notice away
  assert.equal(await page.locator('#recognition-notice').count(), 0);
  await page.mouse.up();
  assert.deepEqual(errors, []);
});

test('a result in segments is joined, and a "~" inside an alternative does not split it', async () => {
  const {page, errors} = await speakingLevel();
  await holdSpeechButton(page);
  await page.evaluate(() => {
    const first = [{transcript: 'două'}, {transcript: 'doi'}];
    const second = [{transcript: 'sute~trei'}];
    first.isFinal = second.isFinal = false;
    globalThis.__recognisers.at(-1).onresult({resultIndex: 0, results: [first, second]});
  });
  await page.waitForTimeout(300);
  assert.equal(await heardText(page), 'două sute trei', 'the best guess of the latest result');
  await page.mouse.up();
  assert.deepEqual(errors, []);
});

test('a browser without speech recognition tells the learner plainly', async () => {
  const {page, errors} = await speakingLevel({recognition: false});
  await holdSpeechButton(page);
  await page.mouse.up();
  assert.match(await page.locator('#recognition-notice').textContent(), /nu recunoaște vorbirea/);
  assert.deepEqual(errors, []);
});

test('ending the level, or leaving the speaking screen, ends its listenings, and a notice goes with them', async () => {
  const {page, errors} = await speakingLevel();
  await holdSpeechButton(page);
  await page.evaluate(() => {
    globalThis.__recognisers.at(-1).finalAfterStop = {alternatives: ['târziu'], delay: 60000};
  });
  await page.mouse.up();
  await go(page, 'Back');  // the level's summary, then the set-up
  assert.equal(await page.evaluate(() => globalThis.__recognisers.at(-1).ended), true);
  await go(page, 'Menu');
  assert.equal(await named(page, 'SpeechButton').count(), 0);

  const {page: withoutRecognition, errors: errorsWithout} = await speakingLevel({recognition: false});
  await holdSpeechButton(withoutRecognition);
  await withoutRecognition.mouse.up();
  assert.equal(await withoutRecognition.locator('#recognition-notice').count(), 1);
  await go(withoutRecognition, 'Back');
  assert.equal(await withoutRecognition.locator('#recognition-notice').count(), 0);
  assert.deepEqual([...errors, ...errorsWithout], []);
});

test('the voice settings list the voices and keep the learner\'s choice', async () => {
  const {page, errors} = await openApp(app.browser, app.url);
  await go(page, 'Settings', 600);
  await go(page, 'Voice', 300);
  const dialog = page.locator('#voice-settings');
  assert.equal(await dialog.isVisible(), true);
  assert.deepEqual(await page.locator('#voice-choice option').allTextContents(), ['Română (ro-RO)', 'Vocea aplicației']);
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
