// Every screen, panel and notice of the app checked by an accessibility engine, at the size of a phone held
// upright and of a desktop window: the first screen, the progress screen, the settings and the voice
// settings; each set-up screen, the set-up's notice when no category is chosen; each activity in the middle
// of a level; the summary and the chart; the speaking screen's microphone dialog and the notices of its
// listenings. Any rule broken fails, with every finding of the walk listed at once. One page per size and
// language walks the screens in order, all at once (the walk mostly waits for the app's fades); in a language
// other than Romanian the walk also finds no Romanian text but the items and answers.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {
  DESKTOP, LANGUAGES, PHONE, WORDS, accessibilityViolations, chooseMode, go, goToScreen, hear, holdSpeechButton, named, openApp,
  romanianCaptions, tap, useApp, whenUncovered, withoutRecognition,
} from './support.mjs';

const app = useApp();

// The notices of a listening that failed, by the recogniser's error.
const FAILED_LISTENINGS = ['no-speech', 'not-allowed', 'network'];

// The first screen, the progress screen with nothing practised yet, the settings and the voice settings over
// them.
async function walkFirstScreen(page, check) {
  await check('the first screen');
  await goToScreen(page, 'Progres');
  await check('the progress screen, nothing practised');
  await goToScreen(page, 'Back');
  await go(page, 'Settings', 600);
  await check('the settings');
  await go(page, 'Voice', 300);
  await check('the voice settings');
  await page.locator('#voice-close').click();
  await go(page, 'Close', 600);
}

// The set-up of understanding, its notice for a level without a category, a level in the middle: the title
// read (the words of a number at Easy), a wrong answer given.
async function walkUnderstanding(page, check) {
  await goToScreen(page, 'Intelege');
  await check('the set-up of understanding');
  await go(page, 'Numere', 300);
  await go(page, 'Start', 700);
  await check('the set-up\'s notice of no category');
  await go(page, 'NoticeClose', 600);
  await go(page, 'Numere', 300);
  await chooseMode(page, 'Scris');  // the words read
  await goToScreen(page, 'Start');
  await page.waitForFunction(() => document.querySelector('[data-name="Title"]')?.textContent.trim());
  const number = WORDS.indexOf((await named(page, 'Title').textContent()).trim().toLocaleLowerCase('ro'));
  assert.ok(number >= 0, 'the title is the words of a number');
  const answers = page.locator('[data-name="Answers"] > button:not(.hidden)');
  await tap(page, answers.filter({hasNotText: new RegExp(`^\\s*${number}\\s*$`)}).first());
  await page.waitForTimeout(600);
  await check('understanding, in the middle of a level');
  await go(page, 'Back', 700);  // the level's summary
  await goToScreen(page, 'Menu');
  await goToScreen(page, 'Back');
}

// The set-up of writing, a level with a number typed, its summary and chart, and the day on the progress
// screen.
async function walkWriting(page, check) {
  await goToScreen(page, 'Scrie');
  await check('the set-up of writing');
  await goToScreen(page, 'Start');
  // A digit that is not the number asked (the mode chosen last, read, shows its words).
  await page.waitForFunction(() => document.querySelector('[data-name="Title"]')?.textContent.trim());
  const number = WORDS.indexOf((await named(page, 'Title').textContent()).trim().toLocaleLowerCase('ro'));
  await go(page, `Key ${(number + 1) % 10}`, 100);
  await check('writing, in the middle of a level');
  for (let wrong = 0; wrong < 5; ++wrong) await go(page, 'Check', 400);
  await check('the summary');
  await go(page, 'OpenChart', 500);
  await check('the chart');
  await go(page, 'ChartClose', 300);
  await goToScreen(page, 'Menu');
  await goToScreen(page, 'Back');
  await goToScreen(page, 'Progres');
  await check('the progress screen, a day practised');
  await goToScreen(page, 'Back');
}

// The set-up of speaking, the microphone dialog of a browser that was not given the microphone, then with it
// a level in the middle (a number heard, the words shown) and the notice of each failed listening.
async function walkSpeaking(page, context, check) {
  await goToScreen(page, 'Vorbeste');
  await check('the set-up of speaking');
  await goToScreen(page, 'Start');
  await check('the microphone dialog');
  await context.grantPermissions(['microphone']);  // the dialog goes by itself
  await page.locator('[data-name="MicrophoneDialog"]:not(.hidden)').waitFor({state: 'detached'});
  await listen(page);
  await hear(page, ['doi'], false);
  await page.mouse.up();
  await go(page, 'ShowAnswer', 600);
  await check('speaking, in the middle of a level');
  for (const error of FAILED_LISTENINGS) {
    await listen(page);
    await page.evaluate((failure) => globalThis.__recognisers.at(-1).fail(failure), error);
    await page.mouse.up();
    await page.locator('#recognition-notice').waitFor();
    await check(`the speaking screen's notice of "${error}"`);
  }
}

// The speech button held until a new listening has started.
async function listen(page) {
  const before = await page.evaluate(() => globalThis.__recognisers.length);
  await holdSpeechButton(page);
  await page.waitForFunction((count) => globalThis.__recognisers.length > count, before);
}

// The speaking screen's notice in a browser without recognition, on the page loaded anew without it, which
// comes back to the level it was in.
async function walkWithoutRecognition(page, context, check) {
  await withoutRecognition(context);
  await page.reload();
  await page.waitForSelector('#loading', {state: 'detached'});
  await named(page, 'SpeechButton').waitFor();
  await whenUncovered(page);
  await holdSpeechButton(page);
  await page.mouse.up();
  await page.locator('#recognition-notice').waitFor();
  await check('the speaking screen\'s notice of no recognition');
}

describe('the accessibility engine', {concurrency: true}, () => {
  for (const viewport of [PHONE, DESKTOP]) for (const language of Object.keys(LANGUAGES)) {
    const size = `${viewport.width} × ${viewport.height}`;
    test(`finds nothing wrong on any screen, panel or notice at ${size} in "${language}"`, async () => {
      const {context, page, errors} = await openApp(app.browser, app.url, {viewport, language});
      const found = [];
      const check = async (where) => {
        found.push(...await accessibilityViolations(page, where));
        found.push(...(await romanianCaptions(page, language)).map((text) => `${where}: "${text}" is Romanian`));
      };
      await walkFirstScreen(page, check);
      await walkUnderstanding(page, check);
      await walkWriting(page, check);
      await walkSpeaking(page, context, check);
      await walkWithoutRecognition(page, context, check);
      assert.deepEqual(found, []);
      assert.deepEqual(errors, []);
    });
  }
});
